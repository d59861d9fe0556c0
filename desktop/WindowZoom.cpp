#include "WindowZoom.h"

#include "ProgramFonts.h"
#include "UserSettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// Marks a control whose size follows its text.
const char *const kSizedToTextProperty = "zolteSizedToText";
// Qt names the inner parts of its compound widgets (scroll bars, viewports, message box parts)
// so; their owners lay them out.
const QLatin1String kInnerPartPrefix("qt_");

// The leading windows' zooms alive, which share the program's fonts.
int leadingZooms = 0;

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

// A length at 100 % from a length at percent.
int Unscaled(int length, int percent) {
    return static_cast<int>(std::lround(length * 100.0 / percent));
}

// A minimum or maximum size: Qt's unbounded values stay unbounded.
QSize ScaledBound(const QSize &bound, int percent) {
    const auto scale = [percent](int length) {
        return length == 0 || length == QWIDGETSIZE_MAX ? length
                                                        : WindowZoom::Scaled(length, percent);
    };
    return {scale(bound.width()), scale(bound.height())};
}

// Where the controls that a window's designer placed inside a control are: the control itself
// for a plain container, the content of a scroll area, the pages of a tab widget, nothing for
// Qt's other compound widgets, which place their own parts (headers, scroll bars, edit fields)
// and would lose them.
QList<QWidget *> ControlsInside(QWidget *control) {
    if (auto *scrollArea = qobject_cast<QScrollArea *>(control)) {
        return scrollArea->widget() ? QList<QWidget *>{scrollArea->widget()} : QList<QWidget *>{};
    }
    if (auto *tabs = qobject_cast<QTabWidget *>(control)) {
        QList<QWidget *> pages;
        for (int page = 0; page < tabs->count(); ++page) {
            pages << tabs->widget(page);
        }
        return pages;
    }
    for (const char *compound :
         {"QAbstractScrollArea", "QComboBox", "QAbstractSpinBox", "QTabBar"}) {
        if (control->inherits(compound)) {
            return {};
        }
    }
    return {control};
}

// The layout or one of the layouts inside it holds the control.
bool LayoutHolds(const QLayout &layout, const QWidget *control) {
    for (int index = 0; index < layout.count(); ++index) {
        QLayoutItem *item = layout.itemAt(index);
        if (item->widget() == control) {
            return true;
        }
        if (const QLayout *inner = item->layout(); inner && LayoutHolds(*inner, control)) {
            return true;
        }
    }
    return false;
}

// A control that its parent places: by a layout, as a splitter's pane or as a tab's page.
bool IsLaidOut(const QWidget *control) {
    const QWidget *parent = control->parentWidget();
    if (parent == nullptr) {
        return false;
    }
    if (parent->inherits("QSplitter") || parent->inherits("QStackedWidget")) {
        return true;
    }
    return parent->layout() != nullptr && LayoutHolds(*parent->layout(), control);
}

// A font whose size was set on the control itself, not taken from its window.
bool HasOwnFontSize(const QWidget *control) {
    return control->testAttribute(Qt::WA_SetFont) &&
           (control->font().resolveMask() & QFont::SizeResolved) != 0;
}

// The sections that the header's owner sizes by hand, not those that Qt sizes to their contents
// or stretches.
bool IsSizedByHand(const QHeaderView &header, int section) {
    if (header.isSectionHidden(section)) {
        return false;
    }
    if (header.stretchLastSection() && header.visualIndex(section) == header.count() - 1) {
        return false;
    }
    const QHeaderView::ResizeMode mode = header.sectionResizeMode(section);
    return mode == QHeaderView::Interactive || mode == QHeaderView::Fixed;
}

// Invalidates every cached size of the window, so that its smallest size is measured at the
// fonts it has now, hidden tabs included.
void ForgetSizes(QWidget *window) {
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isWindow()) {
            widget->updateGeometry();
        }
    }
    for (QLayout *layout : window->findChildren<QLayout *>()) {
        layout->invalidate();
    }
}

} // namespace

