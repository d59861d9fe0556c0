// The zoom of a window: every control's place, size, font and icon scaled together, in steps
// from 100 % to 300 %, so that the layout keeps its proportions at every step.
//
// A WindowZoom is a child of the window it scales. It records each control's base look (at
// 100 %) the first time it sees the control, so that a control added to the window is scaled
// like the others without code of its own; it skips the windows that the window owns (boxes,
// dialogs) and the inner parts of Qt's compound widgets, which their owners lay out from their
// fonts. The sections of every item view's headers (its columns, and its rows, whose height is
// the vertical header's section size) follow the zoom too, and a control that draws content of
// its own (a chart) is told each step through ZoomFollower. A control sized to its text is
// marked with MarkSizedToText and resized to its text at each step.
//
// A step is taken only if the window, frame included, fits the available area of the screen it
// is on; a larger step falls to the largest one that fits, and the window is kept inside that
// area. Going back to a step gives back the layout that the window had there.
//
// The leading window of a program calls UseRememberedZoom: the zoom then starts at the user's
// last choice (or, at the first start, at the largest step that fits the screen), scales the
// program's own fonts (so that menus, Qt's boxes and dialogs, completion lists and tool tips
// follow), and remembers each choice in the user's settings. The program's other windows follow
// it (Follow). Every zoomed window answers the zoom keys (ZoomKeyAction); a window that follows
// another passes them on to it.
#ifndef ZOLTE_WINDOWZOOM_H
#define ZOLTE_WINDOWZOOM_H

#include <QFont>
#include <QHash>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QHeaderView;
class QKeyEvent;
class QSplitter;
class QWidget;

// What a zoom key asks for.
enum class ZoomKeyAction { None, In, Out, Reset };

// Ctrl with + or = zooms in, with - zooms out, with 0 resets, Shift or not, so that every layout
// has its keys: on a French keyboard the key of 0 gives à without Shift, and = stands alone.
ZoomKeyAction ZoomKeyActionOf(const QKeyEvent &event);

// A control that draws content that its widget font does not reach (a chart's titles and
// labels): each step of its window's zoom is handed to it.
class ZoomFollower {
  public:
    virtual void FollowZoom(int percent) = 0;

  protected:
    ~ZoomFollower() = default;
};

class WindowZoom : public QObject {
    Q_OBJECT

  public:
    // The steps, in percent.
    static constexpr std::array<int, 7> kSteps = {100, 125, 150, 175, 200, 250, 300};
    // The share of the screen's available height that the window may take at the first start.
    static constexpr double kFirstStartHeightShare = 0.6;

    // Records the window's controls at 100 %; the window must hold them already.
    explicit WindowZoom(QWidget *window);
    // The leading window's zoom gives the program its fonts back.
    ~WindowZoom() override;

    // The zoom of a window, or of the window that holds the widget; nullptr when it has none.
    static WindowZoom *Of(const QWidget *widget);
    // A control whose size follows its text (a label that is adjustSize'd): each step gives it
    // the size of its text in the scaled font.
    static void MarkSizedToText(QWidget *control);
    static bool IsSizedToText(const QWidget *control);

    // A length, a point or a rectangle of the window at 100 %, at the given step. The edges are
    // scaled, not the sizes, so that controls that touch at 100 % touch at every step.
    static int Scaled(int length, int percent);
    static QPoint Scaled(const QPoint &point, int percent);
    static QRect Scaled(const QRect &rect, int percent);
    static QSize Scaled(const QSize &size, int percent);
    // A font at the given step: its pixel or point size scaled.
    static QFont ScaledFont(QFont font, int percent);

    // The steps after and before percent; percent itself at either end.
    static int NextStep(int percent);
    static int PreviousStep(int percent);
    // The largest step at which a window of baseSize fits in the available screen area, its
    // height in kFirstStartHeightShare of the area's height; never below 100 %.
    static int FittingStep(const QSize &baseSize, const QSize &available);

    // A per-user zoom under key in the user's settings (zolte/zolte.conf in the user's
    // configuration folder); nothing when the user never chose one.
    static std::optional<int> RememberedPercent(const QString &key);
    static void RememberPercent(const QString &key, int percent);

