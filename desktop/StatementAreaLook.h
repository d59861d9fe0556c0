// The look of the player's statement area, which the teacher's preview of an exercise shares:
// its size at 100 %, its font, how it wraps and scrolls, and the characters that it keeps.
#ifndef ZOLTE_STATEMENTAREALOOK_H
#define ZOLTE_STATEMENTAREALOOK_H

#include <QSize>
#include <QString>
#include <QStringList>

class QPlainTextEdit;

inline constexpr QSize kStatementAreaSize(377, 121);

// Font, wrapping, scrolling and margin; read-only and out of the Tab order, but enabled, so that
// the pupil can scroll to the end of a long statement. The place and colour are the window's.
void SetUpStatementArea(QPlainTextEdit *area);

// The text that the area shows for the statement's lines: at most 1024 characters.
QString StatementAreaText(const QStringList &lines);

#endif
