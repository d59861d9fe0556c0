// The problem file's editor: plain text with the line numbers in its left margin, so that a
// finding's "ligne 104" is found at a glance.
#ifndef ZOLTE_MAITRE_LINENUMBEREDEDITOR_H
#define ZOLTE_MAITRE_LINENUMBEREDEDITOR_H

#include <QPlainTextEdit>

class LineNumberedEditor : public QPlainTextEdit {
    Q_OBJECT

  public:
    explicit LineNumberedEditor(QWidget *parent = nullptr);

    // The margin's width: room for the largest line number, at least two digits.
    int MarginWidth() const;
    // The margin, drawn by the editor.
    QWidget &Margin() const { return *margin_; }
    // The number of the line drawn at this height of the margin; 0 below the last line.
    int LineAt(int y) const;

  protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

  private:
    friend class LineNumberMargin;
    void PaintMargin(QPaintEvent *event);
    void UpdateMarginWidth();
    void ScrollMargin(const QRect &rect, int dy);

    QWidget *margin_;
};

#endif
