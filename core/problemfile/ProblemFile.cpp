#include "ProblemFile.h"

#include "ProblemLineKind.h"
#include "TextReading.h"

#include <optional>

namespace zolte {
namespace {

// An exercise being read: whether its expected answer has come yet.
struct ExerciseInProgress {
    Exercise exercise;
    bool answered = false;
};

// The first content line after a '#' line is the expected answer, each later one the next
// statement line.
void AddContentLine(ExerciseInProgress &building, const std::string &line) {
    if (building.answered) {
        building.exercise.statement.push_back(line);
    } else {
        building.exercise.expectedAnswer = line;
        building.answered = true;
    }
}

// A variable or a condition line counts for the exercise being built.
void AddDrawLine(ExerciseInProgress &building, const std::string &line, size_t lineNumber) {
    if (std::optional<DrawVariable> variable = ReadVariableLine(line, lineNumber)) {
        building.exercise.draw.variables.push_back(std::move(*variable));
    } else if (std::optional<DrawCondition> condition = ReadConditionLine(line, lineNumber)) {
        building.exercise.draw.conditions.push_back(std::move(*condition));
    }
}

// Appends the exercise being built, unless it has only its theme. Conditions count only in an
// exercise that draws: elsewhere they stay the comments that they were.
void AppendExercise(std::optional<ExerciseInProgress> &building, ExerciseSet &set,
                    ProblemFileLayout &layout) {
    if (building && building->answered) {
        if (!building->exercise.draw.Draws()) {
            building->exercise.draw.conditions.clear();
        }
        set.push_back(std::move(building->exercise));
    } else if (building) {
        layout.exercises.back().leftOut = true;
    }
    building.reset();
}

} // namespace

bool ParseProblemLines(const std::vector<std::string> &lines, ExerciseSet &set,
                       ProblemFileLayout *layout) {
    set.clear();
    ProblemFileLayout unused;
    ProblemFileLayout &found = layout != nullptr ? *layout : unused;
    found = ProblemFileLayout{};
    std::optional<ExerciseInProgress> building;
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
            building = ExerciseInProgress{Exercise{line.substr(1), {}}};
            found.exercises.push_back({lineNumber, {}, false});
            break;
        case ProblemLineKind::Content:
            if (!building) {
                found.contentBeforeFirstExercise = lineNumber;
                return false;
            }
            AddContentLine(*building, line);
            found.exercises.back().textLines.push_back(lineNumber);
            break;
        case ProblemLineKind::Variable:
        case ProblemLineKind::Condition:
            if (building) {
                AddDrawLine(*building, line, lineNumber);
            }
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
