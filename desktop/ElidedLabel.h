// A one-line label of plain text that draws as much of its text as its width holds, cut at its
// end with an ellipsis. Its text stays whole, and so does its name for a screen reader; a cut
// text is its tool tip too. Its size hint is its whole text's within its maximum width, so that
// a label sized to its text stops at that width.
#ifndef ZOLTE_ELIDEDLABEL_H
#define ZOLTE_ELIDEDLABEL_H

#include <QLabel>

class ElidedLabel : public QLabel {
    Q_OBJECT

  public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    void SetFullText(const QString &text);
    // Cut the text even when it would fit, as a rule beside the window's font may ask.
    void SetCutAlways(bool cutAlways);
    // The text as the label draws it.
    QString ShownText() const;
    bool IsCut() const { return ShownText() != text(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

  private:
    void ShowWholeTextAsToolTipIfCut();

    bool cutAlways_ = false;
};

#endif