ZoomKeyAction ZoomKeyActionOf(const QKeyEvent &event) {
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers != Qt::ControlModifier) {
        return ZoomKeyAction::None;
    }
    switch (event.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return ZoomKeyAction::In;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return ZoomKeyAction::Out;
    case Qt::Key_0:
    case Qt::Key_Agrave:
        return ZoomKeyAction::Reset;
    default:
        return ZoomKeyAction::None;
    }
}

WindowZoom::WindowZoom(QWidget *window) : QObject(window), window_(window) {
    windowBase_.control = window;
    windowBase_.geometry = window->geometry();
    windowBase_.minimumSize = window->minimumSize();
    windowBase_.maximumSize = window->maximumSize();
    windowBase_.font = HasOwnFontSize(window) ? window->font() : ProgramFonts::BaseFont();
    windowBase_.placed = true;
    // A window sized by hand keeps its size in proportion; the others take their layout's.
    if (window->testAttribute(Qt::WA_Resized) &&
        windowBase_.minimumSize != windowBase_.maximumSize) {
        windowBaseSize_ = window->size();
        givenSize_ = window->size();
    }
    RecordControls();
    window->installEventFilter(this);
    qApp->installEventFilter(this);
}

WindowZoom::~WindowZoom() {
    if (leading_ && --leadingZooms == 0) {
        ProgramFonts::Restore();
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

QFont WindowZoom::ScaledFont(QFont font, int percent) {
    if (font.pixelSize() > 0) {
        font.setPixelSize(Scaled(font.pixelSize(), percent));
    } else if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * percent / 100.0);
    }
    return font;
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
            for (QWidget *inside : ControlsInside(control)) {
                // A tab's page is a control of its own; a scroll area sizes its content.
                if (qobject_cast<QTabWidget *>(control) && !controls_.contains(inside)) {
                    RecordControl(inside);
                }
                pending.append(inside);
            }
        }
    }
    for (QSplitter *splitter : window_->findChildren<QSplitter *>()) {
        if (!splitters_.contains(splitter) && splitter->window() == window_) {
            splitters_.insert(splitter, {splitter, {}, {}});
        }
    }
    for (QHeaderView *header : window_->findChildren<QHeaderView *>()) {
        if (!headers_.contains(header) && header->window() == window_) {
            headers_.insert(header,
                            {header, HasOwnFontSize(header), header->defaultSectionSize(), {}, {}});
        }
    }
}

void WindowZoom::RecordControl(QWidget *control) {
    BaseLook base;
    base.control = control;
    base.geometry = control->geometry();
    base.minimumSize = control->minimumSize();
    base.maximumSize = control->maximumSize();
    if (HasOwnFontSize(control)) {
        base.font = control->font();
    }
    if (const auto *button = qobject_cast<QAbstractButton *>(control)) {
        base.iconSize = button->iconSize();
    }
    base.placed = !IsLaidOut(control);
    controls_.insert(control, base);
}

void WindowZoom::ScaleControls(int percent) {
    window_->setFont(ScaledFont(*windowBase_.font, percent));
    for (auto look = controls_.begin(); look != controls_.end();) {
        if (look->control.isNull()) {
            look = controls_.erase(look);
            continue;
        }
        ScaleControl(look->control, *look, percent);
        ++look;
    }
    // A control with a style sheet does not take its parent's font by itself.
    for (const BaseLook &look : std::as_const(controls_)) {
        if (!look.font && look.control->testAttribute(Qt::WA_StyleSheet) &&
            look.control->parentWidget() != nullptr) {
            look.control->setFont(look.control->parentWidget()->font());
        }
    }
    ScaleHeaders(percent);
    for (const BaseLook &look : std::as_const(controls_)) {
        if (auto *follower = dynamic_cast<ZoomFollower *>(look.control.data())) {
            follower->FollowZoom(percent);
        }
    }
    scaledPercent_ = percent;
}

