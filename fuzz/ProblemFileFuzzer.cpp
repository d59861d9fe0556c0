// The problem-file loader on any file content: any bytes, huge lines, CR without LF, Ctrl-Z,
// invalid UTF-8, UTF-16. A load either gives a set that a series can play, or the bad-file
// message with the file's name and the end of the program with no set in force.
#include "FuzzCheck.h"
#include "ScratchFolder.h"
#include "SeriesFuzzing.h"

#include "PlayOrder.h"
#include "ProblemFile.h"
#include "Series.h"
#include "SeriesView.h"
#include "TextReading.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using fuzz::CountingView;
using fuzz::IsOneLine;
using fuzz::Require;

// An expected answer or a statement line: a line that is neither blank, a comment nor the
// start of an exercise.
bool IsContentLine(const std::string &text) {
    return !text.empty() && text[0] != '#' && text[0] != '\'' && text[0] != ';';
}

void CheckExercises(const zolte::ExerciseSet &set) {
    Require(!set.empty() && set.size() <= zolte::kMaxExercises,
            "a loaded set holds 1 to 32767 exercises");
    for (const zolte::Exercise &exercise : set) {
        Require(IsContentLine(exercise.expectedAnswer),
                "every loaded exercise has its expected answer");
        Require(IsOneLine(exercise.theme) && IsOneLine(exercise.expectedAnswer) &&
                    std::all_of(exercise.statement.begin(), exercise.statement.end(), IsOneLine),
                "every text is one line of at most 255 bytes");
        Require(std::all_of(exercise.statement.begin(), exercise.statement.end(), IsContentLine),
                "answers and statement lines are content lines");
    }
}

void CheckPlayOrder(const zolte::Series &series) {
    const size_t count = series.ExerciseSet().size();
    Require(series.PlayedCount() == static_cast<int16_t>(std::min<size_t>(count, 10)),
            "a series plays all the exercises, 10 at most");
    std::vector<bool> seen(count, false);
    for (const zolte::PlayOrderEntry &entry : series.PlayOrder()) {
        Require(entry.ExerciseIndex >= 0 && static_cast<size_t>(entry.ExerciseIndex) < count &&
                    !seen[entry.ExerciseIndex] && entry.Score == -1,
                "the play order names every exercise once, none solved");
        seen[entry.ExerciseIndex] = true;
    }
    Require(series.PlayOrder().size() == count, "the play order has an entry for every exercise");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string path = fuzz::ScratchFolder::Get().Write(
        "exercices.dat", std::string(reinterpret_cast<const char *>(data), size));
    CountingView view;
    zolte::OrderGenerator generator(1);
    zolte::Series series(view, generator);
    const bool loaded = series.LoadProblemFile(path);
    Require(loaded == series.HasExerciseSet(), "a set is in force exactly after a good load");
    if (loaded) {
        CheckExercises(series.ExerciseSet());
        CheckPlayOrder(series);
        Require(view.messages.empty() && !view.ended && view.exercisesShown == 1,
                "a good load shows its first exercise and nothing else");
    } else {
        Require(view.messages.size() == 1 && view.ended && view.exercisesShown == 0,
                "a bad file gives one message and ends the program");
        Require(view.messages[0] == "Fichier de donn\xE9"
                                    "es absent ou non valide.\r" +
                                        path,
                "a bad file gives the bad-file message with the file's name");
        Require(series.PlayedCount() == 0 && series.PlayOrder().empty(),
                "no series is left after a bad file");
    }
    return 0;
}
