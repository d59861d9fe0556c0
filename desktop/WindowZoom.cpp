#include "WindowZoom.h"

#include "UserSettings.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Marks a control whose size follows its text.
const char *const kSizedToTextProperty = "zolteSizedToText";
// Qt names the inner parts of its compound widgets (scroll bars, viewports, message box parts)
// so; their owners lay them out.
const QLatin1String kInnerPartPrefix("qt_");

bool IsStep(int percent) {
    return std::find(WindowZoom::kSteps.begin(), WindowZoom::kSteps.end(), percent) !=
           WindowZoom::kSteps.end();
}

int StepAtOrBelow(int percent) {
    int step = WindowZoom::kSteps.front();
    for (const int candidate : WindowZoom::kSteps) {
        if (candidate <= percent) {
            step = candidate;
        }
    }
    return step;
}

// A minimum or maximum size: Qt's unbounded values stay unbounded.
QSize ScaledBound(const QSize &bound, int percent) {
    const auto scale = [percent](int length) {
        return length == 0 || length == QWIDGETSIZE_MAX ? length
                                                        : WindowZoom::Scaled(length, percent);
    };
    return {scale(bound.width()), scale(bound.height())};
}

QFont ScaledFont(QFont font, int percent) {
    if (font.pixelSize() > 0) {
        font.setPixelSize(WindowZoom::Scaled(font.pixelSize(), percent));
    } else if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * percent / 100.0);
    }
    return font;
}

// Where the controls that a window's designer placed inside a control are: the control itself
// for a plain container, the content of a scroll area, nothing for Qt's compound widgets,
// which place their own parts (headers, scroll bars, edit fields) and would lose them.
QWidget *ControlsInside(QWidget *control) {
    if (auto *scrollArea = qobject_cast<QScrollArea *>(control)) {
        return scrollArea->widget();
    }
    for (const char *compound :
         {"QAbstractScrollArea", "QComboBox", "QAbstractSpinBox", "QTabWidget", "QTabBar"}) {
        if (control->inherits(compound)) {
            return nullptr;
        }
    }
    return control;
}

bool IsLaidOut(const QWidget *control) {
    const QWidget *parent = control->parentWidget();
    return parent != nullptr && parent->layout() != nullptr &&
           parent->layout()->indexOf(const_cast<QWidget *>(control)) >= 0;
}

QRect AvailableArea(const QWidget *window) {
    const QScreen *screen = window->screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen == nullptr ? QRect() : screen->availableGeometry();
}

} // namespace

WindowZoom::WindowZoom(QWidget *window) : QObject(window), window_(window) {
    windowBase_.control = window;
    windowBase_.geometry = window->geometry();
    windowBase_.minimumSize = window->minimumSize();
    windowBase_.maximumSize = window->maximumSize();
    windowBase_.font = window->font();
    windowBase_.placed = true;
    RecordControls();
}

WindowZoom::~WindowZoom() {
    if (toolTipBase_) {
        QToolTip::setFont(*toolTipBase_);
    }
}

WindowZoom *WindowZoom::Of(const QWidget *widget) {
    if (widget == nullptr) {
        return nullptr;
    }
    return widget->window()->findChild<WindowZoom *>(QString(), Qt::FindDirectChildrenOnly);
}

void WindowZoom::MarkSizedToText(QWidget *control) {
    control->setProperty(kSizedToTextProperty, true);
}

bool WindowZoom::IsSizedToText(const QWidget *control) {
    return control->property(kSizedToTextProperty).toBool();
}

int WindowZoom::Scaled(int length, int percent) {
    return static_cast<int>(std::lround(length * percent / 100.0));
}

QPoint WindowZoom::Scaled(const QPoint &point, int percent) {
    return {Scaled(point.x(), percent), Scaled(point.y(), percent)};
}

