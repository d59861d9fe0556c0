// What the series tests share: a temporary folder for real files, a view that records what the
// series shows, and a series played through it.
#ifndef ZOLTE_SERIESTESTSUPPORT_H
#define ZOLTE_SERIESTESTSUPPORT_H

#include "RecordingView.h"
#include "Series.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolte::test {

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
    std::string ExpectedAnswer() const { return OnShow().expectedAnswer; }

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
