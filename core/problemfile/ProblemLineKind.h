// The kind of a problem file's line, by its first character: the one rule that the loader, the
// editor's colours and the teacher's checks all follow. '#' starts an exercise, "'" and ';'
// start a comment, an empty line is skipped, and every other line is content: the expected
// answer or a statement line of its exercise.
#ifndef ZOLTE_PROBLEMLINEKIND_H
#define ZOLTE_PROBLEMLINEKIND_H

#include <string_view>

namespace zolte {

enum class ProblemLineKind { ExerciseStart, Blank, Comment, Content };

ProblemLineKind ProblemLineKindOf(std::string_view line);

// Whether the loader reads nothing of the line: a comment or a blank line.
bool IsSkippedLine(ProblemLineKind kind);

} // namespace zolte

#endif
