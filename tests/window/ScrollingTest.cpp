// Nothing hidden: a long statement wraps and scrolls to its last line, the calculation sheet
// shows that earlier lines went out of sight, and a message box is as wide as its title.
#include "WindowFixture.h"

#include "MessageBoxes.h"
#include "SimulatedScreen.h"
#include "StatementArea.h"
#include "WindowZoom.h"

#include <QApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <ostream>

namespace {

// Checks that text too big for its place can still be reached. Statements of various lengths are
// written to a problem file and shown, and their scroll bars, wrapping and last line are examined,
// at the normal size and through the zoom steps. The calculation sheet is filled by keyboard until
// its first lines leave the view. Message boxes are built on their own, without the window, and
// their width is compared with that of their title.
struct StatementCase {
    const char *name;
    std::string statement; // its lines separated by '\n'
    bool scrolls;
};

void PrintTo(const StatementCase &row, std::ostream *out) {
    *out << row.name;
}

// No line break follows the last line, so the text has exactly count lines: Lines(2) is "Ligne
// 1.\nLigne 2.".
std::string Lines(int count) {
    std::string text;
    for (int line = 1; line <= count; ++line) {
        text += (line > 1 ? "\n" : "") + std::string("Ligne ") + std::to_string(line) + ".";
    }
    return text;
}

// Repeats a sentence of 33 characters seven times, to 231, then keeps 199 and adds "!". The line
// has exactly 200 characters and an ending found nowhere else in it.
std::string LongLine() {
    std::string text;
    while (text.size() < 200) {
        text += "Les enfants comptent les billes. ";
    }
    return text.substr(0, 199) + "!";
}

class StatementScrollTest : public WindowTest, public testing::WithParamInterface<StatementCase> {};

TEST_P(StatementScrollTest, LastLineReachable) {
    const StatementCase &row = GetParam();
    WriteProblemFile("work/exocalc.dat", {{"Lecture", "1", row.statement}});
    MainWindow &form = Start();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QPlainTextEdit *view = StatementView(form);
    EXPECT_TRUE(view->isReadOnly());
    EXPECT_EQ(view->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    EXPECT_EQ(view->verticalScrollBar()->isVisible(), row.scrolls);
    // Every line wraps inside the area.
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        // The row with 250 letters and no blank passes only if the view may also break inside a
        // word.
        EXPECT_LE(block.layout()->boundingRect().width(), view->viewport()->width());
    }

    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    QTextCursor end(view->document());
    end.movePosition(QTextCursor::End);
    // cursorRect is in viewport coordinates, so after scrolling to the maximum the end of the text
    // must lie inside the viewport's own rectangle.
    const QRect last = view->cursorRect(end);
    EXPECT_TRUE(view->viewport()->rect().contains(last)) << row.name;
    // Five characters are enough to know the last line: for twelve lines they are "e 12.".
    EXPECT_TRUE(view->toPlainText().endsWith(QString::fromStdString(row.statement).right(5)));
}

// The first two rows stand on either side of the limit: kStatementAreaLines lines must fit without
// a scroll bar, and one more must bring it up. Both follow the constant if it changes.
INSTANTIATE_TEST_SUITE_P(
    Statements, StatementScrollTest,
    testing::Values(
        StatementCase{"AsManyLinesAsTheAreaShows", Lines(zolte::kStatementAreaLines), false},
        StatementCase{"OneLineMore", Lines(zolte::kStatementAreaLines + 1), true},
        StatementCase{"TwelveLines", Lines(12), true},
        StatementCase{"LineOf200Characters", LongLine(), false},
        StatementCase{"LinesAndALineOf200Characters", Lines(5) + "\n" + LongLine(), true},
        StatementCase{"WordOf250Characters", std::string(250, 'm'), true}),
    [](const testing::TestParamInfo<StatementCase> &paramInfo) { return paramInfo.param.name; });

TEST_F(WindowTest, StatementAreaShowsItsLinesAtEveryStep) {
    // A screen with room for every step.
    if (!zolte::test::OnSimulatedScreen(QSize(3840, 2160))) {
        return;
    }
    WriteProblemFile("work/exocalc.dat", {{"Lecture", "1", Lines(zolte::kStatementAreaLines)}});
    MainWindow &form = Start();
    form.show();
    for (const int step : WindowZoom::kSteps) {
        SCOPED_TRACE(step);
        WindowZoom::Of(&form)->Apply(step);
        QApplication::processEvents();
        // If the zoom had stayed at another step, the check below would say nothing about this
        // one.
        ASSERT_EQ(WindowZoom::Of(&form)->Percent(), step);
        EXPECT_FALSE(StatementView(form)->verticalScrollBar()->isVisible());
    }
}

TEST_F(WindowTest, SheetShowsThatLinesWentUp) {
    MainWindow &form = Start();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    CalculationSheet *sheet = Sheet(form);
    EXPECT_FALSE(sheet->verticalScrollBar()->isVisible());
    // Types "1+1=" to "12+1=", enough lines to overflow the sheet. Each result differs, so a line
    // can be recognised by its text.
    for (int line = 1; line <= 12; ++line) {
        QTest::keyClicks(sheet, QStringLiteral("%1+1=").arg(line));
        QTest::keyClick(sheet, Qt::Key_Return);
    }
    // The scroll bar follows the document's layout once the events are handled.
    QApplication::processEvents();
    EXPECT_TRUE(sheet->verticalScrollBar()->isVisible());
    EXPECT_FALSE(sheet->horizontalScrollBar()->isVisible());
    // The last result stays in sight, and the first can be scrolled back to.
    const QTextCursor lastResult(sheet->document()->findBlockByNumber(11));
    ASSERT_EQ(lastResult.block().text(), QStringLiteral("12+1=13"));
    EXPECT_TRUE(sheet->viewport()->rect().contains(sheet->cursorRect(lastResult)));
    // The first line must still be in the document: it is scrolled out of sight, not deleted.
    EXPECT_TRUE(sheet->toPlainText().startsWith(QStringLiteral("1+1=2\n")));
    // Above 0 means that the sheet really scrolled down, not just that its bar appeared.
    EXPECT_GT(sheet->verticalScrollBar()->value(), 0);
}

struct BoxCase {
    const char *name;
    QString title;
    QString text;
};

void PrintTo(const BoxCase &row, std::ostream *out) {
    *out << row.name;
}

class MessageBoxWidthTest : public testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxWidthTest, WideEnoughForItsTitle) {
    const BoxCase &row = GetParam();
    const std::unique_ptr<QMessageBox> box =
        MakeMessageBox(nullptr, QMessageBox::Information, row.title, row.text);
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    EXPECT_EQ(box->windowTitle(), row.title);
    EXPECT_EQ(box->text(), row.text);
    // At least, not equal, because the text may ask for more room. In "LongTitle" the text is only
    // "OK", so there the title has to set the width.
    EXPECT_GE(box->width(), TitleWidth(*box));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxWidthTest,
    testing::Values(BoxCase{"ShortAnswer", QStringLiteral("Information"),
                            QStringLiteral("Bonne réponse.")},
                    BoxCase{"LongTitle", QStringLiteral("Information sur la série en cours"),
                            QStringLiteral("OK")},
                    BoxCase{"LongText", QStringLiteral("Information"),
                            QStringLiteral("Fichier de données absent ou non valide.\n"
                                           "/home/eleve/Documents/problemes/fractions.dat")}),
    [](const testing::TestParamInfo<BoxCase> &paramInfo) { return paramInfo.param.name; });

} // namespace
