/*
 * Turns the lines of a text file into a set of exercises. The parser keeps one exercise under
 * construction, which the next '#' line or the end of the input completes. The result is all or
 * nothing: on failure the set is left empty.
 */
#include "ProblemFile.h"

#include "TextReading.h"

#include <optional>

namespace zolte {
namespace {

enum class LineKind { ExerciseStart, Blank, Comment, Content };

// The kind of a line, by its first character.
LineKind KindOf(const std::string &line) {
    // Tested first because front() needs a non-empty string; a line of spaces counts as content.
    if (line.empty()) {
        return LineKind::Blank;
    }
    switch (line.front()) {
    case '#':
        return LineKind::ExerciseStart;
    case '\'':
    case ';':
        return LineKind::Comment;
    default:
        return LineKind::Content;
    }
}

// Appends the exercise being built, unless it has only its theme.
void AppendExercise(std::optional<Exercise> &exercise, ExerciseSet &set) {
    if (exercise && exercise->size() > kExpectedAnswerText) {
        set.push_back(std::move(*exercise));
    }
    exercise.reset();
}

} // namespace

bool ParseProblemLines(const std::vector<std::string> &lines, ExerciseSet &set) {
    set.clear();
    std::optional<Exercise> building;
    for (const std::string &line : lines) {
        switch (KindOf(line)) {
        case LineKind::ExerciseStart:
            AppendExercise(building, set);
            // The text after '#' becomes the first element: "#Addition" starts an exercise holding
            // "Addition".
            building = Exercise{line.substr(1)};
            break;
        case LineKind::Content:
            // Content before the first '#' rejects the file; the set is still empty here.
            if (!building) {
                return false;
            }
            building->push_back(line);
            break;
        case LineKind::Blank:
        case LineKind::Comment:
            break;
        }
    }
    // No '#' follows the last exercise, so it is added here.
    AppendExercise(building, set);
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
