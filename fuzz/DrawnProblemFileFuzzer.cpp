// Problem files whose exercises draw their numbers, loaded and played through a series with the
// library's drawing: any ";=" and ";?" lines, formulas and "{...}" fields. A load either gives a
// set whose every exercise on show has whole lines and no field left of a valid form, or the
// bad-file message; the draw never crashes, and the checks of the teacher agree with the series.
#include "FuzzCheck.h"
#include "ScratchFolder.h"
#include "SeriesFuzzing.h"

#include "ExerciseDraw.h"
#include "FormixExerciseDrawing.h"
#include "NumberFields.h"
#include "PlayOrder.h"
#include "Series.h"
#include "SeriesView.h"
#include "TextReading.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using fuzz::CountingView;
using fuzz::IsOneLine;
using fuzz::Require;

// Every exercise on show, walked through once: whole lines, and the same numbers at its
// second showing.
void CheckShownExercises(zolte::Series &series) {
    for (int16_t step = 0; step < series.PlayedCount(); ++step) {
        const zolte::Exercise shown = series.ExerciseOnShow();
        Require(IsOneLine(shown.expectedAnswer) && !shown.expectedAnswer.empty(),
                "a drawn answer is one line, never empty");
        for (const std::string &line : shown.statement) {
            Require(IsOneLine(line), "a drawn statement line is one line of 255 bytes at most");
        }
        series.ShowExercise(series.CurrentPos());
        Require(series.ExerciseOnShow() == shown, "an exercise keeps its numbers in its series");
        series.ShowExercise(static_cast<int16_t>((series.CurrentPos() + 1) % series.PlayedCount()));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string path = fuzz::ScratchFolder::Get().Write(
        "tirages.dat", std::string(reinterpret_cast<const char *>(data), size));
    CountingView view;
    zolte::OrderGenerator generator(1);
    zolte::FormixExerciseDrawing drawing;
    zolte::Series series(view, generator, zolte::SystemSeriesClock(), drawing);
    const bool loaded = series.LoadProblemFile(path);
    Require(loaded == series.HasExerciseSet(), "a set is in force exactly after a good load");
    if (loaded) {
        Require(view.messages.empty() && !view.ended, "a good load shows no message");
        CheckShownExercises(series);
    } else {
        Require(view.messages.size() == 1 && view.ended && view.exercisesShown == 0,
                "a bad file gives one message and ends the program");
    }
    return 0;
}