QRect WindowZoom::Scaled(const QRect &rect, int percent) {
    const QPoint topLeft = Scaled(rect.topLeft(), percent);
    const QPoint bottomRight =
        Scaled(rect.topLeft() + QPoint(rect.width(), rect.height()), percent);
    return {topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y())};
}

QSize WindowZoom::Scaled(const QSize &size, int percent) {
    return {Scaled(size.width(), percent), Scaled(size.height(), percent)};
}

int WindowZoom::NextStep(int percent) {
    const auto next = std::upper_bound(kSteps.begin(), kSteps.end(), percent);
    return next == kSteps.end() ? kSteps.back() : *next;
}

int WindowZoom::PreviousStep(int percent) {
    const auto atOrAbove = std::lower_bound(kSteps.begin(), kSteps.end(), percent);
    return atOrAbove == kSteps.begin() ? kSteps.front() : *(atOrAbove - 1);
}

int WindowZoom::FittingStep(const QSize &baseSize, const QSize &available) {
    int fitting = kSteps.front();
    for (const int step : kSteps) {
        const QSize scaled = Scaled(baseSize, step);
        if (scaled.height() <= available.height() * kFirstStartHeightShare &&
            scaled.width() <= available.width()) {
            fitting = step;
        }
    }
    return fitting;
}

std::optional<int> WindowZoom::RememberedPercent(const QString &key) {
    const std::unique_ptr<QSettings> settings = OpenUserSettings();
    bool isNumber = false;
    const int percent = settings->value(key).toInt(&isNumber);
    if (!isNumber || !IsStep(percent)) {
        return std::nullopt;
    }
    return percent;
}

void WindowZoom::RememberPercent(const QString &key, int percent) {
    OpenUserSettings()->setValue(key, percent);
}

void WindowZoom::RecordControls() {
    QList<QWidget *> pending{window_};
    while (!pending.isEmpty()) {
        const QWidget *parent = pending.takeFirst();
        for (QObject *child : parent->children()) {
            auto *control = qobject_cast<QWidget *>(child);
            if (control == nullptr || control->isWindow() ||
                control->objectName().startsWith(kInnerPartPrefix)) {
                continue;
            }
            if (!controls_.contains(control)) {
                RecordControl(control);
            }
            if (QWidget *inside = ControlsInside(control)) {
                pending.append(inside);
            }
        }
    }
}

void WindowZoom::RecordControl(QWidget *control) {
    BaseLook base;
    base.control = control;
    base.geometry = control->geometry();
    base.minimumSize = control->minimumSize();
    base.maximumSize = control->maximumSize();
    base.font = control->font();
    if (const auto *button = qobject_cast<QAbstractButton *>(control)) {
        base.iconSize = button->iconSize();
    }
    base.placed = !IsLaidOut(control);
    controls_.insert(control, base);
}

void WindowZoom::ScaleControl(QWidget *control, const BaseLook &base, int percent) const {
    control->setFont(ScaledFont(base.font, percent));
    if (auto *button = qobject_cast<QAbstractButton *>(control);
        button && base.iconSize.isValid()) {
        button->setIconSize(Scaled(base.iconSize, percent));
    }
    if (!base.placed) {
        return;
    }
    control->setMinimumSize(ScaledBound(base.minimumSize, percent));
    control->setMaximumSize(ScaledBound(base.maximumSize, percent));
    if (IsSizedToText(control)) {
        control->adjustSize();
        control->move(Scaled(base.geometry.topLeft(), percent));
        return;
    }
    QRect geometry = Scaled(base.geometry, percent);
    // Wrapped text takes the height that it needs at its scaled width.
    if (const auto *label = qobject_cast<QLabel *>(control); label && label->wordWrap()) {
        geometry.setHeight(std::max(geometry.height(), label->heightForWidth(geometry.width())));
    }
    control->setGeometry(geometry);
}

