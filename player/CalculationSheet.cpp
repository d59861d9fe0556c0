#include "CalculationSheet.h"

#include "LibraryText.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <cmath>

using zolte::FromLibraryText;
using zolte::kLibraryTextLength;
using zolte::ToLibraryText;

namespace {

// Two sides whose difference is strictly below this are equal.
constexpr long double kEqualityTolerance = 1e-8L;

std::u32string CodePoints(const QString &text) {
    const QList<uint> units = text.toUcs4();
    return std::u32string(units.begin(), units.end());
}

QString ToQString(const std::u32string &text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

// Only the space character counts as a blank.
void RemoveTrailingBlanks(std::u32string &text) {
    const std::size_t end = text.find_last_not_of(U' ');
    text.erase(end == std::u32string::npos ? 0 : end + 1);
}

// A line that holds an "x" or "X" is not computed: it only loses its "=" and the blanks before it.
bool HoldsLetterX(const std::u32string &text) {
    return text.find_first_of(U"xX") != std::u32string::npos;
}

bool IsReturnKey(const QKeyEvent &event) {
    const bool returnOrEnter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return returnOrEnter && !(event.modifiers() & Qt::AltModifier);
}

} // namespace

CalculationSheet::CalculationSheet(QWidget *parent) : QPlainTextEdit(parent) {
    // Long lines wrap; a vertical scroll bar shows that earlier lines went up out of sight.
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MODERADIAN(0);
    formula_ = CREATEFORMULE();
    DefineVariable(FormixString("REP"), Real6{});
}

CalculationSheet::~CalculationSheet() {
    DESTROYFORMUL(&formula_);
}

void CalculationSheet::DefineVariable(const CountedString &name, Real6 value) {
    DEFVAR(formula_, &name, value);
}

Real6 CalculationSheet::EvaluateExpression(const CountedString &text, bool &error) {
    Real6 value{};
    error = false;
    COMPILE(formula_, &text);
    if (ISVALID(formula_)) {
        FormixBool failed = 0;
        EVAL(formula_, &value, &failed);
        error = failed != 0;
    } else {
        error = true;
    }
    if (error) {
        // Fetching the message also clears it, so it cannot spoil the next calculation.
        errorText_ = GETERRORMSG(formula_);
    }
    return value;
}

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
    std::u32string line = CodePoints(block.text());
    RemoveTrailingBlanks(line);
    // A line the library cannot read whole is left alone rather than computed from its
    // beginning and rewritten without its end.
    if (line.empty() || line.size() > kLibraryTextLength) {
        return;
    }
    const std::size_t equals = line.find(U'=');
    if (equals == std::u32string::npos) {
        return;
    }
    if (equals + 1 == line.size()) {
        ComputeLine(block, line.substr(0, equals));
    } else {
        TestEquality(block, line.substr(0, equals), line.substr(equals + 1));
    }
}

void CalculationSheet::ComputeLine(QTextBlock block, std::u32string expression) {
    RemoveTrailingBlanks(expression);
    if (HoldsLetterX(expression)) {
        ReplaceLine(block, ToQString(expression));
        return;
    }
    bool error = false;
    const Real6 value = EvaluateExpression(ToLibraryText(expression), error);
    const std::u32string completion = error ? U" !! " + FromLibraryText(errorText_)
                                            : U"=" + FromLibraryText(FORMATEREAL(value, 8));
    // The line keeps the pupil's own characters, not their Windows-1252 form.
    ReplaceLine(block, ToQString(expression + completion));
    DefineVariable(FormixString("REP"), value);
}

void CalculationSheet::TestEquality(QTextBlock block, const std::u32string &left,
                                    const std::u32string &right) {
    bool error = false;
    const Real6 a = EvaluateExpression(ToLibraryText(left), error);
    if (error) {
        return;
    }
    const Real6 b = EvaluateExpression(ToLibraryText(right), error);
    if (error) {
        return;
    }
    const long double difference = std::fabs(FormixToLongDouble(a) - FormixToLongDouble(b));
    const QString mark =
        difference < kEqualityTolerance ? QStringLiteral(" VRAI") : QStringLiteral(" FAUX");
    ReplaceLine(block, block.text() + mark);
}

// Replaces the characters of the line, not its line break, and leaves the caret after them.
void CalculationSheet::ReplaceLine(QTextBlock block, const QString &text) {
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
    setTextCursor(cursor);
}
