// The controls of the main window and of the About box: places, sizes, kinds, texts, looks and
// the names that a screen reader announces.
#include "WindowFixture.h"

#include "AboutBox.h"
#include "CalculationSheet.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

// Compares the finished main window and About box with tables of expected places, hints and
// settings. Controls are found by object name or through the fixture's accessors, then read
// without being changed. The tables for the main window run on a window opened by Start(), while
// the About box is built directly, since it needs no exercises or pupil. Coordinates are relative
// to the parent control, so moving a control to another parent changes what its row means. The
// last test is the only one here that presses a key.
struct PlaceCase {
    const char *name;   // the control's object name
    const char *parent; // the object name of its parent; nullptr: the window itself
    QRect geometry;     // an empty size: sized to the text
};

void PrintTo(const PlaceCase &row, std::ostream *out) {
    *out << row.name;
}

class MainWindowPlaceTest : public WindowTest, public testing::WithParamInterface<PlaceCase> {};

TEST_P(MainWindowPlaceTest, PositionAndSize) {
    const PlaceCase &row = GetParam();
    const MainWindow &form = Start();
    const QWidget *control = FindControl<QWidget>(form, row.name);
    // A null parent name stands for the window itself, so the comparison below works the same for
    // nested and direct children.
    const QWidget *parent = row.parent == nullptr ? &form : FindControl<QWidget>(form, row.parent);
    // The parent is checked first because the geometry is relative to it: (8, 8) for answerButton
    // counts from the corner of toolBar.
    EXPECT_EQ(control->parentWidget(), parent);
    // QSize::isEmpty is true when width or height is zero or less. For themeLabel, QRect(8, 48, 0,
    // 0), only the position is fixed and the size must be the hint, since the width of a text
    // depends on the font.
    if (row.geometry.size().isEmpty()) {
        EXPECT_EQ(control->pos(), row.geometry.topLeft());
        EXPECT_EQ(control->size(), control->sizeHint());
    } else {
        EXPECT_EQ(control->geometry(), row.geometry);
    }
}

// The numbers depend on each other. Buttons of a group stand 24 apart but are 25 wide, so
// neighbours share one pixel column: the first ends at 8 + 25 = 33 and the second starts at 32.
// pupilLabel, scoreGauge and pictureFrame all end at 553, as in 392 + 161, which leaves 8 to the
// window's edge of 561. The sheet and the picture frame both end at 345, as in 256 + 89 and 72 +
// 273.
INSTANTIATE_TEST_SUITE_P(
    Controls, MainWindowPlaceTest,
    testing::Values(PlaceCase{"toolBar", nullptr, QRect(0, 0, 561, 41)},
                    PlaceCase{"answerButton", "toolBar", QRect(8, 8, 25, 25)},
                    PlaceCase{"calculateButton", "toolBar", QRect(32, 8, 25, 25)},
                    PlaceCase{"readButton", "toolBar", QRect(56, 8, 25, 25)},
                    PlaceCase{"previousButton", "toolBar", QRect(96, 8, 25, 25)},
                    PlaceCase{"nextButton", "toolBar", QRect(120, 8, 25, 25)},
                    PlaceCase{"openButton", "toolBar", QRect(160, 8, 25, 25)},
                    PlaceCase{"helpButton", "toolBar", QRect(200, 8, 25, 25)},
                    PlaceCase{"aboutButton", "toolBar", QRect(224, 8, 25, 25)},
                    PlaceCase{"quitButton", "toolBar", QRect(264, 8, 25, 25)},
                    PlaceCase{"pupilLabel", "toolBar", QRect(304, 8, 249, 25)},
                    PlaceCase{"themeLabel", nullptr, QRect(8, 48, 0, 0)},
                    PlaceCase{"positionLabel", nullptr, QRect(208, 48, 0, 0)},
                    PlaceCase{"scoreGauge", nullptr, QRect(392, 48, 161, 17)},
                    PlaceCase{"statementView", nullptr, QRect(8, 72, 377, 121)},
                    PlaceCase{"answerLabel", nullptr, QRect(8, 204, 0, 0)},
                    PlaceCase{"answerEdit", nullptr, QRect(96, 200, 289, 24)},
                    PlaceCase{"sheetLabel", nullptr, QRect(8, 232, 0, 0)},
                    PlaceCase{"sheet", nullptr, QRect(8, 256, 377, 89)},
                    PlaceCase{"pictureFrame", nullptr, QRect(392, 72, 161, 273)},
                    PlaceCase{"picture", "pictureFrame", QRect(2, 2, 156, 268)}),
    [](const testing::TestParamInfo<PlaceCase> &paramInfo) { return paramInfo.param.name; });

