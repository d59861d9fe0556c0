// The teacher's window as a whole: its title, folder and tabs, the keyboard's way to every
// tab, names for the screen reader, and the player's zoom.
#include "ExercisesTab.h"
#include "TeacherWindowFixture.h"
#include "WindowZoom.h"
#include "ZoomKeys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

namespace {

TEST_F(TeacherWindowTest, TitleFolderAndTabs) {
    TeacherWindow &window = Open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("ZOLTE – Espace enseignant"));
    EXPECT_EQ(Find<QLabel>(window, "folderLabel")->text(),
              QStringLiteral("Dossier des élèves : ") + Path("") + QStringLiteral(" (essai)"));
    const QTabWidget &tabs = window.Tabs();
    ASSERT_EQ(tabs.count(), 3);
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("É&lèves"));
    EXPECT_EQ(tabs.tabText(1), QStringLiteral("Exe&rcices"));
    EXPECT_EQ(tabs.tabText(2), QStringLiteral("Ré&sultats"));
}

TEST_F(TeacherWindowTest, EveryTabByItsKey) {
    TeacherWindow &window = Open();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const auto &[key, index] : {std::pair{Qt::Key_R, 1}, {Qt::Key_S, 2}, {Qt::Key_L, 0}}) {
        QTest::keyClick(&window, key, Qt::AltModifier);
        EXPECT_EQ(window.Tabs().currentIndex(), index) << index;
    }
}

TEST_F(TeacherWindowTest, EveryControlHasANameOrText) {
    TeacherWindow &window = Open();
    for (QWidget *control : window.findChildren<QWidget *>()) {
        if (control->focusPolicy() == Qt::NoFocus ||
            control->objectName().startsWith(QLatin1String("qt_"))) {
            continue;
        }
        const auto *button = qobject_cast<QAbstractButton *>(control);
        const bool named = !control->accessibleName().isEmpty() ||
                           (button != nullptr && !button->text().isEmpty());
        if (qobject_cast<QLineEdit *>(control) || qobject_cast<QPlainTextEdit *>(control) ||
            qobject_cast<QAbstractItemView *>(control) || button != nullptr) {
            EXPECT_TRUE(named) << control->metaObject()->className() << " "
                               << control->objectName().toStdString();
        }
    }
}

struct CloseCase {
    const char *name;
    bool giveUp; // the teacher's answer to the question
    friend void PrintTo(const CloseCase &row, std::ostream *os) { *os << row.name; }
};

class UnsavedTextOnClose : public TeacherWindowTest,
                           public testing::WithParamInterface<CloseCase> {};

TEST_P(UnsavedTextOnClose, IsGivenUpOnlyWhenTheTeacherSaysSo) {
    TeacherWindow &window = Open();
    window.show();
    QTest::keyClicks(Find<QPlainTextEdit>(window, "editor"), QStringLiteral("#Nouveau"));
    services_.answer = GetParam().giveUp;
    window.close();
    EXPECT_EQ(services_.questions.size(), 1);
    EXPECT_EQ(window.isVisible(), !GetParam().giveUp);
}

INSTANTIATE_TEST_SUITE_P(Answers, UnsavedTextOnClose,
                         testing::Values(CloseCase{"GiveUp", true}, CloseCase{"Keep", false}),
                         [](const auto &row) { return std::string(row.param.name); });

TEST_F(TeacherWindowTest, ZoomKeysAsInThePlayer) {
    TeacherWindow &window = Open();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int before = Find<QLabel>(window, "folderLabel")->font().pixelSize() > 0
                           ? Find<QLabel>(window, "folderLabel")->font().pixelSize()
                           : Find<QLabel>(window, "folderLabel")->font().pointSize();
    QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(window.Zoom().Percent(), WindowZoom::NextStep(100));
    EXPECT_EQ(WindowZoom::RememberedPercent(QString::fromLatin1(kTeacherZoomKey)),
              window.Zoom().Percent());
    // The pupil's zoom in the player stays as it was.
    EXPECT_EQ(WindowZoom::RememberedPercent(QString::fromLatin1(kPlayerZoomKey)), std::nullopt);
    const QFont zoomed = Find<QLabel>(window, "folderLabel")->font();
    EXPECT_GT(zoomed.pixelSize() > 0 ? zoomed.pixelSize() : zoomed.pointSize(), before);
    QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(window.Zoom().Percent(), 100);
}

} // namespace
