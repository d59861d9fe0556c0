/*
 * A one-line label that shortens its text with an ellipsis when the room is too narrow. The label
 * keeps the whole text, and the cut form is worked out anew from the current width and font at
 * each paint. The tool tip is brought up to date whenever the text, the width, the font or the
 * forced cut changes.
 */
#include "ElidedLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

ElidedLabel::ElidedLabel(QWidget *parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

// Use this rather than setText, which would leave the tool tip of the former text.
void ElidedLabel::SetFullText(const QString &text) {
    setText(text);
    ShowWholeTextAsToolTipIfCut();
}

void ElidedLabel::SetCutAlways(bool cutAlways) {
    cutAlways_ = cutAlways;
    ShowWholeTextAsToolTipIfCut();
    // The flag alone changes neither text nor size, so the repaint has to be asked for.
    update();
}

QString ElidedLabel::ShownText() const {
    const QFontMetrics metrics(font());
    const int room = contentsRect().width() - 2 * margin();
    // A text 120 pixels wide in a room of 300 is given 119, which forces the ellipsis.
    if (cutAlways_ && !text().isEmpty()) {
        // At most one character less than the whole, and the ellipsis.
        return metrics.elidedText(text(), Qt::ElideRight,
                                  std::min(room, metrics.horizontalAdvance(text()) - 1));
    }
    return metrics.elidedText(text(), Qt::ElideRight, room);
}

QSize ElidedLabel::sizeHint() const {
    const QMargins margins = contentsMargins();
    // Measured on the whole text: a hint taken from the cut one would keep a narrowed label from
    // asking for its full width again.
    const QSize whole = fontMetrics().size(Qt::TextSingleLine, text());
    return QSize(whole.width() + margins.left() + margins.right() + 2 * margin(),
                 whole.height() + margins.top() + margins.bottom() + 2 * margin())
        .boundedTo(maximumSize());
}

QSize ElidedLabel::minimumSizeHint() const {
    // Width 0 lets a layout squeeze the label below its text, while the height stays that of a
    // full line.
    return {0, sizeHint().height()};
}

// QLabel's own painting is not called, as it would draw the uncut text.
void ElidedLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, room, static_cast<int>(alignment()), palette(), isEnabled(),
                          ShownText(), foregroundRole());
}

void ElidedLabel::resizeEvent(QResizeEvent *event) {
    QLabel::resizeEvent(event);
    ShowWholeTextAsToolTipIfCut();
}

void ElidedLabel::changeEvent(QEvent *event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        ShowWholeTextAsToolTipIfCut();
    }
}

void ElidedLabel::ShowWholeTextAsToolTipIfCut() {
    setToolTip(IsCut() ? text() : QString());
}
