// The zoom of a window: every control's place, size, font and icon scaled together, in steps
// from 100 % to 300 %, so that the layout keeps its proportions at every step.
//
// A WindowZoom is a child of the window it scales. It records each control's base look (at
// 100 %) the first time it sees the control, so that a control added to the window is scaled
// like the others without code of its own; it skips the windows that the window owns (boxes,
// dialogs) and the inner parts of Qt's compound widgets, which their owners lay out. A control
// sized to its text is marked with MarkSizedToText and resized to its text at each step.
//
// The leading window of a program calls UseRememberedZoom: the zoom then starts at the pupil's
// last choice (or, at the first start, at the largest step that fits the screen), answers
// Ctrl++, Ctrl+- and Ctrl+0, and remembers each choice in the user's settings. The program's
// other windows follow it (Follow).
#ifndef ZOLTE_WINDOWZOOM_H
#define ZOLTE_WINDOWZOOM_H

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <array>
#include <optional>

class QWidget;

class WindowZoom : public QObject {
    Q_OBJECT

  public:
    // The steps, in percent.
    static constexpr std::array<int, 7> kSteps = {100, 125, 150, 175, 200, 250, 300};
    // The share of the screen's available height that the window may take at the first start.
    static constexpr double kFirstStartHeightShare = 0.6;

    // Records the window's controls at 100 %; the window must hold them already.
    explicit WindowZoom(QWidget *window);
    // The leading window's zoom gives the tool tips their font back.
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

    int Percent() const { return percent_; }

    // Scales the window and its controls to percent (a step; other values are taken to the
    // nearest step below). A window of fixed size that was centred on its screen stays centred.
    void Apply(int percent);
    // Starts at the zoom remembered under settingsKey or at the fitting step, answers the zoom
    // keys and remembers the user's choices there. Each program has its own key, so that a
    // teacher's zoom on a shared account does not change the pupil's.
    void UseRememberedZoom(const QString &settingsKey);
    // Takes the zoom of leader now and at each of its changes.
    void Follow(WindowZoom *leader);

    void ZoomIn();
    void ZoomOut();
    void ResetZoom();

  signals:
    void Changed(int percent);

  private:
    // A control as it is at 100 %.
    struct BaseLook {
        QPointer<QWidget> control; // null once the control is gone
        QRect geometry;
        QSize minimumSize;
        QSize maximumSize;
        QFont font;
        QSize iconSize; // empty for a control without icon
        bool placed;    // placed by the window, not by a layout
    };

    void RecordControls();
    void RecordControl(QWidget *control);
    void ScaleControl(QWidget *control, const BaseLook &base, int percent) const;
    void ScaleWindow(int percent);
    void Choose(int percent);

    QWidget *window_;
    BaseLook windowBase_;
    QHash<const QWidget *, BaseLook> controls_;
    int percent_ = 100;
    // Where the leading window remembers its zoom; empty for a window that follows another.
    QString settingsKey_;
    // The window's centre as the last step meant it, and the place that step gave the window.
    QPoint placedCentre_;
    QRect placedGeometry_;
    // The tool tips' font at 100 %, for the leading window's zoom only.
    std::optional<QFont> toolTipBase_;
    QPointer<WindowZoom> leader_;
    QMetaObject::Connection following_;
};

#endif
