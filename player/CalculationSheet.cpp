#include "CalculationSheet.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>

#include <string>

namespace {

std::u32string CodePoints(const QString &text) {
    const QList<uint> units = text.toUcs4();
    return std::u32string(units.begin(), units.end());
}

QString ToQString(const std::u32string &text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsReturnKey(const QKeyEvent &event) {
    const bool returnOrEnter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return returnOrEnter && !(event.modifiers() & Qt::AltModifier);
}

} // namespace

// Angles in degrees, as pupils count them.
CalculationSheet::CalculationSheet(QWidget *parent)
    : QPlainTextEdit(parent), line_(zolte::kSheetLineOptions, zolte::AngleUnit::Degrees) {
    // Long lines wrap; a vertical scroll bar shows that earlier lines went up out of sight.
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

CalculationSheet::~CalculationSheet() = default;

void CalculationSheet::keyPressEvent(QKeyEvent *event) {
    if (!IsReturnKey(*event)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    CompleteLine(document()->findBlock(textCursor().selectionStart()));
    // Every Return, whatever its modifiers, then breaks the paragraph at the caret, so that a
    // line of the sheet is always one paragraph.
    QKeyEvent lineBreak(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QPlainTextEdit::keyPressEvent(&lineBreak);
    event->setAccepted(lineBreak.isAccepted());
}

// The whole paragraph counts, not the piece of it that the sheet shows on one row when it
// wraps: a wrapped piece alone would compute the wrong expression.
void CalculationSheet::CompleteLine(QTextBlock block) {
    const zolte::LineAnswer answer = line_.Answer(CodePoints(block.text()));
    if (answer.outcome != zolte::LineOutcome::Unchanged) {
        // The line keeps the pupil's own characters, not their Windows-1252 form.
        const QString line = ToQString(answer.line);
        ReplaceLine(block, line);
        emit LineComputed(line);
    }
}

// Replaces the characters of the line, not its line break, and leaves the caret after them.
void CalculationSheet::ReplaceLine(QTextBlock block, const QString &text) {
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
    setTextCursor(cursor);
}
