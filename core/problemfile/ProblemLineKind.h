// The kind of a problem file's line: the one rule that the loader, the editor's colours and the
// teacher's checks all follow. '#' starts an exercise, "'" and ';' start a comment, an empty
// line is skipped, and every other line is content: the expected answer or a statement line of
// its exercise. Among the comments, a ";=" line that reads as a variable definition and a ";?"
// line that reads as a condition (DrawRules.h) are the lines of drawn numbers: they never
// become content either, and count only inside an exercise (a condition only in one that has a
// variable).
#ifndef ZOLTE_PROBLEMLINEKIND_H
#define ZOLTE_PROBLEMLINEKIND_H

#include <string_view>

namespace zolte {

enum class ProblemLineKind { ExerciseStart, Blank, Comment, Variable, Condition, Content };

ProblemLineKind ProblemLineKindOf(std::string_view line);

// Whether the line is a comment to every rule of the exercises' text: a plain comment, a
// variable or a condition.
bool IsCommentKind(ProblemLineKind kind);

// Whether the loader reads nothing of the line for the exercises' text: a comment or a blank
// line.
bool IsSkippedLine(ProblemLineKind kind);

} // namespace zolte

#endif
