// A view of a series that records every call as an event and keeps the current state of each
// control, and runs the close query when asked to close, as the main window does.
#ifndef ZOLTE_TESTS_RECORDINGVIEW_H
#define ZOLTE_TESTS_RECORDINGVIEW_H

#include "Series.h"
#include "SeriesView.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zolte::test {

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

} // namespace zolte::test

#endif
