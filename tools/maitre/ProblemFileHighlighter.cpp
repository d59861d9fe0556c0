#include "ProblemFileHighlighter.h"

#include "NumberFields.h"

#include <string>

namespace {

// The block state: the kind of the last line that counts, and whether the exercise has drawn
// numbers so far (a ";=" line above), whose fields are then coloured.
constexpr int kKindBits = 0x0F;
constexpr int kDrawsFlag = 0x10;

// One byte a character, so that the fields' positions are the text's: the braces are ASCII,
// the other characters only need to be something else.
std::string OneBytePerCharacter(const QString &text) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()));
    for (const QChar c : text) {
        bytes.push_back(c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '?');
    }
    return bytes;
}

} // namespace

ProblemFileHighlighter::ProblemFileHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document) {}

// The player skips comment and blank lines everywhere, so the answer is the first other line
// after '#'.
ProblemFileHighlighter::LineKind ProblemFileHighlighter::KindOf(const QString &line,
                                                                LineKind previous) {
    if (line.startsWith(QStringLiteral(";=")) || line.startsWith(QStringLiteral(";?"))) {
        return LineKind::Draw;
    }
    if (line.startsWith(QLatin1Char('\'')) || line.startsWith(QLatin1Char(';'))) {
        return LineKind::Comment;
    }
    if (line.startsWith(QLatin1Char('#'))) {
        return LineKind::Theme;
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
    bool draws = (state & kDrawsFlag) != 0 && kind != LineKind::Theme;
    if (kind == LineKind::Draw && text.startsWith(QStringLiteral(";="))) {
        draws = true;
    }
    if (draws && (kind == LineKind::Answer || kind == LineKind::Text)) {
        for (const zolte::NumberField &field :
             zolte::ScanNumberFields(OneBytePerCharacter(text)).fields) {
            setFormat(static_cast<int>(field.begin), static_cast<int>(field.end - field.begin),
                      FieldFormat(kind));
        }
    }
    const bool skipped = kind == LineKind::Comment || kind == LineKind::Draw || text.isEmpty();
    setCurrentBlockState(static_cast<int>(skipped ? previous : kind) | (draws ? kDrawsFlag : 0));
}