TEST_F(WindowTest, WindowHasFixedDialogFrame) {
    const MainWindow &form = Start();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("ZOLTE"));
    EXPECT_EQ(form.size(), QSize(561, 352));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    // The mask keeps only the window type; the hint bits in the same value would make a direct
    // comparison fail.
    EXPECT_EQ(form.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(0, 128, 255));
    EXPECT_EQ(form.palette().color(QPalette::WindowText), QColor(Qt::white));
    // A size in pixels, not points, keeps the text in step with the fixed pixel places above
    // whatever the screen's resolution.
    EXPECT_EQ(form.font().pixelSize(), 13);
}

// The hint and the key are stored apart because the test puts them together in different ways for
// the tool tip, the accessible name and the description.
struct ButtonCase {
    const char *name;
    const char *button; // the button's object name
    QString hint;
    QString key;
};

void PrintTo(const ButtonCase &row, std::ostream *out) {
    *out << row.name;
}

class ToolButtonTest : public WindowTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(ToolButtonTest, KnownByItsHint) {
    const ButtonCase &row = GetParam();
    const MainWindow &form = Start();
    const QToolButton *button = FindControl<QToolButton>(form, row.button);
    // For the first row this gives "Répondre (Alt+R)".
    EXPECT_EQ(button->toolTip(), row.hint + QStringLiteral(" (") + row.key + QLatin1Char(')'));
    EXPECT_EQ(button->accessibleName(), row.hint);
    // The help test splits this description at " : " to get the key, so the separator must stay as
    // it is.
    EXPECT_EQ(button->accessibleDescription(), QStringLiteral("Raccourci : ") + row.key);
    // The button shows an icon only, so a screen reader depends on the accessible name checked
    // above.
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_FALSE(button->icon().isNull());
    // An icon made from a file name is not null even if the file cannot be read; only drawing it
    // shows that there is a picture.
    EXPECT_FALSE(button->icon().pixmap(19, 19).toImage().isNull());
    // A click must not take the focus itself, or the pupil would lose the place in the answer box
    // or the sheet.
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
}

// One row for each of the nine buttons in the place table; a new button needs a row in both.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ToolButtonTest,
    testing::Values(
        ButtonCase{"Reponse", "answerButton", QStringLiteral("Répondre"), QStringLiteral("Alt+R")},
        ButtonCase{"Calc", "calculateButton", QStringLiteral("Calculer"), QStringLiteral("Alt+F")},
        ButtonCase{"Read", "readButton", QStringLiteral("Lire l'énoncé"), QStringLiteral("Ctrl+L")},
        ButtonCase{"Prev", "previousButton", QStringLiteral("Exercice précédent"),
                   QStringLiteral("Ctrl+Page précédente")},
        ButtonCase{"Next", "nextButton", QStringLiteral("Exercice suivant"),
                   QStringLiteral("Ctrl+Page suivante")},
        ButtonCase{"Open", "openButton", QStringLiteral("Autre exercice"),
                   QStringLiteral("Ctrl+O")},
        ButtonCase{"Help", "helpButton", QStringLiteral("Aide"), QStringLiteral("F1")},
        ButtonCase{"About", "aboutButton", QStringLiteral("A propos..."), QStringLiteral("Ctrl+I")},
        ButtonCase{"Quit", "quitButton", QStringLiteral("Quitter"), QStringLiteral("Ctrl+Q")}),
    [](const testing::TestParamInfo<ButtonCase> &paramInfo) { return paramInfo.param.name; });