void WindowZoom::ScaleWindow(int percent) {
    window_->setFont(ScaledFont(windowBase_.font, percent));
    // Where the window was meant to stand: a step that had to push it inside the screen does not
    // move the centre that the next steps keep.
    const QPoint centre =
        window_->geometry() == placedGeometry_ ? placedCentre_ : window_->geometry().center();
    const bool fixedSize = windowBase_.minimumSize == windowBase_.maximumSize;
    QSize size;
    if (fixedSize) {
        size = Scaled(windowBase_.minimumSize, percent);
        window_->setFixedSize(size);
    } else {
        // A window that the pupil may resize keeps its own size, in proportion.
        size = window_->size() * (static_cast<double>(percent) / percent_);
        const QRect area = AvailableArea(window_);
        if (area.isValid()) {
            size = size.boundedTo(area.size());
        }
        window_->resize(size);
    }
    // A window that the program placed (centred, or where it was) keeps its centre.
    if (window_->testAttribute(Qt::WA_Moved) || window_->isVisible()) {
        QRect frame(QPoint(), size);
        frame.moveCenter(centre);
        const QRect area = AvailableArea(window_);
        if (area.isValid()) {
            frame.moveLeft(std::max(frame.left(), area.left()));
            frame.moveTop(std::max(frame.top(), area.top()));
        }
        window_->move(frame.topLeft());
    }
    placedCentre_ = centre;
    placedGeometry_ = window_->geometry();
}

void WindowZoom::Apply(int percent) {
    percent = StepAtOrBelow(percent);
    RecordControls();
    ScaleWindow(percent);
    for (auto look = controls_.begin(); look != controls_.end();) {
        if (look->control.isNull()) {
            look = controls_.erase(look);
            continue;
        }
        ScaleControl(look->control, *look, percent);
        ++look;
    }
    if (toolTipBase_) {
        QToolTip::setFont(ScaledFont(*toolTipBase_, percent));
    }
    const bool changed = percent != percent_;
    percent_ = percent;
    if (changed) {
        emit Changed(percent);
    }
}

void WindowZoom::UseRememberedZoom(const QString &settingsKey) {
    settingsKey_ = settingsKey;
    // The tool tips are the program's, not a window's: the leading window scales them.
    toolTipBase_ = QToolTip::font();
    const QRect area = AvailableArea(window_);
    Apply(RememberedPercent(settingsKey_)
              .value_or(area.isValid() ? FittingStep(windowBase_.geometry.size(), area.size())
                                       : kSteps.front()));
    const auto addKey = [this](const QKeySequence &key, void (WindowZoom::*action)()) {
        connect(new QShortcut(key, window_), &QShortcut::activated, this, action);
    };
    addKey(QKeySequence(Qt::CTRL | Qt::Key_Plus), &WindowZoom::ZoomIn);
    // The key that carries '+' with Shift on most keyboards, pressed without Shift.
    addKey(QKeySequence(Qt::CTRL | Qt::Key_Equal), &WindowZoom::ZoomIn);
    addKey(QKeySequence(Qt::CTRL | Qt::Key_Minus), &WindowZoom::ZoomOut);
    addKey(QKeySequence(Qt::CTRL | Qt::Key_0), &WindowZoom::ResetZoom);
}

void WindowZoom::Follow(WindowZoom *leader) {
    if (leader == nullptr || leader == this) {
        return;
    }
    if (leader_ != leader) {
        disconnect(following_);
        leader_ = leader;
        following_ = connect(leader, &WindowZoom::Changed, this, &WindowZoom::Apply);
    }
    Apply(leader->Percent());
}

void WindowZoom::ZoomIn() {
    Choose(NextStep(percent_));
}

void WindowZoom::ZoomOut() {
    Choose(PreviousStep(percent_));
}

void WindowZoom::ResetZoom() {
    Choose(kSteps.front());
}

void WindowZoom::Choose(int percent) {
    Apply(percent);
    RememberPercent(settingsKey_, percent_);
}
