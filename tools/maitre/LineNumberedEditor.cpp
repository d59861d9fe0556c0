/*
 * Draws line numbers in a strip that the editor keeps free at the left of its text. The strip is a
 * child widget that hands its painting back to the editor, which walks the visible text blocks to
 * place each number. Changes of block count, size or font recompute the strip's width, and the
 * editor's update requests make it follow scrolling and redrawing.
 */
#include "LineNumberedEditor.h"

#include <QPainter>
#include <QTextBlock>

// A thin widget without logic of its own: the positions of the blocks come from protected methods
// of QPlainTextEdit, so the editor does the drawing, and this class is its friend in order to call
// it.
class LineNumberMargin : public QWidget {
  public:
    explicit LineNumberMargin(LineNumberedEditor &editor) : QWidget(&editor), editor_(editor) {
        setObjectName(QStringLiteral("lineNumbers"));
    }

    QSize sizeHint() const override { return {editor_.MarginWidth(), 0}; }

  protected:
    void paintEvent(QPaintEvent *event) override { editor_.PaintMargin(event); }

  private:
    LineNumberedEditor &editor_;
};

namespace {

// Space between the numbers and the text, in widths of a digit.
constexpr int kPaddingDigits = 1;

} // namespace

LineNumberedEditor::LineNumberedEditor(QWidget *parent) : QPlainTextEdit(parent) {
    margin_ = new LineNumberMargin(*this);
    connect(this, &QPlainTextEdit::blockCountChanged, this, &LineNumberedEditor::UpdateMarginWidth);
    connect(this, &QPlainTextEdit::updateRequest, this, &LineNumberedEditor::ScrollMargin);
    UpdateMarginWidth();
}

int LineNumberedEditor::MarginWidth() const {
    int digits = 2;
    // Each division by ten above 99 adds a digit: 99 lines keep 2, 104 lines give 3 (104, then 10
    // stops), 1000 lines give 4.
    for (int lines = std::max(1, blockCount()); lines >= 100; lines /= 10) {
        ++digits;
    }
    return (digits + kPaddingDigits) * fontMetrics().horizontalAdvance(QLatin1Char('9'));
}

void LineNumberedEditor::UpdateMarginWidth() {
    // The viewport margin moves the text to the right and the strip is laid over the freed space,
    // so both must use the same width.
    setViewportMargins(MarginWidth(), 0, 0, 0);
    const QRect area = contentsRect();
    margin_->setGeometry(area.left(), area.top(), MarginWidth(), area.height());
}

void LineNumberedEditor::ScrollMargin(const QRect &rect, int dy) {
    // On a vertical scroll the pixels already drawn are shifted by dy; otherwise only the height
    // that the text redraws is painted again.
    if (dy != 0) {
        margin_->scroll(0, dy);
    } else {
        margin_->update(0, rect.y(), margin_->width(), rect.height());
    }
    if (rect.contains(viewport()->rect())) {
        UpdateMarginWidth();
    }
}

void LineNumberedEditor::resizeEvent(QResizeEvent *event) {
    QPlainTextEdit::resizeEvent(event);
    UpdateMarginWidth();
}

void LineNumberedEditor::changeEvent(QEvent *event) {
    QPlainTextEdit::changeEvent(event);
    // The zoom changes the font: the numbers need another width.
    if (event->type() == QEvent::FontChange) {
        UpdateMarginWidth();
    }
}

int LineNumberedEditor::LineAt(int y) const {
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF shape = blockBoundingGeometry(block).translated(contentOffset());
        // Blocks come from top to bottom, so the first one that starts below y ends the search.
        if (shape.top() > y) {
            break;
        }
        if (block.isVisible() && y < shape.bottom()) {
            return block.blockNumber() + 1;
        }
    }
    return 0;
}

void LineNumberedEditor::PaintMargin(QPaintEvent *event) {
    QPainter painter(margin_);
    painter.fillRect(event->rect(), palette().color(QPalette::AlternateBase));
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.setFont(font());
    const int digit = fontMetrics().horizontalAdvance(QLatin1Char('9'));
    // Half a digit is taken off twice, which leaves the numbers one digit short of the text: with
    // digits 8 pixels wide and two of them, 24 - 4 - 4 = 16.
    const int textWidth = margin_->width() - digit * kPaddingDigits / 2 - digit / 2;
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF shape = blockBoundingGeometry(block).translated(contentOffset());
        if (shape.top() > event->rect().bottom()) {
            break;
        }
        if (block.isVisible() && shape.bottom() >= event->rect().top()) {
            // The box is one text line high from the block's top, so a wrapped line has its number
            // beside its first row only.
            painter.drawText(0, static_cast<int>(shape.top()), textWidth, fontMetrics().height(),
                             Qt::AlignRight, QString::number(block.blockNumber() + 1));
        }
    }
}