void WindowZoom::ScaleControl(QWidget *control, const BaseLook &base, int percent) const {
    if (base.font) {
        control->setFont(ScaledFont(*base.font, percent));
    }
    if (auto *button = qobject_cast<QAbstractButton *>(control);
        button && base.iconSize.isValid()) {
        button->setIconSize(Scaled(base.iconSize, percent));
    }
    // A layout places the control, within the bounds that its designer gave it.
    control->setMinimumSize(ScaledBound(base.minimumSize, percent));
    control->setMaximumSize(ScaledBound(base.maximumSize, percent));
    if (!base.placed) {
        return;
    }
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

void WindowZoom::ScaleHeaders(int percent) {
    for (auto look = headers_.begin(); look != headers_.end();) {
        if (look->header.isNull()) {
            look = headers_.erase(look);
            continue;
        }
        ScaleHeader(*look, percent);
        ++look;
    }
}

void WindowZoom::ScaleHeader(HeaderLook &look, int percent) const {
    QHeaderView &header = *look.header;
    // A header does not always take its view's new font by itself; its sizes follow that font.
    if (!look.ownFont && header.parentWidget() != nullptr) {
        header.setFont(header.parentWidget()->font());
    }
    const int count = header.count();
    // Each section at 100 %: as the last step left it, or at its size of now when it changed.
    std::vector<int> bases(static_cast<size_t>(count));
    for (int section = 0; section < count; ++section) {
        const auto index = static_cast<size_t>(section);
        const int size = header.sectionSize(section);
        if (index < look.given.size() && size == look.given[index]) {
            bases[index] = look.sections[index];
        } else if (size == Scaled(look.defaultSection, scaledPercent_)) {
            bases[index] = look.defaultSection;
        } else {
            bases[index] = Unscaled(size, scaledPercent_);
        }
    }
    header.setDefaultSectionSize(Scaled(look.defaultSection, percent));
    look.given.assign(static_cast<size_t>(count), -1);
    for (int section = 0; section < count; ++section) {
        const auto index = static_cast<size_t>(section);
        const int size = Scaled(bases[index], percent);
        if (IsSizedByHand(header, section) && header.sectionSize(section) != size) {
            header.resizeSection(section, size);
        }
        look.given[index] = header.sectionSize(section);
    }
    look.sections = std::move(bases);
}

void WindowZoom::ScaleSplitters(int percent) {
    // The panes' sizes once the window has its new size, so that the layout does not share the
    // change out again.
    if (QLayout *layout = window_->layout()) {
        layout->activate();
    }
    for (auto look = splitters_.begin(); look != splitters_.end();) {
        if (look->splitter.isNull()) {
            look = splitters_.erase(look);
            continue;
        }
        QSplitter &splitter = *look->splitter;
        const QList<int> sizes = splitter.sizes();
        // A splitter not laid out yet has no panes to keep; sizes of 0 would fold them away.
        if (std::all_of(sizes.begin(), sizes.end(), [](int size) { return size == 0; })) {
            ++look;
            continue;
        }
        if (sizes != look->given || look->panes.size() != sizes.size()) {
            look->panes.clear();
            for (const int size : sizes) {
                look->panes << Unscaled(size, splitPercent_);
            }
        }
        QList<int> scaled;
        for (const int pane : std::as_const(look->panes)) {
            scaled << Scaled(pane, percent);
        }
        splitter.setSizes(scaled);
        look->given = splitter.sizes();
        ++look;
    }
    splitPercent_ = percent;
}

QRect WindowZoom::AvailableArea() const {
    const QScreen *screen = window_->screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen == nullptr ? QRect() : screen->availableGeometry();
}

QMargins WindowZoom::FrameMargins() const {
    if (window_->windowFlags().testFlag(Qt::FramelessWindowHint)) {
        return {};
    }
    // The desktop tells the frame once the window has been shown; until then, room for a title
    // bar.
    if (const QWindow *handle = window_->windowHandle()) {
        const QMargins margins = handle->frameMargins();
        if (!margins.isNull()) {
            return margins;
        }
    }
    return {0, window_->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window_), 0, 0};
}

