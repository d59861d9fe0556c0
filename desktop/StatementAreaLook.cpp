#include "StatementAreaLook.h"

#include "WindowFonts.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

// The statement area holds at most this many characters.
constexpr int kStatementLimit = 1024;

} // namespace

void SetUpStatementArea(QPlainTextEdit *area) {
    area->setFont(SansSerifFont(13));
    area->setReadOnly(true);
    area->setTextInteractionFlags(Qt::NoTextInteraction);
    area->setFocusPolicy(Qt::NoFocus);
    // Long lines wrap, a word longer than the area included.
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A narrow margin, so that the area shows kStatementAreaLines lines at every zoom step.
    area->document()->setDocumentMargin(2);
}

QString StatementAreaText(const QStringList &lines) {
    return lines.join(QLatin1Char('\n')).left(kStatementLimit);
}
