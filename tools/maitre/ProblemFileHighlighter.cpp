#include "ProblemFileHighlighter.h"

#include "ProblemLineKind.h"

namespace {

// The loader's kind of the line: its first character decides, which is ASCII for every kind
// but content.
zolte::ProblemLineKind LoaderKindOf(const QString &line) {
    return zolte::ProblemLineKindOf(line.left(1).toStdString());
}

} // namespace

ProblemFileHighlighter::ProblemFileHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document) {}

// The player skips comment and blank lines everywhere, so the answer is the first other line
// after '#'.
ProblemFileHighlighter::LineKind ProblemFileHighlighter::KindOf(const QString &line,
                                                                LineKind previous) {
    switch (LoaderKindOf(line)) {
    case zolte::ProblemLineKind::ExerciseStart:
        return LineKind::Theme;
    case zolte::ProblemLineKind::Comment:
        return LineKind::Comment;
    case zolte::ProblemLineKind::Blank:
    case zolte::ProblemLineKind::Content:
        break;
    }
    return previous == LineKind::Theme ? LineKind::Answer : LineKind::Text;
}

QTextCharFormat ProblemFileHighlighter::FormatOf(LineKind kind) {
    QTextCharFormat format;
    switch (kind) {
    case LineKind::Theme:
        format.setForeground(QColor(0, 64, 160));
        format.setFontWeight(QFont::Bold);
        break;
    case LineKind::Answer:
        format.setForeground(QColor(0, 120, 0));
        format.setFontWeight(QFont::Bold);
        break;
    case LineKind::Comment:
        format.setForeground(QColor(120, 120, 120));
        format.setFontItalic(true);
        break;
    case LineKind::Text:
        break;
    }
    return format;
}

void ProblemFileHighlighter::highlightBlock(const QString &text) {
    // The block state carries the kind of a line to the next: a theme line makes the next
    // other line the answer; a comment or a blank line between them, which the player skips,
    // keeps the theme's state.
    const auto previous =
        previousBlockState() < 0 ? LineKind::Text : static_cast<LineKind>(previousBlockState());
    const LineKind kind = KindOf(text, previous);
    setFormat(0, static_cast<int>(text.size()), FormatOf(kind));
    const bool skipped = zolte::IsSkippedLine(LoaderKindOf(text));
    setCurrentBlockState(static_cast<int>(skipped ? previous : kind));
}
