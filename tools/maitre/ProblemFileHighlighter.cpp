#include "ProblemFileHighlighter.h"

#include "NumberFields.h"
#include "ProblemLineKind.h"

#include <string>

namespace {

// The block state: the kind of the last line that counts, and whether the exercise has drawn
// numbers so far (a variable line above), whose fields are then coloured.
constexpr int kKindBits = 0x0F;
constexpr int kDrawsFlag = 0x10;

// One byte a character, so that the fields' positions are the text's: the braces and the marks
// of every kind are ASCII, the other characters only need to be something else.
std::string OneBytePerCharacter(const QString &text) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()));
    for (const QChar c : text) {
        bytes.push_back(c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '?');
    }
    return bytes;
}

// The loader's kind of the line: its first character decides, which is ASCII for every kind
// but content, and a ';' line is read whole for a variable or a condition.
zolte::ProblemLineKind LoaderKindOf(const QString &line) {
    return zolte::ProblemLineKindOf(
        OneBytePerCharacter(line.startsWith(QLatin1Char(';')) ? line : line.left(1)));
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
    case zolte::ProblemLineKind::Variable:
    case zolte::ProblemLineKind::Condition:
        return LineKind::Draw;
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
    case LineKind::Draw:
        format.setForeground(QColor(128, 0, 128));
        break;
    case LineKind::Text:
        break;
    }
    return format;
}

QTextCharFormat ProblemFileHighlighter::FieldFormat(LineKind kind) {
    QTextCharFormat format = FormatOf(kind);
    format.setForeground(QColor(128, 0, 128));
    format.setBackground(QColor(245, 230, 245));
    return format;
}

void ProblemFileHighlighter::highlightBlock(const QString &text) {
    // The block state carries the kind of a line to the next: a theme line makes the next
    // other line the answer; a comment or a blank line between them, which the player skips,
    // keeps the theme's state.
    const int state = previousBlockState() < 0 ? 0 : previousBlockState();
    const auto previous = static_cast<LineKind>(state & kKindBits);
    const LineKind kind = KindOf(text, previous);
    setFormat(0, static_cast<int>(text.size()), FormatOf(kind));
    const zolte::ProblemLineKind loaderKind = LoaderKindOf(text);
    const bool draws = loaderKind == zolte::ProblemLineKind::Variable ||
                       ((state & kDrawsFlag) != 0 && kind != LineKind::Theme);
    if (draws && (kind == LineKind::Answer || kind == LineKind::Text)) {
        for (const zolte::NumberField &field :
             zolte::ScanNumberFields(OneBytePerCharacter(text)).fields) {
            setFormat(static_cast<int>(field.begin), static_cast<int>(field.end - field.begin),
                      FieldFormat(kind));
        }
    }
    const bool skipped = zolte::IsSkippedLine(loaderKind);
    setCurrentBlockState(static_cast<int>(skipped ? previous : kind) | (draws ? kDrawsFlag : 0));
}
