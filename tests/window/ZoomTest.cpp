// The zoom of the windows: every control at its scaled place with its scaled font and icon, every
// label's text inside its label, the zoom keys, the choice remembered across a restart, and the
// About box and the help following the main window.
#include "WindowFixture.h"

#include "AboutBox.h"
#include "HelpWindow.h"
#include "MessageBoxes.h"
#include "ProblemFileDialog.h"
#include "ProgramFonts.h"
#include "SimulatedScreen.h"
#include "WindowLooks.h"
#include "WindowZoom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolTip>
#include <QTreeView>
#include <QWindow>

namespace {

using zolte::test::OnSimulatedScreen;

// The screens that the windows are tried on.
const QSize kLaptopScreen(1366, 768);
const QSize kFullHdScreen(1920, 1080);
// Large enough for the main window at 300 % (1683 x 1056), so on this screen the tests see the
// steps themselves and not the limit that a smaller screen sets.
const QSize kUhdScreen(3840, 2160);

// What a control looks like, to compare a zoomed window with the same window at 100 %.
struct Look {
    QRect geometry;
    int fontPixels;
    // Invalid for a control that is not a button, which tells the comparison to skip it.
    QSize iconSize;
};

// Copies the looks into values keyed by object name, so that they outlive the window they were
// taken from. Two controls with the same name would leave a single entry, the later one.
QMap<QString, Look> LooksOf(const QWidget &window) {
    QMap<QString, Look> looks;
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        // A control without a name cannot be matched between two windows, and names starting with
        // "qt_" belong to the inner parts of Qt's own widgets.
        if (control->objectName().isEmpty() || control->objectName().startsWith("qt_")) {
            continue;
        }
        const auto *button = qobject_cast<const QAbstractButton *>(control);
        looks.insert(control->objectName(), {control->geometry(), control->font().pixelSize(),
                                             button ? button->iconSize() : QSize()});
    }
    return looks;
}

// Every label shows the whole of its text.
void ExpectTextsFit(const QWidget &window) {
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->text().isEmpty()) {
            continue;
        }
        SCOPED_TRACE(label->objectName().toStdString());
        // The size hint of a wrapping label assumes a width of Qt's choosing, so the height is
        // asked for the width the label really has. For such a label only the height check can
        // fail.
        const QSize needed = label->wordWrap()
                                 ? QSize(label->width(), label->heightForWidth(label->width()))
                                 : label->sizeHint();
        EXPECT_LE(needed.width(), label->width());
        EXPECT_LE(needed.height(), label->height());
    }
}

struct StepCase {
    const char *name;
    int percent;
    // Written out in the table rather than computed with WindowZoom::Scaled, so that a change in
    // the rounding shows up.
    QSize windowSize;
};

// GoogleTest finds this function by the type of the parameter and prints the row's name in its
// messages instead of the raw bytes of the struct. It must stay in the same namespace as the
// struct.
void PrintTo(const StepCase &row, std::ostream *out) {
    *out << row.name;
}

// WindowTest is already a testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class ZoomStepTest : public WindowTest, public testing::WithParamInterface<StepCase> {
  protected:
    // Overwrites the settings file that SetUp wrote with zoom=100. The tests call it before Start,
    // so that the window opens at this step.
    void RememberZoom(int percent) const {
        WriteFile(QStringLiteral("config/zolte/zolte.conf"),
                  "[General]\nzoom=" + std::to_string(percent) + "\n");
    }
};

TEST_P(ZoomStepTest, EveryControlAtItsScaledPlace) {
    // When this returns false the body ends before its first check; the checks below count on the
    // screen asked for.
    if (!OnSimulatedScreen(kUhdScreen)) {
        return;
    }
    const StepCase &row = GetParam();
    WritePupil("prog", "lmoreau", "Marie-Charlotte", "Delacroix");
    // The reference look is taken at the 100 % that SetUp wrote, so this Start must come before
    // RememberZoom. The second Start destroys this window, but the map holds copies.
    const QMap<QString, Look> base = LooksOf(Start({"lmoreau"}));
    RememberZoom(row.percent);
    const MainWindow &form = Start({"lmoreau"});
    ASSERT_EQ(WindowZoom::Of(&form)->Percent(), row.percent);
    EXPECT_EQ(form.size(), row.windowSize);
    // Equal minimum and maximum sizes mean that the user cannot resize the window, at the new step
    // either.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());

    const QMap<QString, Look> zoomed = LooksOf(form);
    // Compared first, because the loop looks up each name in both maps: a control present in only
    // one window must stop the test here.
    ASSERT_EQ(zoomed.keys(), base.keys());
    for (const QString &name : base.keys()) {
        SCOPED_TRACE(name.toStdString());
        const Look &before = base[name];
        const Look &after = zoomed[name];
        const QWidget *control = FindControl<QWidget>(form, name.toLatin1().constData());
        // The width of a text does not grow in exact proportion to its font, so a control sized to
        // its text is compared with its own size hint. Only its top left corner is expected to
        // scale exactly.
        if (WindowZoom::IsSizedToText(control)) {
            // At its scaled place, with the size of its text.
            EXPECT_EQ(after.geometry.topLeft(),
                      WindowZoom::Scaled(before.geometry.topLeft(), row.percent));
            EXPECT_EQ(after.geometry.size(), control->sizeHint());
        } else {
            EXPECT_EQ(after.geometry, WindowZoom::Scaled(before.geometry, row.percent));
        }
        EXPECT_EQ(after.fontPixels, WindowZoom::Scaled(before.fontPixels, row.percent));
        // Only buttons have an icon size to compare.
        if (before.iconSize.isValid()) {
            EXPECT_EQ(after.iconSize, WindowZoom::Scaled(before.iconSize, row.percent));
        }
    }
    ExpectTextsFit(form);
}

