// The desktop's own boxes, closed by a click as the pupil would close them, and where the focus
// is once they are gone.
#include "WindowFixture.h"

#include "CalculationSheet.h"
#include "DesktopServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Runs show, which opens a modal box, and clicks the box's only button once it is up.
ShownBox CloseNextBox(const std::function<void()> &show) {
    ShownBox seen;
    // Queued before show is called, because show blocks until the box is closed. The box's own
    // event loop then runs this callback.
    QTimer::singleShot(0, [&seen] {
        // The box may not be up when the timer fires, so this keeps events running until a modal
        // message box appears.
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()),
                                 5000);
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Everything is copied before the click, since the box may be destroyed once it closes.
        seen = {box->windowTitle(), box->text(), box->icon(), {}};
        for (QAbstractButton *button : box->buttons()) {
            seen.buttons << button->text();
        }
        box->buttons().constFirst()->click();
    });
    show();
    return seen;
}

TEST(DesktopServicesTest, InformationBoxHasOneOkButton) {
    // The braces matter: with QString() in their place the line would declare a function.
    DesktopServices services(QString{});
    const ShownBox box = CloseNextBox([&] {
        services.ShowInformation(nullptr,
                                 QStringLiteral("Exercice réussi.\nTu marques 80 points."));
    });
    EXPECT_EQ(box.title, QStringLiteral("Information"));
    EXPECT_EQ(box.text, QStringLiteral("Exercice réussi.\nTu marques 80 points."));
    EXPECT_EQ(box.icon, QMessageBox::Information);
    // Comparing the whole list checks the number of buttons together with the label.
    EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
}

TEST(DesktopServicesTest, ErrorReportIsCritical) {
    DesktopServices services(QString{});
    const ShownBox box = CloseNextBox([&] {
        services.ReportError(nullptr,
                             QStringLiteral("Erreur d'entrée-sortie sur le fichier a.sco"));
    });
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.text, QStringLiteral("Erreur d'entrée-sortie sur le fichier a.sco"));
    EXPECT_EQ(box.buttons.size(), 1);
}

TEST(DesktopServicesTest, MissingHelpFileIsSaid) {
    // The folder does not exist either. The message is expected to give the bare file name,
    // without the path.
    DesktopServices services(QStringLiteral("/nonexistent/ZOLTE.HLP"));
    const ShownBox box = CloseNextBox([&] { services.ShowHelp(nullptr); });
    EXPECT_EQ(box.text, QStringLiteral("Le fichier d'aide ZOLTE.HLP est introuvable."));
}

class DesktopWindowTest : public WindowTest {
  protected:
    // Given to Start so that real modal boxes open. They take the activation away from the window,
    // and the focus tests below depend on that.
    DesktopServices desktop_{QString{}};
};

TEST_F(DesktopWindowTest, FocusStaysInAnswerBoxAfterWrongAnswer) {
    MainWindow &form = Start({}, &desktop_);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_EQ(QApplication::focusWidget(), Sheet(form));
    // The shortcut goes to the sheet, which has the focus at this point, as when a pupil leaves it
    // for the answer box. The next test sets the focus directly instead.
    QTest::keyClick(Sheet(form), Qt::Key_R, Qt::AltModifier);
    QTest::keyClicks(AnswerEdit(form), QStringLiteral("999"));

    // The Return key opens the box from within keyClick, which therefore comes back only after the
    // box is closed; CloseNextBox has to be waiting beforehand.
    const ShownBox box = CloseNextBox([&] { QTest::keyClick(AnswerEdit(form), Qt::Key_Return); });

    EXPECT_EQ(box.text, QStringLiteral("Ce n'est pas la réponse attendue !"));
    // The desktop gives the activation back to the window once the box is gone.
    form.activateWindow();
    // focusWidget returns null while no window of the program is active, so the activation must be
    // back before the focus is checked.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), AnswerEdit(form));
}

TEST_F(DesktopWindowTest, FocusGoesToSheetAfterRightAnswer) {
    MainWindow &form = Start({}, &desktop_);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    AnswerEdit(form)->setFocus();
    // ExpectedAnswer supplies the text for the exercise on show, so the test does not depend on
    // which one that is.
    QTest::keyClicks(AnswerEdit(form), ExpectedAnswer());

    const ShownBox box = CloseNextBox([&] { QTest::keyClick(AnswerEdit(form), Qt::Key_Return); });

    EXPECT_EQ(box.text, QStringLiteral("Bonne réponse."));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), Sheet(form));
    // After a right answer the typed text must be gone as well.
    EXPECT_TRUE(AnswerEdit(form)->text().isEmpty());
}

} // namespace

namespace {

// A start-up that ends on a bad problem file ends the program with status 1, the event loop
// running or not yet.
TEST(DesktopServicesEndTest, EndProgramEndsWithStatusOne) {
    DesktopServices services{QString()};
    EXPECT_FALSE(services.ProgramEndRequested());
    // The timer fires once exec is running, so the request reaches a live event loop, and exec
    // returns the status that EndProgram gave.
    QTimer::singleShot(0, [&services] { services.EndProgram(); });
    EXPECT_EQ(QCoreApplication::exec(), 1);
    // The request can still be read after the loop has ended.
    EXPECT_TRUE(services.ProgramEndRequested());
}

} // namespace
