// The calculation sheet: a scratch pad whose lines are computed by the formula library.
#ifndef ZOLTE_CALCULATIONSHEET_H
#define ZOLTE_CALCULATIONSHEET_H

#include "CalculationLine.h"
#include "formix.h"

#include <QPlainTextEdit>

class QKeyEvent;
class QTextBlock;

// A multi-line edit in which Return completes the paragraph that holds the caret as its
// calculation line answers it (CalculationLine): "expression =" gets its value (or the
// library's message after " !! "), "expression = expression" gets " VRAI" or " FAUX". The
// variable REP holds the last computed value for the next lines.
//
// The sheet owns one calculation line, and so one formula of the library, for its whole life;
// the library computes angles in degrees from the sheet's creation on. clear() (inherited)
// empties the text and keeps REP.
class CalculationSheet : public QPlainTextEdit {
    Q_OBJECT

  public:
    explicit CalculationSheet(QWidget *parent = nullptr);
    ~CalculationSheet() override;

    CalculationSheet(const CalculationSheet &) = delete;
    CalculationSheet &operator=(const CalculationSheet &) = delete;

    // The sheet's formula; 0 when the library's table was full at the sheet's creation.
    FormulaHandle Formula() const { return line_.Formula(); }

  signals:
    // A line that Return computed, as the sheet now shows it.
    void LineComputed(const QString &line);

  protected:
    void keyPressEvent(QKeyEvent *event) override;

  private:
    void CompleteLine(QTextBlock block);
    void ReplaceLine(QTextBlock block, const QString &text);

    zolte::CalculationLine line_;
};

#endif