// The decoration is drawn again at each step, at the size shown: sharp, and no larger.
TEST_P(ZoomStepTest, PictureDrawnAtItsShownSize) {
    if (!OnSimulatedScreen(kUhdScreen)) {
        return;
    }
    const StepCase &row = GetParam();
    RememberZoom(row.percent);
    MainWindow &form = Start();
    const QLabel *picture = Picture(form);
    // The pixmap must hold one pixel for each device pixel shown. At a device pixel ratio of 2, a
    // picture shown at 156 x 268 needs a pixmap of 312 x 536; one drawn at another size and
    // stretched by the label would fail.
    const auto expectDrawnAsShown = [picture](QSize shown) {
        EXPECT_EQ(picture->size(), shown);
        EXPECT_EQ(picture->pixmap().size(), shown * picture->devicePixelRatioF());
        EXPECT_EQ(picture->pixmap().deviceIndependentSize().toSize(), shown);
    };
    {
        SCOPED_TRACE("at the remembered step");
        expectDrawnAsShown(WindowZoom::Scaled(QRect(2, 2, 156, 268), row.percent).size());
    }
    // Goes down to 100 % from either remembered step, so the ZoomIn that follows leads to 125 % in
    // both runs, where the picture measures 195 x 335.
    WindowZoom::Of(&form)->ResetZoom();
    {
        SCOPED_TRACE("back at 100 %");
        expectDrawnAsShown(QSize(156, 268));
    }
    WindowZoom::Of(&form)->ZoomIn();
    {
        SCOPED_TRACE("one step up");
        expectDrawnAsShown(WindowZoom::Scaled(QRect(2, 2, 156, 268), 125).size());
    }
}

// The box and the help have no parent here and take their zoom through Follow alone. Being locals,
// they are destroyed before the main window they follow, which lives until TearDown.
TEST_P(ZoomStepTest, AboutBoxAndHelpFollow) {
    if (!OnSimulatedScreen(kUhdScreen)) {
        return;
    }
    const StepCase &row = GetParam();
    RememberZoom(row.percent);
    MainWindow &form = Start();
    AboutBox box;
    // Measured before Follow, while the box still has its unscaled layout.
    const QMap<QString, Look> base = LooksOf(box);
    WindowZoom::Of(&box)->Follow(WindowZoom::Of(&form));
    // From 298 x 224, the box becomes 447 x 336 at 150 % and 745 x 560 at 250 %.
    EXPECT_EQ(box.size(), WindowZoom::Scaled(QSize(298, 224), row.percent));
    EXPECT_EQ(OkButton(box)->geometry(),
              WindowZoom::Scaled(base["okButton"].geometry, row.percent));
    ExpectTextsFit(box);

    HelpWindow help;
    const QSize helpBase = help.size();
    WindowZoom::Of(&help)->Follow(WindowZoom::Of(&form));
    // Unlike the About box, the help window may be cut down to the available screen, so the
    // expected size is limited in the same way.
    EXPECT_EQ(help.size(), WindowZoom::Scaled(helpBase, row.percent)
                               .boundedTo(help.screen()->availableGeometry().size()));
    // This font is sized in points, which may be fractional, hence a tolerance instead of an exact
    // comparison.
    EXPECT_NEAR(help.Browser()->font().pointSizeF(),
                ProgramFonts::BaseFont().pointSizeF() * row.percent / 100.0, 0.01);

    // A later change of the main window's zoom reaches both.
    WindowZoom::Of(&form)->ResetZoom();
    EXPECT_EQ(box.size(), QSize(298, 224));
    EXPECT_EQ(WindowZoom::Of(&help)->Percent(), 100);
}

TEST_P(ZoomStepTest, ProblemFileDialogFollows) {
    if (!OnSimulatedScreen(kUhdScreen)) {
        return;
    }
    const StepCase &row = GetParam();
    // Built before Start, since a main window also scales the program's fonts and a dialog made
    // afterwards would no longer give the unscaled reference.
    const std::unique_ptr<QFileDialog> plain = MakeProblemFileDialog(nullptr);
    const QFont plainFont = plain->font();
    // Section 0 is the column of the file names, the first one in the list.
    const int plainColumn = plain->findChild<QHeaderView *>()->sectionSize(0);
    RememberZoom(row.percent);
    MainWindow &form = Start();
    const std::unique_ptr<QFileDialog> zoomed = MakeProblemFileDialog(&form);
    EXPECT_NEAR(zoomed->font().pointSizeF(), plainFont.pointSizeF() * row.percent / 100.0, 0.01);
    // Its columns are as wide as its texts.
    EXPECT_GE(zoomed->findChild<QHeaderView *>()->sectionSize(0),
              plainColumn * row.percent / 100 - 2);
    // At least as large as the zoom, its layout making room for the larger texts.
    const QSize scaled = WindowZoom::Scaled(plain->size(), row.percent);
    // A lower bound only: the layout may ask for more than the scaled size to hold the larger
    // texts.
    EXPECT_GE(zoomed->width(), scaled.width());
    EXPECT_GE(zoomed->height(), scaled.height());
    // The rectangle is placed at the origin, so this checks the size of the dialog against the
    // screen and not its position; the dialog has not been shown yet.
    EXPECT_TRUE(form.screen()->availableGeometry().contains(QRect(QPoint(), zoomed->size())));
    // The dialog's own controls take the larger texts.
    const auto *fileName = zoomed->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(fileName, nullptr);
    EXPECT_EQ(fileName->font().pointSizeF(), zoomed->font().pointSizeF());
}

