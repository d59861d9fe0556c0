/*
 * Classifies a line by its first character alone, except that a ';' line is also tried with the
 * readers of DrawRules.h.
 */
#include "ProblemLineKind.h"

#include "DrawRules.h"

namespace zolte {
namespace {

// A ';' line: a variable or a condition when it reads as one, otherwise a plain comment.
ProblemLineKind CommentKindOf(std::string_view line) {
    // Only whether the line reads matters here: the variable is dropped, and 0 serves as line
    // number.
    if (ReadVariableLine(line, 0)) {
        return ProblemLineKind::Variable;
    }
    if (ReadConditionLine(line, 0)) {
        return ProblemLineKind::Condition;
    }
    return ProblemLineKind::Comment;
}

} // namespace

ProblemLineKind ProblemLineKindOf(std::string_view line) {
    // Settled first because front() needs a character. A line of blanks is not empty and counts as
    // content.
    if (line.empty()) {
        return ProblemLineKind::Blank;
    }
    switch (line.front()) {
    case '#':
        return ProblemLineKind::ExerciseStart;
    case '\'':
        return ProblemLineKind::Comment;
    case ';':
        return CommentKindOf(line);
    default:
        return ProblemLineKind::Content;
    }
}

bool IsCommentKind(ProblemLineKind kind) {
    return kind == ProblemLineKind::Comment || kind == ProblemLineKind::Variable ||
           kind == ProblemLineKind::Condition;
}

bool IsSkippedLine(ProblemLineKind kind) {
    return kind == ProblemLineKind::Blank || IsCommentKind(kind);
}

} // namespace zolte
