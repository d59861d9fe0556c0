// The zoom of the windows: every control at its scaled place with its scaled font and icon, every
// label's text inside its label, the zoom keys, the choice remembered across a restart, and the
// About box and the help following the main window.
#include "WindowFixture.h"

#include "AboutBox.h"
#include "HelpWindow.h"
#include "ProblemFileDialog.h"
#include "WindowZoom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolTip>

namespace {

// What a control looks like, to compare a zoomed window with the same window at 100 %.
struct Look {
    QRect geometry;
    int fontPixels;
    QSize iconSize;
};

QMap<QString, Look> LooksOf(const QWidget &window) {
    QMap<QString, Look> looks;
    for (const QWidget *control : window.findChildren<QWidget *>()) {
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
    QSize windowSize;
};

void PrintTo(const StepCase &row, std::ostream *out) {
    *out << row.name;
}

class ZoomStepTest : public WindowTest, public testing::WithParamInterface<StepCase> {
  protected:
    void RememberZoom(int percent) const {
        WriteFile(QStringLiteral("config/zolte/zolte.conf"),
                  "[General]\nzoom=" + std::to_string(percent) + "\n");
    }
};

TEST_P(ZoomStepTest, EveryControlAtItsScaledPlace) {
    const StepCase &row = GetParam();
    WritePupil("prog", "lmoreau", "Marie-Charlotte", "Delacroix");
    const QMap<QString, Look> base = LooksOf(Start({"lmoreau"}));
    RememberZoom(row.percent);
    const MainWindow &form = Start({"lmoreau"});
    ASSERT_EQ(WindowZoom::Of(&form)->Percent(), row.percent);
    EXPECT_EQ(form.size(), row.windowSize);
    EXPECT_EQ(form.minimumSize(), form.maximumSize());

    const QMap<QString, Look> zoomed = LooksOf(form);
    ASSERT_EQ(zoomed.keys(), base.keys());
    for (const QString &name : base.keys()) {
        SCOPED_TRACE(name.toStdString());
        const Look &before = base[name];
        const Look &after = zoomed[name];
        const QWidget *control = FindControl<QWidget>(form, name.toLatin1().constData());
        if (WindowZoom::IsSizedToText(control)) {
            // At its scaled place, with the size of its text.
            EXPECT_EQ(after.geometry.topLeft(),
                      WindowZoom::Scaled(before.geometry.topLeft(), row.percent));
            EXPECT_EQ(after.geometry.size(), control->sizeHint());
        } else {
            EXPECT_EQ(after.geometry, WindowZoom::Scaled(before.geometry, row.percent));
        }
        EXPECT_EQ(after.fontPixels, WindowZoom::Scaled(before.fontPixels, row.percent));
        if (before.iconSize.isValid()) {
            EXPECT_EQ(after.iconSize, WindowZoom::Scaled(before.iconSize, row.percent));
        }
    }
    ExpectTextsFit(form);
}

TEST_P(ZoomStepTest, AboutBoxAndHelpFollow) {
    const StepCase &row = GetParam();
    RememberZoom(row.percent);
    MainWindow &form = Start();
    AboutBox box;
    const QMap<QString, Look> base = LooksOf(box);
    WindowZoom::Of(&box)->Follow(WindowZoom::Of(&form));
    EXPECT_EQ(box.size(), WindowZoom::Scaled(QSize(298, 224), row.percent));
    EXPECT_EQ(OkButton(box)->geometry(),
              WindowZoom::Scaled(base["okButton"].geometry, row.percent));
    ExpectTextsFit(box);

    HelpWindow help;
    const QSize helpBase = help.size();
    const int textBase = help.Browser()->fontInfo().pixelSize();
    WindowZoom::Of(&help)->Follow(WindowZoom::Of(&form));
    EXPECT_EQ(help.size(), WindowZoom::Scaled(helpBase, row.percent)
                               .boundedTo(help.screen()->availableGeometry().size()));
    EXPECT_GT(help.Browser()->fontInfo().pixelSize(), textBase);

    // A later change of the main window's zoom reaches both.
    WindowZoom::Of(&form)->ResetZoom();
    EXPECT_EQ(box.size(), QSize(298, 224));
    EXPECT_EQ(WindowZoom::Of(&help)->Percent(), 100);
}

TEST_P(ZoomStepTest, ProblemFileDialogFollows) {
    const StepCase &row = GetParam();
    RememberZoom(row.percent);
    MainWindow &form = Start();
    const std::unique_ptr<QFileDialog> plain = MakeProblemFileDialog(nullptr);
    const std::unique_ptr<QFileDialog> zoomed = MakeProblemFileDialog(&form);
    EXPECT_NEAR(zoomed->font().pointSizeF(), plain->font().pointSizeF() * row.percent / 100.0,
                0.01);
    const QSize expected = WindowZoom::Scaled(plain->size(), row.percent)
                               .boundedTo(form.screen()->availableGeometry().size());
    EXPECT_EQ(zoomed->size(), expected);
    // The dialog's own controls take the larger texts.
    const auto *fileName = zoomed->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(fileName, nullptr);
    EXPECT_EQ(fileName->font().pointSizeF(), zoomed->font().pointSizeF());
}

INSTANTIATE_TEST_SUITE_P(Steps, ZoomStepTest,
                         testing::Values(StepCase{"Percent150", 150, QSize(842, 528)},
                                         StepCase{"Percent250", 250, QSize(1403, 880)}),
                         [](const testing::TestParamInfo<StepCase> &paramInfo) {
                             return paramInfo.param.name;
                         });

TEST_F(WindowTest, FirstStartFitsTheScreen) {
    ASSERT_TRUE(QFile::remove(Path("config/zolte/zolte.conf")));
    const MainWindow &form = Start();
    const QRect area = form.screen()->availableGeometry();
    EXPECT_EQ(WindowZoom::Of(&form)->Percent(),
              WindowZoom::FittingStep(QSize(561, 352), area.size()));
    EXPECT_LE(form.height(), area.height() * 0.6);
    EXPECT_LE((form.geometry().center() - area.center()).manhattanLength(), 2);
    // Not remembered until the pupil chooses.
    EXPECT_FALSE(QFile::exists(Path("config/zolte/zolte.conf")));
}

TEST_F(WindowTest, ZoomKeysAndRestart) {
    MainWindow &form = Start();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_EQ(WindowZoom::Of(&form)->Percent(), 100);
    const QPoint centre = form.geometry().center();

    QTest::keyClick(Sheet(form), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(Sheet(form), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(WindowZoom::Of(&form)->Percent(), 150);
    EXPECT_EQ(form.size(), QSize(842, 528));
    QTest::keyClick(Sheet(form), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(WindowZoom::Of(&form)->Percent(), 125);
    EXPECT_LE((form.geometry().center() - centre).manhattanLength(), 4);
    // The keys were not typed into the sheet.
    EXPECT_TRUE(Sheet(form)->toPlainText().isEmpty());
    EXPECT_NE(ReadFile("config/zolte/zolte.conf").find("zoom=125"), std::string::npos);
    // Never in the installation's settings file.
    EXPECT_FALSE(QFile::exists(Path("config/selmanto.ini")));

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
    MainWindow &form = Start();
    WindowZoom &zoom = *WindowZoom::Of(&form);
    const QFont toolTip = QToolTip::font();
    zoom.ZoomOut();
    EXPECT_EQ(zoom.Percent(), 100);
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
    content->resize(200, 300);
    auto *inside = new QPushButton(QStringLiteral("Dedans"), content);
    inside->setGeometry(5, 5, 60, 20);
    area->setWidget(content);
    auto *table = new QTableWidget(3, 3, &window);
    table->setGeometry(10, 120, 200, 100);
    auto *zoom = new WindowZoom(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    zoom->Apply(200);
    QApplication::processEvents();
    EXPECT_EQ(window.size(), QSize(600, 520));
    EXPECT_EQ(area->geometry(), QRect(20, 20, 400, 200));
    EXPECT_EQ(inside->geometry(), QRect(10, 10, 120, 40));
    EXPECT_EQ(table->geometry(), QRect(20, 240, 400, 200));
    const QHeaderView *header = table->horizontalHeader();
    EXPECT_EQ(header->geometry().top(), table->frameWidth());
    EXPECT_EQ(header->geometry().left(), table->frameWidth() + table->verticalHeader()->width());
}

struct FitCase {
    const char *name;
    QSize available;
    int percent;
};

void PrintTo(const FitCase &row, std::ostream *out) {
    *out << row.name;
}

class FirstStartZoomTest : public testing::TestWithParam<FitCase> {};

TEST_P(FirstStartZoomTest, LargestStepInSixtyPercentOfTheHeight) {
    EXPECT_EQ(WindowZoom::FittingStep(QSize(561, 352), GetParam().available), GetParam().percent);
}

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

} // namespace
