#include "ProblemFile.h"

#include "ProblemLineKind.h"
#include "TextReading.h"

#include <optional>

namespace zolte {
namespace {

// Appends the exercise being built, unless it has only its theme.
void AppendExercise(std::optional<Exercise> &exercise, ExerciseSet &set,
                    ProblemFileLayout &layout) {
    if (exercise && exercise->size() > kExpectedAnswerText) {
        set.push_back(std::move(*exercise));
    } else if (exercise) {
        layout.exercises.back().leftOut = true;
    }
    exercise.reset();
}

} // namespace

bool ParseProblemLines(const std::vector<std::string> &lines, ExerciseSet &set,
                       ProblemFileLayout *layout) {
    set.clear();
    ProblemFileLayout unused;
    ProblemFileLayout &found = layout != nullptr ? *layout : unused;
    found = ProblemFileLayout{};
    std::optional<Exercise> building;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string &line = lines[i];
        const size_t lineNumber = i + 1;
        switch (ProblemLineKindOf(line)) {
        case ProblemLineKind::ExerciseStart:
            AppendExercise(building, set, found);
            // A file past the most exercises is refused: reading on would only take memory.
            if (set.size() > kMaxExercises) {
                set.clear();
                return false;
            }
            building = Exercise{line.substr(1)};
            found.exercises.push_back({lineNumber, {}, false});
            break;
        case ProblemLineKind::Content:
            if (!building) {
                found.contentBeforeFirstExercise = lineNumber;
                return false;
            }
            building->push_back(line);
            found.exercises.back().textLines.push_back(lineNumber);
            break;
        case ProblemLineKind::Blank:
        case ProblemLineKind::Comment:
            break;
        }
    }
    AppendExercise(building, set, found);
    if (set.empty() || set.size() > kMaxExercises) {
        set.clear();
        return false;
    }
    return true;
}

bool ReadProblemFile(const std::string &fileName, ExerciseSet &set) {
    std::vector<std::string> lines;
    if (!ReadTextFileLines(fileName, lines)) {
        set.clear();
        return false;
    }
    return ParseProblemLines(lines, set);
}

} // namespace zolte
