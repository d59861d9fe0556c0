// What the series tests share: a temporary folder for real files, and a view that records
// what the series shows and answers the close request as the main window does.
#ifndef ZOLTE_SERIESTESTSUPPORT_H
#define ZOLTE_SERIESTESTSUPPORT_H

#include "Series.h"
#include "SeriesView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace zolte::test {

// A folder of its own under the system's temporary folder, removed at the end of the test.
class TempFolder {
  public:
    TempFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                ("zolte-series-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    std::string File(const std::string &name) const { return (path_ / name).string(); }

    // Writes bytes to the named file and returns its path.
    std::string Write(const std::string &name, const std::string &bytes) const {
        const std::string path = File(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

  private:
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Records every call as an event, keeps the current state of each control, and runs the close
// query when asked to close, as the main window does.
class RecordingView : public SeriesView {
  public:
    void Attach(Series &series) { series_ = &series; }

    void ShowTheme(const std::string &text) override {
        theme = text;
        events.push_back("theme " + text);
    }
    void ShowPosition(const std::string &text) override {
        position = text;
        events.push_back("position " + text);
    }
    void ShowStatement(const std::vector<std::string> &lines) override {
        statement = lines;
        events.push_back("statement");
    }
    void ShowScore(int16_t value) override {
        gauge = value;
        events.push_back("gauge " + std::to_string(value));
    }
    void ShowInformation(const std::string &text) override {
        messages.push_back(text);
        events.push_back("info " + text);
    }
    void Beep() override { events.push_back("beep"); }
    void ClearAnswer() override { events.push_back("clear answer"); }
    void FocusCalculationSheet() override { events.push_back("focus sheet"); }
    void ClearCalculationSheet() override { events.push_back("clear sheet"); }
    void RequestClose() override {
        events.push_back("close");
        Close();
    }
    void EndProgram() override {
        ended = true;
        events.push_back("end program");
    }

    // The window closing, by the walk or by the pupil: the close query, then the release.
    void Close() {
        ++closeCount;
        const size_t before = messages.size();
        closeResult = series_->FinishSeries();
        closeMessages.assign(messages.begin() + before, messages.end());
        series_->FreeExerciseSet();
    }

    std::string LastMessage() const { return messages.empty() ? std::string() : messages.back(); }

    std::vector<std::string> events;
    std::vector<std::string> messages;
    std::string theme;
    std::string position;
    std::vector<std::string> statement;
    int gauge = -1;
    bool ended = false;
    int closeCount = 0;
    std::vector<std::string> closeMessages; // shown by the last close query
    IoResult closeResult;

  private:
    Series *series_ = nullptr;
};

// A problem file of count exercises; exercise i has theme "T<i>", the expected answer
// "<100 + i>" and one statement line "Enonce <i>".
inline std::string ProblemFileOf(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += "#T" + std::to_string(i) + "\r\n" + std::to_string(100 + i) + "\r\nEnonce " +
                std::to_string(i) + "\r\n";
    }
    return text;
}

// A series on a real file, played through a recording view.
struct SeriesFixture : ::testing::Test {
    SeriesFixture() { view.Attach(series); }

    bool Load(const std::string &bytes, const std::string &name = "partages.dat") {
        return series.LoadProblemFile(folder.Write(name, bytes));
    }

    const Exercise &OnShow() const {
        return series.ExerciseSet()[series.PlayOrder()[series.CurrentPos()].ExerciseIndex];
    }
    std::string ExpectedAnswer() const { return OnShow()[kExpectedAnswerText]; }

    // Wrong answers on the exercise on show, then its expected answer.
    void Solve(int wrongAnswers) {
        for (int k = 0; k < wrongAnswers; ++k) {
            series.CheckAnswer("x");
        }
        series.CheckAnswer(ExpectedAnswer());
    }

    TempFolder folder;
    RecordingView view;
    OrderGenerator generator{20240601};
    Series series{view, generator};
};

} // namespace zolte::test

#endif