QSize WindowZoom::SmallestWindowSize() const {
    ForgetSizes(window_);
    return window_->minimumSize().expandedTo(window_->minimumSizeHint());
}

bool WindowZoom::FitsScreen(int percent) const {
    const QRect area = AvailableArea();
    if (!area.isValid()) {
        return true;
    }
    const QSize smallest = windowBase_.minimumSize == windowBase_.maximumSize
                               ? Scaled(windowBase_.minimumSize, percent)
                               : SmallestWindowSize();
    const QMargins frame = FrameMargins();
    return smallest.width() + frame.left() + frame.right() <= area.width() &&
           smallest.height() + frame.top() + frame.bottom() <= area.height();
}

void WindowZoom::ScaleWindow(int percent) {
    const QPoint centre = MeantCentre();
    const QRect area = AvailableArea();
    const QMargins frame = FrameMargins();
    const QSize room = area.isValid() ? area.size().shrunkBy(frame) : QSize();
    if (windowBase_.minimumSize == windowBase_.maximumSize) {
        window_->setFixedSize(Scaled(windowBase_.minimumSize, percent));
    } else if (windowBaseSize_) {
        // A window that the user resized since the last step keeps its new size, in proportion.
        if (window_->size() != givenSize_) {
            *windowBaseSize_ =
                QSize(Unscaled(window_->width(), percent_), Unscaled(window_->height(), percent_));
        }
        // The layout gave the window the minimum of the last step's fonts, which would keep it
        // from shrinking back: laid out again, the window takes its controls' minimum of now.
        if (QLayout *layout = window_->layout()) {
            ForgetSizes(window_);
            layout->activate();
        }
        QSize size = Scaled(*windowBaseSize_, percent).expandedTo(SmallestWindowSize());
        if (room.isValid()) {
            size = size.boundedTo(room);
        }
        window_->resize(size);
        givenSize_ = window_->size();
    } else if (window_->isVisible()) {
        // A window that takes its layout's size takes it again at the new fonts.
        window_->adjustSize();
    }
    if (area.isValid() && (window_->testAttribute(Qt::WA_Moved) || window_->isVisible())) {
        PlaceInside(area, centre);
    }
}

QPoint WindowZoom::MeantCentre() const {
    // A step that had to push the window inside the screen does not move the centre that the
    // next steps keep.
    return window_->geometry() == placedGeometry_ ? placedCentre_ : window_->geometry().center();
}

void WindowZoom::PlaceInside(const QRect &area, const QPoint &centre) {
    const QMargins frame = FrameMargins();
    QRect client(QPoint(), window_->size());
    client.moveCenter(centre);
    QRect outer = client.marginsAdded(frame);
    outer.moveLeft(std::max(area.left(), std::min(outer.left(), area.right() - outer.width() + 1)));
    outer.moveTop(std::max(area.top(), std::min(outer.top(), area.bottom() - outer.height() + 1)));
    // A window moves by its frame, which it has only once the desktop drew it.
    const QPoint clientTopLeft = outer.topLeft() + QPoint(frame.left(), frame.top());
    const QPoint drawnFrame = window_->geometry().topLeft() - window_->frameGeometry().topLeft();
    window_->move(clientTopLeft - drawnFrame);
    placedCentre_ = centre;
    placedGeometry_ = window_->geometry();
}