TEST_F(WindowTest, ControlsHaveTheirSettings) {
    const MainWindow &form = Start();

    EXPECT_EQ(PupilLabel(form)->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    // A QLabel guesses the format by default, so a pupil's name that looks like markup would be
    // shown formatted.
    EXPECT_EQ(PupilLabel(form)->textFormat(), Qt::PlainText);
    EXPECT_EQ(PupilLabel(form)->font().pixelSize(), 16);
    EXPECT_FALSE(PupilLabel(form)->autoFillBackground());

    EXPECT_EQ(ScoreGauge(form)->minimum(), 0);
    EXPECT_EQ(ScoreGauge(form)->maximum(), 100);
    // The text before any answer has been judged.
    EXPECT_EQ(ScoreGauge(form)->text(), QStringLiteral("0%"));
    EXPECT_EQ(ScoreGauge(form)->orientation(), Qt::Horizontal);
    EXPECT_EQ(ScoreGauge(form)->palette().color(QPalette::Highlight), QColor(0, 0, 255));

    EXPECT_TRUE(StatementView(form)->isReadOnly());
    // The statement can be read but never holds the focus, so typing cannot end up there.
    EXPECT_EQ(StatementView(form)->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(StatementView(form)->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(StatementView(form)->font().pixelSize(), 13);
    // The colour is asked for the disabled state, where Qt would normally grey the text; the
    // statement has to stay black.
    EXPECT_EQ(StatementView(form)->palette().color(QPalette::Disabled, QPalette::Text),
              QColor(Qt::black));

    // The limit applies to text set by the program as well as to typing, so a longer expected
    // answer could not be entered.
    EXPECT_EQ(AnswerEdit(form)->maxLength(), 20);
    EXPECT_TRUE(AnswerEdit(form)->font().bold());
    EXPECT_EQ(AnswerEdit(form)->font().pixelSize(), 13);
    EXPECT_EQ(AnswerEdit(form)->palette().color(QPalette::Text), QColor(Qt::black));

    // The ampersand marks the accelerator letter: R here gives Alt+R.
    EXPECT_EQ(AnswerLabel(form)->text(), QStringLiteral("&Réponse :"));
    // The accelerator moves the focus to the buddy; without one, Alt+R would have nowhere to go.
    EXPECT_EQ(AnswerLabel(form)->buddy(), AnswerEdit(form));
    EXPECT_EQ(SheetLabel(form)->text(), QStringLiteral("&Feuille de calcul :"));
    EXPECT_EQ(SheetLabel(form)->buddy(), Sheet(form));
    EXPECT_EQ(Sheet(form)->font().pixelSize(), 13);

    EXPECT_EQ(ToolBar(form)->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(PictureFrame(form)->frameShadow(), QFrame::Sunken);
    // Drawn at the size it is shown at.
    EXPECT_EQ(Picture(form)->pixmap().deviceIndependentSize().toSize(), QSize(156, 268));
    EXPECT_TRUE(Picture(form)->hasScaledContents());
}

TEST_F(WindowTest, EveryControlHasAccessibleName) {
    // The pupil's file must exist before Start() is given the pupil's id. The byte E9 is "é" in
    // Windows-1252, and the literal is cut after it because a following "a" would be read as
    // another hexadecimal digit.
    WritePupil("prog", "lmoreau",
               "L\xE9"
               "a",
               "Moreau");
    const MainWindow &form = Start({"lmoreau"});
    // These controls have an exact name. The first two match the visible labels without the
    // ampersand, and the third carries the pupil's name, so it changes with the pupil.
    const std::vector<std::pair<QWidget *, QString>> expected = {
        {AnswerEdit(form), QStringLiteral("Réponse :")},
        {Sheet(form), QStringLiteral("Feuille de calcul :")},
        {PupilLabel(form), QStringLiteral("Élève : Léa Moreau")},
        {StatementView(form), QStringLiteral("Enoncé")},
        {ScoreGauge(form), QStringLiteral("Score")}};
    for (const auto &[control, name] : expected) {
        SCOPED_TRACE(name.toStdString());
        // The name is read through the accessibility interface, as a screen reader gets it, which
        // also covers names that Qt works out from a label.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name), name);
    }
    // These must only have some name, whatever it is. The casts give the list a single element
    // type, which the loop needs.
    for (QWidget *control :
         {static_cast<QWidget *>(ToolBar(form)), static_cast<QWidget *>(PictureFrame(form)),
          static_cast<QWidget *>(Picture(form)), static_cast<QWidget *>(ThemeLabel(form)),
          static_cast<QWidget *>(PositionLabel(form)), static_cast<QWidget *>(AnswerLabel(form)),
          static_cast<QWidget *>(SheetLabel(form))}) {
        // No expected text identifies the control here, so a failure reports its class.
        SCOPED_TRACE(control->metaObject()->className());
        EXPECT_FALSE(
            QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty());
    }
}

struct AboutPlaceCase {
    const char *name; // the control's object name
    QRect geometry;   // an empty size: sized to the text
};

void PrintTo(const AboutPlaceCase &row, std::ostream *out) {
    *out << row.name;
}

class AboutBoxPlaceTest : public testing::TestWithParam<AboutPlaceCase> {};

TEST_P(AboutBoxPlaceTest, PositionAndSize) {
    const AboutPlaceCase &row = GetParam();
    // The box is never shown: its places must already be set when the constructor returns.
    const AboutBox box;
    const QWidget *control = FindControl<QWidget>(box, row.name);
    // The same rule as for the main window: no size in the row means the size hint of the text.
    if (row.geometry.size().isEmpty()) {
        EXPECT_EQ(control->pos(), row.geometry.topLeft());
        EXPECT_EQ(control->size(), control->sizeHint());
    } else {
        EXPECT_EQ(control->geometry(), row.geometry);
    }
}

// The rows give no parent, so their numbers count from whichever control holds each one. The
// product name stands in the frame, which is itself at (8, 8), so its (119, 16) is (127, 24) in
// the box. The buttons start at 186, below the frame's lower edge at 8 + 161 = 169.
INSTANTIATE_TEST_SUITE_P(Controls, AboutBoxPlaceTest,
                         testing::Values(AboutPlaceCase{"frame", QRect(8, 8, 281, 161)},
                                         AboutPlaceCase{"programIcon", QRect(24, 16, 32, 32)},
                                         AboutPlaceCase{"productName", QRect(119, 16, 0, 0)},
                                         AboutPlaceCase{"version", QRect(112, 40, 0, 0)},
                                         AboutPlaceCase{"audience", QRect(40, 80, 0, 0)},
                                         AboutPlaceCase{"okButton", QRect(111, 186, 77, 27)},
                                         AboutPlaceCase{"voiceButton", QRect(204, 186, 77, 27)}),
                         [](const testing::TestParamInfo<AboutPlaceCase> &paramInfo) {
                             return paramInfo.param.name;
                         });

TEST(AboutBoxTest, TextsFontsAndFocus) {
    AboutBox box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("A propos"));
    EXPECT_EQ(box.size(), QSize(298, 224));
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_EQ(ProductName(box)->text(), QStringLiteral("ZOLTE"));
    EXPECT_EQ(VersionLabel(box)->text(), QStringLiteral("Version 1.0"));
    EXPECT_EQ(Comments(box)->text(), QStringLiteral("Exercices de calcul."));
    // The comments label is left out of this loop because it is not bold; its own checks follow.
    for (const QLabel *label : {ProductName(box), VersionLabel(box), Audience(box)}) {
        EXPECT_TRUE(label->font().bold()) << label->text().toStdString();
        EXPECT_EQ(label->font().pixelSize(), 11);
        // The places of these labels in the table above hold only while the frame is their parent.
        EXPECT_EQ(label->parentWidget(), AboutFrame(box));
    }
    EXPECT_FALSE(Comments(box)->font().bold());
    EXPECT_TRUE(Comments(box)->wordWrap());
    // Only the position and width are fixed. The text wraps within 95 pixels and the height
    // follows from it, which a table row, with a full size or none, could not express.
    EXPECT_EQ(Comments(box)->pos(), QPoint(72, 104));
    EXPECT_EQ(Comments(box)->width(), 95);
    // A bit test, not equality, so the vertical alignment is left open.
    EXPECT_TRUE(Comments(box)->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(ProgramIcon(box)->hasScaledContents());
    EXPECT_FALSE(ProgramIcon(box)->pixmap().isNull());
    EXPECT_TRUE(OkButton(box)->font().bold());
    // Being the default button lets Enter close the box, and having the focus lets Space do so.
    EXPECT_TRUE(OkButton(box)->isDefault());
    EXPECT_EQ(box.focusWidget(), OkButton(box));
}

TEST(AboutBoxTest, OkButtonClosesBox) {
    AboutBox box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // Space presses the focused button itself, without going through the dialog's handling of
    // Enter.
    QTest::keyClick(OkButton(box), Qt::Key_Space);
    EXPECT_FALSE(box.isVisible());
    // Closing the box in another way would give Rejected, so this shows that it was the button
    // that closed it.
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

} // namespace