// The expected sizes come from 561 x 352 with halves rounded up: 841.5 x 528 gives 842 x 528 at
// 150 %, and 1402.5 x 880 gives 1403 x 880 at 250 %.
INSTANTIATE_TEST_SUITE_P(Steps, ZoomStepTest,
                         testing::Values(StepCase{"Percent150", 150, QSize(842, 528)},
                                         StepCase{"Percent250", 250, QSize(1403, 880)}),
                         [](const testing::TestParamInfo<StepCase> &paramInfo) {
                             // Becomes the end of the test's name, as in
                             // Steps/ZoomStepTest.AboutBoxAndHelpFollow/Percent150. GoogleTest
                             // wants these names unique within a suite and made of letters, digits
                             // and underscores.
                             return paramInfo.param.name;
                         });

TEST_F(WindowTest, FirstStartFitsTheScreen) {
    // SetUp wrote zoom=100 into this file; without it the window has to choose its own step.
    ASSERT_TRUE(QFile::remove(Path("config/zolte/zolte.conf")));
    const MainWindow &form = Start();
    const QRect area = form.screen()->availableGeometry();
    EXPECT_EQ(WindowZoom::Of(&form)->Percent(),
              WindowZoom::FittingStep(QSize(561, 352), area.size()));
    EXPECT_LE(form.height(), area.height() * 0.6);
    // The centre may be off by a pixel in each direction, because halving an odd width or height
    // rounds.
    EXPECT_LE((form.geometry().center() - area.center()).manhattanLength(), 2);
    // Not remembered until the pupil chooses.
    EXPECT_FALSE(QFile::exists(Path("config/zolte/zolte.conf")));
}

