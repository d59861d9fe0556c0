#include "MessageBoxes.h"

#include "WindowZoom.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace {

// The frame's icon and its three buttons, in lines of the window's text.
constexpr int kTitleBarRoomInLines = 8;

} // namespace

int TitleWidth(const QWidget &window) {
    QFont font = window.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(window.windowTitle()) +
           kTitleBarRoomInLines * metrics.height();
}

namespace {

QStyle::StandardPixmap PixmapOf(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Information:
        return QStyle::SP_MessageBoxInformation;
    case QMessageBox::Warning:
        return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Critical:
        return QStyle::SP_MessageBoxCritical;
    default:
        return QStyle::SP_MessageBoxQuestion;
    }
}

// Qt draws the box's icon at its size of 100 %, and draws it again as the box is polished: it is
// drawn at the zoom's size once the box shows.
class IconZoom : public QObject {
  public:
    IconZoom(QMessageBox &box, int percent) : QObject(&box), box_(box), percent_(percent) {
        if (const auto *label = IconLabel(); label != nullptr && !label->pixmap().isNull()) {
            baseSize_ = label->pixmap().deviceIndependentSize().toSize();
        }
        box.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == &box_ && event->type() == QEvent::Show && baseSize_.isValid()) {
            // Once the box has handled its showing, which draws the icon at 100 % again.
            QTimer::singleShot(0, this, &IconZoom::DrawIcon);
        }
        return false;
    }

  private:
    // An icon drawn from a smaller image only takes its image's size: it is enlarged then.
    void DrawIcon() {
        QLabel *label = IconLabel();
        if (label == nullptr) {
            return;
        }
        const QSize size = WindowZoom::Scaled(baseSize_, percent_);
        const qreal ratio = box_.devicePixelRatio();
        QPixmap pixmap =
            box_.style()->standardIcon(PixmapOf(box_.icon()), nullptr, &box_).pixmap(size, ratio);
        if (pixmap.deviceIndependentSize().toSize() != size) {
            pixmap = pixmap.scaled(size * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            pixmap.setDevicePixelRatio(ratio);
        }
        label->setPixmap(pixmap);
    }

    QLabel *IconLabel() const {
        return box_.findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
    }

    QMessageBox &box_;
    int percent_;
    QSize baseSize_;
};

// The width that the text's longest line takes beside the icon at the zoom's size, so that Qt,
// which wraps any text wider than half the screen or 500 pixels, does not wrap a zoomed line; never
// wider than most of the screen.
int TextWidth(const QMessageBox &box, int percent) {
    const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    const auto *iconLabel = box.findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
    if (label == nullptr) {
        return 0;
    }
    const QFontMetrics metrics(label->font());
    int longest = 0;
    for (const QString &line : box.text().split(QLatin1Char('\n'))) {
        longest = std::max(longest, metrics.horizontalAdvance(line));
    }
    const QMargins margins = box.layout()->contentsMargins();
    const int spacing = std::max(0, box.layout()->spacing());
    int width =
        longest + margins.left() + margins.right() + 2 * spacing +
        (iconLabel != nullptr ? WindowZoom::Scaled(iconLabel->sizeHint().width(), percent) : 0);
    if (const QScreen *screen = box.screen()) {
        width = std::min(width, screen->availableGeometry().width() * 9 / 10);
    }
    return width;
}

} // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget *parent, QMessageBox::Icon icon,
                                            const QString &title, const QString &text) {
    auto box = std::make_unique<QMessageBox>(icon, title, text, QMessageBox::Ok, parent);
    int percent = WindowZoom::kSteps.front();
    if (WindowZoom *leader = WindowZoom::Of(parent)) {
        (new WindowZoom(box.get()))->Follow(leader);
        percent = leader->Percent();
        if (percent != WindowZoom::kSteps.front() && icon != QMessageBox::NoIcon) {
            new IconZoom(*box, percent);
        }
    }
    // Qt sizes the box to its layout's minimum width, which this row across the box sets.
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout())) {
        grid->addItem(new QSpacerItem(std::max(TitleWidth(*box), TextWidth(*box, percent)), 0,
                                      QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box;
}
