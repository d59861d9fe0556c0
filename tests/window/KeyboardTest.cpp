// The keys of the main window: F1 anywhere, Enter in the answer box only, the accelerators of
// the labels and the shortcuts of the buttons, which leave every editing key alone.
#include "WindowFixture.h"

#include "CalculationSheet.h"
#include "WindowZoom.h"

#include <QKeyEvent>

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <ostream>

namespace {

// Presses keys in the window's controls and looks at what changed, either in the window and its
// exercise series or in the calls counted by services_. Two tables drive the parameterized tests:
// one picks the control that receives F1, the other pairs a key with a function that checks its
// effect. The functions take the window as an argument, because the tables are built before any
// test has called Start(). The last test presses nothing and compares the window's keys with the
// platform's editing keys.
struct FocusCase {
    const char *name;
    std::function<QWidget *(const MainWindow &)> control;
};

// GoogleTest finds this overload by the type of its argument and uses it in failure messages;
// without it the row would be printed as raw bytes.
void PrintTo(const FocusCase &row, std::ostream *out) {
    *out << row.name;
}

// WindowTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test base.
class HelpKeyTest : public WindowTest, public testing::WithParamInterface<FocusCase> {};

TEST_P(HelpKeyTest, F1OpensHelpAndIsConsumed) {
    MainWindow &form = Start();
    QWidget *control = GetParam().control(form);
    // Typing first shows that the control does accept keys, and leaves a text that F1 could
    // damage.
    QTest::keyClicks(control, QStringLiteral("12"));
    QTest::keyClick(control, Qt::Key_F1);
    EXPECT_EQ(services_.helps, 1);
    // Only the control of this row was typed into and the other stays empty, so the two texts
    // joined give "12" for either row.
    EXPECT_EQ(AnswerEdit(form)->text() + Sheet(form)->toPlainText(), QStringLiteral("12"));
    EXPECT_TRUE(services_.informations.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Controls, HelpKeyTest,
    testing::Values(
        FocusCase{"AnswerBox", [](const MainWindow &f) -> QWidget * { return AnswerEdit(f); }},
        FocusCase{"CalculationSheet", [](const MainWindow &f) -> QWidget * { return Sheet(f); }}),
    [](const testing::TestParamInfo<FocusCase> &paramInfo) { return paramInfo.param.name; });

TEST_F(WindowTest, EnterInSheetDoesNotJudge) {
    MainWindow &form = Start();
    // With the right answer waiting in the box, an Enter that was judged by mistake would show a
    // message or move the gauge.
    AnswerEdit(form)->setText(ExpectedAnswer());
    QTest::keyClicks(Sheet(form), QStringLiteral("6 * 7 ="));
    QTest::keyClick(Sheet(form), Qt::Key_Return);
    EXPECT_TRUE(services_.informations.isEmpty());
    EXPECT_EQ(form.Series().GaugeValue(), 0);
    EXPECT_EQ(AnswerEdit(form)->text(), ExpectedAnswer());
}

TEST_F(WindowTest, EnterInAnswerBoxJudges) {
    MainWindow &form = Start();
    // An empty answer and a wrong one, in this order, which is also the order of the messages
    // expected below.
    Answer(QString());
    Answer(QStringLiteral("999"));
    EXPECT_EQ(services_.informations,
              (QStringList{QStringLiteral("Il faut donner une réponse !"),
                           QStringLiteral("Ce n'est pas la réponse attendue !")}));
    // Two messages but a single beep, so the two cases are not announced alike.
    EXPECT_EQ(services_.beeps, 1);
    // A series starts at 33 points here, and the two answers together cost 4, leaving 29.
    EXPECT_EQ(form.Series().Points(), 33 - 4);
    // The wrong answer stays in the box, where the pupil can correct it.
    EXPECT_EQ(AnswerEdit(form)->text(), QStringLiteral("999"));
}

TEST_F(WindowTest, ReponseButtonOnlyMovesFocus) {
    MainWindow &form = Start();
    // The right answer is put in so that a click that judged it would be noticed in the messages,
    // the position or the points.
    AnswerEdit(form)->setText(ExpectedAnswer());
    const int16_t position = form.Series().CurrentPos();
    AnswerButton(form)->click();
    // The window's own focusWidget() is asked, not the application's, so the test does not need
    // the window to be shown and active.
    EXPECT_EQ(form.focusWidget(), AnswerEdit(form));
    EXPECT_TRUE(services_.informations.isEmpty());
    EXPECT_EQ(form.Series().CurrentPos(), position);
    EXPECT_EQ(form.Series().Points(), 33);
    // The other focus button, from the answer box back to the sheet.
    CalculateButton(form)->click();
    EXPECT_EQ(form.focusWidget(), Sheet(form));
}

struct ShortcutCase {
    const char *name;
    // Key and modifiers in one value; the test takes them apart again to send the key press.
    QKeyCombination key;
    bool movesToOtherExercise; // which empties the answer box
    // Checks the effect of the key pressed with the focus in the sheet.
    std::function<void(const MainWindow &, const RecordingServices &, int16_t startPos)> effect;
};

void PrintTo(const ShortcutCase &row, std::ostream *out) {
    *out << row.name;
}

class ShortcutTest : public WindowTest, public testing::WithParamInterface<ShortcutCase> {};

// Each row starts with known text in both boxes and the focus in the sheet, sends one key, lets
// the row check its effect, then checks that neither box was edited by the key.
TEST_P(ShortcutTest, ReachesItsButtonFromSheet) {
    const ShortcutCase &row = GetParam();
    MainWindow &form = Start();
    form.show();
    // Qt delivers shortcuts and reports an application focus widget only for an active window, so
    // being visible is not enough.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    AnswerEdit(form)->setText(QStringLiteral("abc"));
    QTest::keyClicks(Sheet(form), QStringLiteral("2+3"));
    // Read before the key is pressed, since the rows for the page keys compare the new position
    // with it.
    const int16_t startPos = form.Series().CurrentPos();

    // The test sets no focus itself: the sheet must already have it, and the key goes to the
    // widget that really holds the focus.
    QWidget *focused = QApplication::focusWidget();
    ASSERT_EQ(focused, Sheet(form));
    QTest::keyClick(focused, row.key.key(), row.key.keyboardModifiers());

    row.effect(form, services_, startPos);
    // The key was not taken as an edit of either box.
    EXPECT_EQ(AnswerEdit(form)->text(),
              row.movesToOtherExercise ? QString() : QStringLiteral("abc"));
    EXPECT_EQ(Sheet(form)->toPlainText(), QStringLiteral("2+3"));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ShortcutTest,
    testing::Values(ShortcutCase{"AltR", Qt::ALT | Qt::Key_R, false,
                                 [](const MainWindow &f, const RecordingServices &, int16_t) {
                                     EXPECT_EQ(f.focusWidget(), AnswerEdit(f));
                                 }},
                    ShortcutCase{"CtrlPageDown", Qt::CTRL | Qt::Key_PageDown, true,
                                 [](const MainWindow &f, const RecordingServices &, int16_t start) {
                                     // The series holds three exercises and wraps round: from
                                     // position 2 the next is (2 + 1) % 3 = 0.
                                     EXPECT_EQ(f.Series().CurrentPos(), (start + 1) % 3);
                                 }},
                    ShortcutCase{"CtrlPageUp", Qt::CTRL | Qt::Key_PageUp, true,
                                 [](const MainWindow &f, const RecordingServices &, int16_t start) {
                                     // One step back is written as two steps forward: from 0 this
                                     // gives 2, whereas (0 - 1) % 3 would be -1 in C++.
                                     EXPECT_EQ(f.Series().CurrentPos(), (start + 2) % 3);
                                 }},
                    ShortcutCase{"CtrlO", Qt::CTRL | Qt::Key_O, false,
                                 [](const MainWindow &, const RecordingServices &s, int16_t) {
                                     EXPECT_EQ(s.dialogs, 1);
                                 }},
                    ShortcutCase{"F1", QKeyCombination(Qt::Key_F1), false,
                                 [](const MainWindow &, const RecordingServices &s, int16_t) {
                                     EXPECT_EQ(s.helps, 1);
                                 }},
                    ShortcutCase{"CtrlI", Qt::CTRL | Qt::Key_I, false,
                                 [](const MainWindow &, const RecordingServices &s, int16_t) {
                                     EXPECT_EQ(s.abouts, 1);
                                 }},
                    ShortcutCase{"CtrlQ", Qt::CTRL | Qt::Key_Q, false,
                                 [](const MainWindow &f, const RecordingServices &, int16_t) {
                                     // Quitting hides the window and lets go of the exercise set,
                                     // but the window object still exists, so the test can read
                                     // both boxes afterwards.
                                     EXPECT_FALSE(f.isVisible());
                                     EXPECT_FALSE(f.Series().HasExerciseSet());
                                 }}),
    [](const testing::TestParamInfo<ShortcutCase> &paramInfo) { return paramInfo.param.name; });

// Kept out of the table above, whose rows start in the sheet: there Alt+F would have no move to
// show.
TEST_F(WindowTest, AltFMovesFocusToSheet) {
    MainWindow &form = Start();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The focus has to start away from the sheet for the move to be seen.
    AnswerEdit(form)->setFocus();
    QTest::keyClick(AnswerEdit(form), Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Sheet(form));
    // The letter of the accelerator must not be typed into the box that had the focus.
    EXPECT_TRUE(AnswerEdit(form)->text().isEmpty());
}

TEST_F(WindowTest, NoShortcutTakesAnEditingKey) {
    const MainWindow &form = Start();
    // Standard keys, not fixed combinations: keyBindings below turns each into the key sequences
    // of the platform the test runs on.
    const QList<QKeySequence::StandardKey> editingKeys = {QKeySequence::Copy,
                                                          QKeySequence::Cut,
                                                          QKeySequence::Paste,
                                                          QKeySequence::Undo,
                                                          QKeySequence::Redo,
                                                          QKeySequence::SelectAll,
                                                          QKeySequence::Delete,
                                                          QKeySequence::Backspace,
                                                          QKeySequence::DeleteStartOfWord,
                                                          QKeySequence::DeleteEndOfWord,
                                                          QKeySequence::DeleteEndOfLine,
                                                          QKeySequence::DeleteCompleteLine,
                                                          QKeySequence::InsertParagraphSeparator,
                                                          QKeySequence::InsertLineSeparator,
                                                          QKeySequence::MoveToNextChar,
                                                          QKeySequence::MoveToPreviousChar,
                                                          QKeySequence::MoveToNextWord,
                                                          QKeySequence::MoveToPreviousWord,
                                                          QKeySequence::MoveToNextLine,
                                                          QKeySequence::MoveToPreviousLine,
                                                          QKeySequence::MoveToNextPage,
                                                          QKeySequence::MoveToPreviousPage,
                                                          QKeySequence::MoveToStartOfLine,
                                                          QKeySequence::MoveToEndOfLine,
                                                          QKeySequence::MoveToStartOfBlock,
                                                          QKeySequence::MoveToEndOfBlock,
                                                          QKeySequence::MoveToStartOfDocument,
                                                          QKeySequence::MoveToEndOfDocument,
                                                          QKeySequence::SelectNextChar,
                                                          QKeySequence::SelectPreviousChar,
                                                          QKeySequence::SelectNextWord,
                                                          QKeySequence::SelectPreviousWord,
                                                          QKeySequence::SelectNextLine,
                                                          QKeySequence::SelectPreviousLine,
                                                          QKeySequence::SelectNextPage,
                                                          QKeySequence::SelectPreviousPage,
                                                          QKeySequence::SelectStartOfLine,
                                                          QKeySequence::SelectEndOfLine,
                                                          QKeySequence::SelectStartOfBlock,
                                                          QKeySequence::SelectEndOfBlock,
                                                          QKeySequence::SelectStartOfDocument,
                                                          QKeySequence::SelectEndOfDocument,
                                                          QKeySequence::Deselect};
    // These three are listed by hand because the window has no QShortcut object for them; the
    // search below adds the rest.
    QList<QKeySequence> shortcuts = {QKeySequence(Qt::Key_F1), QKeySequence(Qt::ALT | Qt::Key_R),
                                     QKeySequence(Qt::ALT | Qt::Key_F)};
    // findChildren also looks inside nested controls, so a shortcut owned by a button or a frame
    // is found too. The count checked after the loop makes a new shortcut fail here until it is
    // taken into account.
    for (const QShortcut *shortcut : form.findChildren<QShortcut *>()) {
        shortcuts << shortcut->key();
    }
    // The buttons' six.
    ASSERT_EQ(shortcuts.size(), 3 + 6);
    // The zoom's keys, which the zoom takes before the controls.
    for (const QKeyCombination zoomKey :
         {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal, Qt::CTRL | Qt::Key_Minus,
          Qt::CTRL | Qt::Key_0, Qt::CTRL | Qt::Key_Agrave, Qt::CTRL | Qt::SHIFT | Qt::Key_0,
          Qt::CTRL | Qt::SHIFT | Qt::Key_Plus, Qt::CTRL | Qt::SHIFT | Qt::Key_Equal}) {
        // The event is only built and handed to ZoomKeyActionOf, never sent, so no zoom takes
        // place.
        const QKeyEvent press(QEvent::KeyPress, zoomKey.key(), zoomKey.keyboardModifiers());
        // Proves that the combination is a zoom key at all; an outdated entry in the list would
        // otherwise be compared for nothing.
        ASSERT_NE(ZoomKeyActionOf(press), ZoomKeyAction::None);
        shortcuts << QKeySequence(zoomKey);
    }
    for (const QKeySequence &shortcut : shortcuts) {
        SCOPED_TRACE(shortcut.toString().toStdString());
        for (const QKeySequence::StandardKey key : editingKeys) {
            // One standard key may have several bindings, and none of them may equal the shortcut.
            // Where the platform binds nothing, the list is empty and the check passes.
            EXPECT_FALSE(QKeySequence::keyBindings(key).contains(shortcut));
        }
    }
}

} // namespace