void WindowZoom::Apply(int percent) {
    wanted_ = StepAtOrBelow(percent);
    RecordControls();
    int step = wanted_;
    ScaleControls(step);
    while (step > kSteps.front() && !FitsScreen(step)) {
        step = PreviousStep(step);
        ScaleControls(step);
    }
    ScaleWindow(step);
    ScaleSplitters(step);
    if (leading_) {
        ProgramFonts::Scale(step);
    }
    const bool changed = step != percent_;
    percent_ = step;
    if (changed) {
        emit Changed(step);
    }
}

void WindowZoom::AddControls(const std::function<void()> &make) {
    // Made under the window's look at 100 %, the program's fonts too: what a control takes from
    // its fonts when made (a header's default section) is then its base, as for the others.
    const int step = scaledPercent_;
    const bool scaled = step != kSteps.front();
    if (scaled) {
        ScaleControls(kSteps.front());
        if (leading_) {
            ProgramFonts::Scale(kSteps.front());
        }
    }
    make();
    RecordControls();
    if (scaled) {
        ScaleControls(step);
        ScaleSplitters(step);
        if (leading_) {
            ProgramFonts::Scale(step);
        }
    }
}

void WindowZoom::UseRememberedZoom(const QString &settingsKey) {
    settingsKey_ = settingsKey;
    if (!leading_) {
        leading_ = true;
        ++leadingZooms;
    }
    const QRect area = AvailableArea();
    Apply(RememberedPercent(settingsKey_)
              .value_or(area.isValid() ? FittingStep(windowBase_.geometry.size(), area.size())
                                       : kSteps.front()));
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
    if (leader_) {
        leader_->ZoomIn();
    } else {
        Choose(NextStep(percent_));
    }
}

void WindowZoom::ZoomOut() {
    if (leader_) {
        leader_->ZoomOut();
    } else {
        Choose(PreviousStep(percent_));
    }
}

void WindowZoom::ResetZoom() {
    if (leader_) {
        leader_->ResetZoom();
    } else {
        Choose(kSteps.front());
    }
}

void WindowZoom::Choose(int percent) {
    const int before = percent_;
    Apply(percent);
    // A step that the screen has no room for is not the user's choice: the remembered one stays
    // for a larger screen.
    if (!settingsKey_.isEmpty() && (percent_ == percent || percent_ != before)) {
        RememberPercent(settingsKey_, percent_);
    }
}

void WindowZoom::WatchScreen() {
    QWindow *handle = window_->windowHandle();
    if (watchingScreen_ || handle == nullptr) {
        return;
    }
    watchingScreen_ = true;
    // On another screen, the step asked for may fit again, or no longer.
    connect(handle, &QWindow::screenChanged, this, [this] { Apply(wanted_); });
}

bool WindowZoom::eventFilter(QObject *watched, QEvent *event) {
    if (watched == window_ && event->type() == QEvent::Show) {
        WatchScreen();
        // The frame and the screen are known now: the step may have to change, and the window
        // must stand inside the screen.
        const QRect area = AvailableArea();
        if (percent_ != wanted_ || !FitsScreen(percent_) ||
            (area.isValid() && !area.contains(window_->frameGeometry()))) {
            Apply(wanted_);
        }
        return false;
    }
    return HandleZoomKey(watched, event);
}

bool WindowZoom::HandleZoomKey(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    const auto *target = qobject_cast<QWidget *>(watched);
    if (target == nullptr || target->window() != window_) {
        return false;
    }
    auto *key = static_cast<QKeyEvent *>(event);
    const ZoomKeyAction action = ZoomKeyActionOf(*key);
    if (action == ZoomKeyAction::None) {
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // The key comes as a key press, which this filter takes, not as a shortcut.
        event->accept();
        return true;
    }
    switch (action) {
    case ZoomKeyAction::In:
        ZoomIn();
        break;
    case ZoomKeyAction::Out:
        ZoomOut();
        break;
    case ZoomKeyAction::Reset:
        ResetZoom();
        break;
    case ZoomKeyAction::None:
        break;
    }
    return true;
}