    // The step on show.
    int Percent() const { return percent_; }
    // The step asked for last, which the window shows when its screen has room for it.
    int WantedPercent() const { return wanted_; }

    // Scales the window and its controls to the largest step at or below percent (other values
    // are taken to the step below) at which the window fits its screen. A window of fixed size
    // that was centred on its screen stays centred.
    void Apply(int percent);
    // Runs make, which adds controls to the window (a tab's page made after the first paint),
    // under the window's look at 100 %, records them and scales them to the step on show, as
    // if they had been there before it.
    void AddControls(const std::function<void()> &make);
    // Starts at the zoom remembered under settingsKey or at the fitting step, answers the zoom
    // keys and remembers the user's choices there. Each program has its own key, so that a
    // teacher's zoom on a shared account does not change the pupil's.
    void UseRememberedZoom(const QString &settingsKey);
    // Takes the zoom of leader now and at each of its changes.
    void Follow(WindowZoom *leader);

    // The user's choices: taken by the leading window, passed on to it by the others.
    void ZoomIn();
    void ZoomOut();
    void ResetZoom();

  signals:
    void Changed(int percent);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // A control as it is at 100 %.
    struct BaseLook {
        QPointer<QWidget> control; // null once the control is gone
        QRect geometry;
        QSize minimumSize;
        QSize maximumSize;
        std::optional<QFont> font; // only for a control whose font size was set on it
        QSize iconSize;            // empty for a control without icon
        bool placed;               // placed by the window, not by a layout
    };
    // A header's sections at 100 %, and the sizes that the last step gave them, so that a
    // section that the user or the program resized since is taken at its new size.
    struct HeaderLook {
        QPointer<QHeaderView> header;
        bool ownFont; // a font of its own, not its view's
        int defaultSection;
        std::vector<int> sections;
        std::vector<int> given;
    };

    // A splitter's panes at 100 %, kept as the header's sections are.
    struct SplitterLook {
        QPointer<QSplitter> splitter;
        QList<int> panes;
        QList<int> given;
    };

    void RecordControls();
    void RecordControl(QWidget *control);
    void ScaleControls(int percent);
    void ScaleControl(QWidget *control, const BaseLook &base, int percent) const;
    void ScaleHeaders(int percent);
    void ScaleHeader(HeaderLook &look, int percent) const;
    void ScaleSplitters(int percent);
    QRect AvailableArea() const;
    QMargins FrameMargins() const;
    // The window's smallest size at the step its controls are at.
    QSize SmallestWindowSize() const;
    bool FitsScreen(int percent) const;
    void ScaleWindow(int percent);
    // Where the window's centre was meant to stand.
    QPoint MeantCentre() const;
    // Places the window's frame inside the area, as near as it goes to centre.
    void PlaceInside(const QRect &area, const QPoint &centre);
    void Choose(int percent);
    void WatchScreen();
    bool HandleZoomKey(QObject *watched, QEvent *event);

    QWidget *window_;
    BaseLook windowBase_;
    // The window's size at 100 % for a window that may be resized, and the size that the last
    // step gave it; nothing for a window that takes its layout's size.
    std::optional<QSize> windowBaseSize_;
    QSize givenSize_;
    QHash<const QWidget *, BaseLook> controls_;
    QHash<const QHeaderView *, HeaderLook> headers_;
    QHash<const QSplitter *, SplitterLook> splitters_;
    // The step the splitters' panes were last given.
    int splitPercent_ = 100;
    int percent_ = 100;
    int wanted_ = 100;
    // The step the controls were last scaled to.
    int scaledPercent_ = 100;
    // Where the leading window remembers its zoom; empty for a window that follows another.
    QString settingsKey_;
    // The window's centre as the last step meant it, and the place that step gave the window.
    QPoint placedCentre_;
    QRect placedGeometry_;
    bool leading_ = false;
    bool watchingScreen_ = false;
    QPointer<WindowZoom> leader_;
    QMetaObject::Connection following_;
};

#endif