TEST_F(WindowTest, ZoomKeysAndRestart) {
    if (!OnSimulatedScreen(kUhdScreen)) {
        return;
    }
    MainWindow &form = Start();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_EQ(WindowZoom::Of(&form)->Percent(), 100);
    // Kept to check that the window grows and shrinks around its centre instead of its top left
    // corner.
    const QPoint centre = form.geometry().center();

    // Two different keys, one step each: Ctrl++ goes from 100 to 125 % and Ctrl+= from 125 to 150
    // %. Ctrl+- then goes back to 125 %.
    QTest::keyClick(Sheet(form), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(Sheet(form), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(WindowZoom::Of(&form)->Percent(), 150);
    EXPECT_EQ(form.size(), QSize(842, 528));
    QTest::keyClick(Sheet(form), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(WindowZoom::Of(&form)->Percent(), 125);
    // Three resizes separate the two centres, and each may round by a pixel, so the limit is
    // looser than for a window placed once.
    EXPECT_LE((form.geometry().center() - centre).manhattanLength(), 4);
    // The keys were not typed into the sheet.
    EXPECT_TRUE(Sheet(form)->toPlainText().isEmpty());
    // Read while the window is still open: the choice must be written at the key press, not when
    // the window closes.
    EXPECT_NE(ReadFile("config/zolte/zolte.conf").find("zoom=125"), std::string::npos);
    // Never in the installation's settings file.
    EXPECT_FALSE(QFile::exists(Path("config/selmanto.ini")));

    // The old window must be gone before the new one starts, as in a real restart. Start alone
    // would build the second window while the first still existed.
    form_.reset();
    MainWindow &again = Start();
    EXPECT_EQ(WindowZoom::Of(&again)->Percent(), 125);
    EXPECT_EQ(again.size(), WindowZoom::Scaled(QSize(561, 352), 125));

    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&again));
    QTest::keyClick(Sheet(again), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(again.size(), QSize(561, 352));
    EXPECT_NE(ReadFile("config/zolte/zolte.conf").find("zoom=100"), std::string::npos);
}

TEST_F(WindowTest, ZoomStopsAtBothEnds) {
    if (!OnSimulatedScreen(kUhdScreen)) {
        return;
    }
    MainWindow &form = Start();
    WindowZoom &zoom = *WindowZoom::Of(&form);
    // A copy, needed because the zoom changes the shared tool tip font. A QFont gives -1 for
    // whichever of pixel and point size is not in use, so the sum below works for both kinds: a 9
    // point font counts 8, and 26 at 300 %, above the limit of 20.
    const QFont toolTip = QToolTip::font();
    // At 100 %, the lowest step, a further step down must change nothing.
    zoom.ZoomOut();
    EXPECT_EQ(zoom.Percent(), 100);
    // More presses than there are steps up to 300 %, so the last ones push against the upper end.
    for (int press = 0; press < 10; ++press) {
        zoom.ZoomIn();
    }
    EXPECT_EQ(zoom.Percent(), 300);
    EXPECT_EQ(form.size(), QSize(1683, 1056));
    // The tool tips grow with the main window.
    EXPECT_GT(QToolTip::font().pixelSize() + QToolTip::font().pointSizeF(),
              2.5 * (toolTip.pixelSize() + toolTip.pointSizeF()));
    zoom.ResetZoom();
    EXPECT_EQ(QToolTip::font(), toolTip);
}

TEST_F(WindowTest, UnknownRememberedZoomIsIgnored) {
    // 133 is not a zoom step. It is not rounded to the nearby 125: the window chooses its step
    // from the screen, as on a first start.
    WriteFile(QStringLiteral("config/zolte/zolte.conf"), "[General]\nzoom=133\n");
    const MainWindow &form = Start();
    EXPECT_EQ(WindowZoom::Of(&form)->Percent(),
              WindowZoom::FittingStep(QSize(561, 352), form.screen()->availableGeometry().size()));
}

// Qt's compound widgets keep placing their own parts; the controls inside a scroll area's content
// are scaled like the others.
TEST(WindowZoomTest, LeavesTheInnerPartsOfCompoundWidgets) {
    QWidget window;
    window.setFixedSize(300, 260);
    auto *area = new QScrollArea(&window);
    area->setGeometry(10, 10, 200, 100);
    auto *content = new QWidget;
    // The content is taller than the area that shows it, so the area has something to scroll.
    content->resize(200, 300);
    auto *inside = new QPushButton(QStringLiteral("Dedans"), content);
    inside->setGeometry(5, 5, 60, 20);
    // The area takes ownership of the content here and places it from now on; the button inside
    // keeps the position given relative to the content.
    area->setWidget(content);
    auto *table = new QTableWidget(3, 3, &window);
    table->setGeometry(10, 120, 200, 100);
    // Created once the children have their places, which are the 100 % layout that Apply scales.
    auto *zoom = new WindowZoom(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    zoom->Apply(200);
    // Lets the scroll area and the table handle their pending resize and layout events before
    // their geometry is read.
    QApplication::processEvents();
    EXPECT_EQ(window.size(), QSize(600, 520));
    EXPECT_EQ(area->geometry(), QRect(20, 20, 400, 200));
    EXPECT_EQ(inside->geometry(), QRect(10, 10, 120, 40));
    EXPECT_EQ(table->geometry(), QRect(20, 240, 400, 200));
    const QHeaderView *header = table->horizontalHeader();
    // The table puts its header right inside its own frame. Had the zoom scaled the header like an
    // ordinary control, it would not sit exactly one frame width from the top, nor start where the
    // row header ends.
    EXPECT_EQ(header->geometry().top(), table->frameWidth());
    EXPECT_EQ(header->geometry().left(), table->frameWidth() + table->verticalHeader()->width());
}

struct FitCase {
    const char *name;
    // The room the screen leaves to windows, which can be smaller than the screen itself: 1040 of
    // 1080 pixels in height with a panel.
    QSize available;
    int percent;
};

void PrintTo(const FitCase &row, std::ostream *out) {
    *out << row.name;
}

class FirstStartZoomTest : public testing::TestWithParam<FitCase> {};

TEST_P(FirstStartZoomTest, LargestStepInSixtyPercentOfTheHeight) {
    // Needs no window: FittingStep works from the window's size at 100 % and the available size
    // alone.
    EXPECT_EQ(WindowZoom::FittingStep(QSize(561, 352), GetParam().available), GetParam().percent);
}

// The height decides in most rows. On FullHd, 60 % of 1040 is 624: 175 % takes 616 and fits, 200 %
// would take 704. On Laptop the limit is 436.8, just under the 440 of 125 %. TooSmall has no room
// even for 100 %, which is the least given. NarrowAndTall is held by its width: 125 % takes about
// 701 of 720 pixels, 150 % about 842.
INSTANTIATE_TEST_SUITE_P(Screens, FirstStartZoomTest,
                         testing::Values(FitCase{"FullHd", QSize(1920, 1040), 175},
                                         FitCase{"FullHdNoPanel", QSize(1920, 1080), 175},
                                         FitCase{"Laptop", QSize(1366, 728), 100},
                                         FitCase{"Wxga", QSize(1280, 800), 125},
                                         FitCase{"Qhd", QSize(2560, 1400), 200},
                                         FitCase{"Uhd", QSize(3840, 2120), 300},
                                         FitCase{"TooSmall", QSize(640, 480), 100},
                                         FitCase{"NarrowAndTall", QSize(720, 2000), 125}),
                         [](const testing::TestParamInfo<FitCase> &paramInfo) {
                             return paramInfo.param.name;
                         });

// The main window and the windows it opens, each with its frame inside the screen.
void ExpectOnTheScreen(const QWidget &window) {
    SCOPED_TRACE(window.windowTitle().toStdString());
    // The available area leaves out panels, and the frame includes the title bar and borders. The
    // frame is known only once the window has been shown, so callers show it first.
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(area.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
}

struct ScreenCase {
    const char *name;
    QSize screen;
    int largestStep; // the largest step at which the main window, frame included, fits
};

void PrintTo(const ScreenCase &row, std::ostream *out) {
    *out << row.name;
}

class ScreenZoomTest : public WindowTest, public testing::WithParamInterface<ScreenCase> {
  protected:
    // Sends the key with Ctrl to the calculation sheet, a text control that could take the key for
    // itself, so the zoom has to catch it first.
    void PressOnSheet(const MainWindow &form, Qt::Key key, int times = 1) const {
        for (int press = 0; press < times; ++press) {
            QTest::keyClick(Sheet(form), key, Qt::ControlModifier);
        }
    }
};

TEST_P(ScreenZoomTest, EveryStepStaysOnTheScreenAndCtrlZeroGivesTheFirstLayoutBack) {
    const ScreenCase &row = GetParam();
    if (!OnSimulatedScreen(row.screen)) {
        return;
    }
    WritePupil("prog", "lmoreau", "Marie-Charlotte", "Delacroix");
    MainWindow &form = Start({"lmoreau"});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Recorded with the window on screen at 100 %, as the state that the reset at the end must
    // restore.
    const zolte::test::WindowLooks first = zolte::test::LooksOf(form);
    const QRect firstFrame = form.frameGeometry();
    WindowZoom &zoom = *WindowZoom::Of(&form);

    int previous = zoom.Percent();
    // At the largest step a press changes nothing, so the percentage may stay the same but must
    // not drop. The window is checked after each press, since any one step could push it over an
    // edge.
    for (int press = 0; press < 8; ++press) {
        PressOnSheet(form, Qt::Key_Plus);
        SCOPED_TRACE(zoom.Percent());
        EXPECT_GE(zoom.Percent(), previous);
        ExpectOnTheScreen(form);
        previous = zoom.Percent();
    }
    EXPECT_EQ(zoom.Percent(), row.largestStep);
    ExpectTextsFit(form);

    // The help and the About box fit at that step too.
    WriteFile(QStringLiteral("work/aide.hlp"), "<h1 id=\"Main_Index\">Aide</h1>");
    HelpWindow help(&form);
    // The help follows before it is opened, so that it is already at the main window's step when
    // it appears.
    WindowZoom::Of(&help)->Follow(&zoom);
    ASSERT_TRUE(help.OpenAtMainTopic(Path("work/aide.hlp")));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    ExpectOnTheScreen(help);
    AboutBox box(&form);
    WindowZoom::Of(&box)->Follow(&zoom);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    ExpectOnTheScreen(box);
    box.hide();
    help.hide();

    // Two steps down first, so that the reset starts from a step between the ends: 150 % on the
    // laptop screen, 200 % on the two others.
    PressOnSheet(form, Qt::Key_Minus, 2);
    ExpectOnTheScreen(form);
    PressOnSheet(form, Qt::Key_Agrave);
    EXPECT_EQ(zoom.Percent(), 100);
    // Exact, without the tolerance used elsewhere for the centre: the reset must give back the
    // first position too, with no drift from the rounding of the steps between.
    EXPECT_EQ(form.frameGeometry(), firstFrame);
    EXPECT_EQ(zolte::test::DifferencesBetween(first, zolte::test::LooksOf(form)).toStdString(), "");
}

// On the laptop screen 200 % takes 704 of the 768 pixels in height, while 250 % would take 880. On
// 1920 x 1080, 300 % takes 1056, which leaves 24 pixels for the frame.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenZoomTest,
                         testing::Values(ScreenCase{"Laptop1366x768", kLaptopScreen, 200},
                                         ScreenCase{"FullHd1920x1080", kFullHdScreen, 300},
                                         ScreenCase{"Uhd3840x2160", kUhdScreen, 300}),
                         [](const testing::TestParamInfo<ScreenCase> &paramInfo) {
                             return paramInfo.param.name;
                         });

struct DialogCase {
    const char *name;
    QSize screen;
    int percent;
};

void PrintTo(const DialogCase &row, std::ostream *out) {
    *out << row.name;
}

class OpenDialogZoomTest : public WindowTest, public testing::WithParamInterface<DialogCase> {};

TEST_P(OpenDialogZoomTest, FitsTheScreenWithEveryTextWhole) {
    const DialogCase &row = GetParam();
    if (!OnSimulatedScreen(row.screen)) {
        return;
    }
    WriteFile(QStringLiteral("config/zolte/zolte.conf"),
              "[General]\nzoom=" + std::to_string(row.percent) + "\n");
    // Writing this file creates its folder, so the list shows a folder with a long name beside the
    // problem files; both long names put the width of the first column to the test.
    WriteFile(QStringLiteral("work/classe de Mme Lefran\u00e7ois/lisez-moi.txt"), "");
    WriteFile(QStringLiteral("work/problemes-de-partage-et-de-monnaie.dat"), "#Partages\n12\nx\n");
    MainWindow &form = Start();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_EQ(WindowZoom::Of(&form)->Percent(), row.percent);
    const std::unique_ptr<QFileDialog> dialog = MakeProblemFileDialog(&form, Path("work"));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    // These are the object names that Qt gives the parts of its own file dialog; a native dialog
    // of the desktop would not have them.
    auto *list = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    ASSERT_NE(list, nullptr);
    // Qt reads the folder in the background, so the rows arrive some time after the dialog is
    // shown. The loop waits for two of them, at most 50 times 20 ms, or one second.
    for (int wait = 0; wait < 50 && list->model()->rowCount(list->rootIndex()) < 2; ++wait) {
        QTest::qWait(20);
    }
    ASSERT_GE(list->model()->rowCount(list->rootIndex()), 2);
    // A little more time for the columns to be laid out again once the rows are there.
    QTest::qWait(50);

    ExpectOnTheScreen(*dialog);
    // QTreeView makes sizeHintForColumn protected, while it is public in QAbstractItemView, so it
    // is called through a reference to the base class.
    const QAbstractItemView &view = *list;
    const QHeaderView &header = *list->header();
    for (int column = 0; column < header.count(); ++column) {
        SCOPED_TRACE(list->model()->headerData(column, Qt::Horizontal).toString().toStdString());
        // The column must hold both its title and its widest entry; a smaller width would cut a
        // text short.
        EXPECT_GE(header.sectionSize(column), header.sectionSizeHint(column));
        EXPECT_GE(header.sectionSize(column), view.sizeHintForColumn(column));
    }
    // The names take the room that the other columns leave.
    EXPECT_GE(header.length(), list->viewport()->width());
    const auto *places = dialog->findChild<QListView *>(QStringLiteral("sidebar"));
    ASSERT_NE(places, nullptr);
    // The list of places at the side must show its longest entry without scrolling sideways.
    EXPECT_GE(places->viewport()->width(), places->sizeHintForColumn(0));
}

INSTANTIATE_TEST_SUITE_P(Screens, OpenDialogZoomTest,
                         testing::Values(DialogCase{"Laptop100", kLaptopScreen, 100},
                                         DialogCase{"Laptop200", kLaptopScreen, 200},
                                         DialogCase{"FullHd300", kFullHdScreen, 300}),
                         [](const testing::TestParamInfo<DialogCase> &paramInfo) {
                             return paramInfo.param.name;
                         });

class MessageBoxZoomTest : public WindowTest, public testing::WithParamInterface<DialogCase> {};

// The icon at the zoom's size, and a line that fits the screen on one line.
TEST_P(MessageBoxZoomTest, IconAndOneLineFollowTheZoom) {
    const DialogCase &row = GetParam();
    if (!OnSimulatedScreen(row.screen)) {
        return;
    }
    WriteFile(QStringLiteral("config/zolte/zolte.conf"),
              "[General]\nzoom=" + std::to_string(row.percent) + "\n");
    MainWindow &form = Start();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_EQ(WindowZoom::Of(&form)->Percent(), row.percent);
    const std::unique_ptr<QMessageBox> box =
        MakeMessageBox(&form, QMessageBox::Information, QStringLiteral("Information"),
                       QStringLiteral("Ce n'est pas la réponse attendue !"));
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    // Lets the box finish its layout before its labels are measured.
    QApplication::processEvents();
    EXPECT_EQ(box->icon(), QMessageBox::Information);
    // The name Qt gives to the label that holds the icon of a message box; the text label is found
    // by its name in the same way.
    const auto *icon = box->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
    ASSERT_NE(icon, nullptr);
    // A box made directly with Qt, never shown, gives the icon's size before scaling.
    const QMessageBox plain(QMessageBox::Information, QStringLiteral("Information"), box->text());
    const auto *plainIcon = plain.findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
    ASSERT_NE(plainIcon, nullptr);
    EXPECT_EQ(
        icon->pixmap().deviceIndependentSize().toSize(),
        WindowZoom::Scaled(plainIcon->pixmap().deviceIndependentSize().toSize(), row.percent));
    const auto *text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(text, nullptr);
    // Wide enough for the whole text and lower than two lines: together these show that the
    // message was not wrapped.
    EXPECT_GE(text->width(), QFontMetrics(text->font()).horizontalAdvance(box->text()));
    EXPECT_LT(text->height(), 2 * QFontMetrics(text->font()).lineSpacing());
    ExpectOnTheScreen(*box);
}

INSTANTIATE_TEST_SUITE_P(Screens, MessageBoxZoomTest,
                         testing::Values(DialogCase{"Laptop200", kLaptopScreen, 200},
                                         DialogCase{"FullHd300", kFullHdScreen, 300}),
                         [](const testing::TestParamInfo<DialogCase> &paramInfo) {
                             return paramInfo.param.name;
                         });

struct RememberedCase {
    const char *name;
    QSize screen;
    // The step in the settings file, and below it the step the window really takes on this screen.
    int remembered;
    int shown;
};

void PrintTo(const RememberedCase &row, std::ostream *out) {
    *out << row.name;
}

class RememberedZoomTest : public WindowTest, public testing::WithParamInterface<RememberedCase> {};

TEST_P(RememberedZoomTest, FallsToTheLargestStepThatFitsAndStaysRemembered) {
    const RememberedCase &row = GetParam();
    if (!OnSimulatedScreen(row.screen)) {
        return;
    }
    WriteFile(QStringLiteral("config/zolte/zolte.conf"),
              "[General]\nzoom=" + std::to_string(row.remembered) + "\n");
    MainWindow &form = Start();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(WindowZoom::Of(&form)->Percent(), row.shown);
    // The window has the full size of the step shown, not the remembered size cut to the screen.
    EXPECT_EQ(form.size(), WindowZoom::Scaled(QSize(561, 352), row.shown));
    ExpectOnTheScreen(form);
    // On a larger screen tomorrow, the pupil's choice comes back.
    EXPECT_EQ(WindowZoom::RememberedPercent(QStringLiteral("zoom")), row.remembered);
    // A step that does not fit is not offered: Ctrl++ leaves the window as it is.
    QTest::keyClick(Sheet(form), Qt::Key_Plus, Qt::ControlModifier);
    // The remembered step is above the one shown, so this also checks that the key does not jump
    // to it.
    EXPECT_EQ(WindowZoom::Of(&form)->Percent(), row.shown);
}

// At 250 % the window would be 880 pixels high and at 300 % 1056, both more than the laptop's 768,
// so both fall to 200 %. The large screen shows 300 % as remembered.
INSTANTIATE_TEST_SUITE_P(Screens, RememberedZoomTest,
                         testing::Values(RememberedCase{"Laptop250", kLaptopScreen, 250, 200},
                                         RememberedCase{"Laptop300", kLaptopScreen, 300, 200},
                                         RememberedCase{"Uhd300", kUhdScreen, 300, 300}),
                         [](const testing::TestParamInfo<RememberedCase> &paramInfo) {
                             return paramInfo.param.name;
                         });

// A window dragged to another screen takes the largest step that fits there, up to the one asked.
TEST_F(WindowTest, AnotherScreenGivesItsOwnLargestStep) {
    if (!zolte::test::OnSimulatedScreens({kLaptopScreen, kUhdScreen})) {
        return;
    }
    WriteFile(QStringLiteral("config/zolte/zolte.conf"), "[General]\nzoom=300\n");
    MainWindow &form = Start();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    WindowZoom &zoom = *WindowZoom::Of(&form);
    // In the order in which the screens were asked for: the laptop first, where the window opens,
    // then the large one.
    const QList<QScreen *> screens = QGuiApplication::screens();
    EXPECT_EQ(zoom.Percent(), 200);
    // Up to 300 % on the large screen, then back to 200 % on the laptop: the limit is worked out
    // again at each move, from the step asked for and not from the step last shown.
    for (const auto &[screen, step] : {std::pair{screens[1], 300}, {screens[0], 200}}) {
        SCOPED_TRACE(step);
        // Stands in for dragging the window. The native window handle exists only once the window
        // has been shown.
        form.windowHandle()->setScreen(screen);
        QApplication::processEvents();
        EXPECT_EQ(form.screen(), screen);
        EXPECT_EQ(zoom.Percent(), step);
        ExpectOnTheScreen(form);
    }
    // The steps taken because of the screen are not saved; only the pupil's own choice is.
    EXPECT_EQ(WindowZoom::RememberedPercent(QStringLiteral("zoom")), 300);
}

struct KeyCase {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    ZoomKeyAction action;
};

void PrintTo(const KeyCase &row, std::ostream *out) {
    *out << row.name;
}

class ZoomKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(ZoomKeyTest, EveryLayoutHasItsKeys) {
    const KeyCase &row = GetParam();
    // The event is built directly, without a window, so the table can cover keys and modifiers
    // that the keyboard layout in use might not produce.
    const QKeyEvent event(QEvent::KeyPress, row.key, row.modifiers);
    EXPECT_EQ(ZoomKeyActionOf(event), row.action);
}

constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// Ctrl is required and Alt rules the key out, while Shift and the keypad make no difference. What
// counts is the key the layout produces, so one physical key may come in under several rows.
INSTANTIATE_TEST_SUITE_P(
    Keys, ZoomKeyTest,
    testing::Values(
        KeyCase{"CtrlPlus", Qt::Key_Plus, kCtrl, ZoomKeyAction::In},
        // Ctrl+Shift+= gives + on most layouts.
        KeyCase{"CtrlShiftEqualsGivesPlus", Qt::Key_Plus, kCtrlShift, ZoomKeyAction::In},
        KeyCase{"CtrlEqual", Qt::Key_Equal, kCtrl, ZoomKeyAction::In},
        KeyCase{"CtrlShiftEqual", Qt::Key_Equal, kCtrlShift, ZoomKeyAction::In},
        KeyCase{"KeypadPlus", Qt::Key_Plus, kCtrl | Qt::KeypadModifier, ZoomKeyAction::In},
        KeyCase{"CtrlMinus", Qt::Key_Minus, kCtrl, ZoomKeyAction::Out},
        KeyCase{"Ctrl0", Qt::Key_0, kCtrl, ZoomKeyAction::Reset},
        // The AZERTY key of 0: à without Shift, 0 with it.
        KeyCase{"CtrlAGrave", Qt::Key_Agrave, kCtrl, ZoomKeyAction::Reset},
        KeyCase{"CtrlShiftAGraveGives0", Qt::Key_0, kCtrlShift, ZoomKeyAction::Reset},
        KeyCase{"CtrlShiftAGrave", Qt::Key_Agrave, kCtrlShift, ZoomKeyAction::Reset},
        KeyCase{"PlusAlone", Qt::Key_Plus, Qt::NoModifier, ZoomKeyAction::None},
        KeyCase{"AltPlus", Qt::Key_Plus, Qt::AltModifier, ZoomKeyAction::None},
        // AltGr is Ctrl+Alt on some desktops: AltGr+à types @.
        KeyCase{"AltGrAGrave", Qt::Key_Agrave, kCtrl | Qt::AltModifier, ZoomKeyAction::None},
        KeyCase{"Ctrl1", Qt::Key_1, kCtrl, ZoomKeyAction::None}),
    [](const testing::TestParamInfo<KeyCase> &paramInfo) { return paramInfo.param.name; });

TEST_F(WindowTest, FrenchKeysAndTheHelpWindowZoom) {
    MainWindow &form = Start();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    WindowZoom &zoom = *WindowZoom::Of(&form);
    QTest::keyClick(Sheet(form), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(zoom.Percent(), 125);
    QTest::keyClick(Sheet(form), Qt::Key_Agrave, Qt::ControlModifier);
    EXPECT_EQ(zoom.Percent(), 100);
    // Sent to the answer box this time, with Shift held: the keys must work wherever the focus is,
    // and in a single-line box as well as in the sheet.
    QTest::keyClick(AnswerEdit(form), Qt::Key_Plus, kCtrlShift);
    EXPECT_EQ(zoom.Percent(), 125);
    QTest::keyClick(AnswerEdit(form), Qt::Key_0, kCtrlShift);
    EXPECT_EQ(zoom.Percent(), 100);
    // Neither key was typed.
    EXPECT_TRUE(Sheet(form)->toPlainText().isEmpty());
    EXPECT_TRUE(AnswerEdit(form)->text().isEmpty());

    // The help window passes its zoom keys on to the main window, which it follows.
    WriteFile(QStringLiteral("work/aide.hlp"), "<h1 id=\"Main_Index\">Aide</h1>");
    HelpWindow help(&form);
    WindowZoom::Of(&help)->Follow(&zoom);
    ASSERT_TRUE(help.OpenAtMainTopic(Path("work/aide.hlp")));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    // The key goes round: the help hands it to the main window, whose zoom changes and is then
    // followed by the help. Both are checked, so a help window that zoomed only itself would fail.
    QTest::keyClick(help.Browser(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(zoom.Percent(), 125);
    EXPECT_EQ(WindowZoom::Of(&help)->Percent(), 125);
    QTest::keyClick(help.Browser(), Qt::Key_Agrave, Qt::ControlModifier);
    EXPECT_EQ(zoom.Percent(), 100);
    EXPECT_NE(ReadFile("config/zolte/zolte.conf").find("zoom=100"), std::string::npos);
}

// Qt's own windows take the program's fonts, which the zoom scales.
TEST_F(WindowTest, QtsOwnWindowsFollowTheZoom) {
    if (!OnSimulatedScreen(kUhdScreen)) {
        return;
    }
    // Copies taken before Start, because the main window changes the fonts of the whole program
    // and these are the only record of the unscaled ones.
    const QFont plain = QApplication::font();
    const QFont plainToolTip = QToolTip::font();
    WriteFile(QStringLiteral("config/zolte/zolte.conf"), "[General]\nzoom=200\n");
    MainWindow &form = Start();
    ASSERT_EQ(WindowZoom::Of(&form)->Percent(), 200);
    const auto expectDoubled = [&plain](const QFont &font) {
        EXPECT_NEAR(font.pointSizeF(), 2 * plain.pointSizeF(), 0.01);
    };
    {
        SCOPED_TRACE("a box of Qt's: Fichier introuvable");
        // The box is a local whose parent is the main window. Its block must end before form_ is
        // reset, or the window would delete a child that lives on the stack.
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Exercices ZOLTE"),
                        QStringLiteral("Fichier introuvable"), QMessageBox::Ok, &form);
        expectDoubled(box.font());
        expectDoubled(box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->font());
    }
    {
        SCOPED_TRACE("the answer box's context menu");
        // The caller owns the menu that Qt creates here, hence the unique_ptr.
        const std::unique_ptr<QMenu> menu(AnswerEdit(form)->createStandardContextMenu());
        expectDoubled(menu->font());
    }
    {
        SCOPED_TRACE("the open dialog's completion list");
        const std::unique_ptr<QFileDialog> dialog = MakeProblemFileDialog(&form);
        const auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(fileName, nullptr);
        ASSERT_NE(fileName->completer(), nullptr);
        // The completion list is a popup window of its own, so its font is checked separately from
        // that of the dialog.
        expectDoubled(fileName->completer()->popup()->font());
    }
    EXPECT_NEAR(QToolTip::font().pointSizeF(), 2 * plainToolTip.pointSizeF(), 0.01);
    // Destroyed here rather than in TearDown, so that the fonts can be compared after the window
    // is gone. Without their return, the next window in the same process would start from doubled
    // fonts.
    form_.reset();
    // The program's fonts go back with the window.
    EXPECT_EQ(QApplication::font(), plain);
}

} // namespace
