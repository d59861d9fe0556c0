#include "ProblemLineKind.h"

namespace zolte {

ProblemLineKind ProblemLineKindOf(std::string_view line) {
    if (line.empty()) {
        return ProblemLineKind::Blank;
    }
    switch (line.front()) {
    case '#':
        return ProblemLineKind::ExerciseStart;
    case '\'':
    case ';':
        return ProblemLineKind::Comment;
    default:
        return ProblemLineKind::Content;
    }
}

bool IsSkippedLine(ProblemLineKind kind) {
    return kind == ProblemLineKind::Blank || kind == ProblemLineKind::Comment;
}

} // namespace zolte
