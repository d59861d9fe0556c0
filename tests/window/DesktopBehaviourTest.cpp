// The program as a desktop shows it: the frames of its windows, the roles that assistive
// technologies see, the help window's keys and place, and Qt's own texts in French whatever
// the locale.
#include "WindowFixture.h"

#include "AboutBox.h"
#include "HelpWindow.h"
#include "ProblemFileDialog.h"
#include "QtTranslations.h"
#include "TempFolder.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTreeView>

#include <functional>
#include <memory>

namespace {

// ZOLTE_RESOURCES has to be a string literal, because it is joined to the file name by literal
// concatenation.
const QString kHelpFile = QStringLiteral(ZOLTE_RESOURCES "/ZOLTE.HLP");

struct WindowCase {
    const char *name;
    // A function and not a widget, so that the window is built inside the running test. It
    // receives the fixture because the main window needs the fixture's objects.
    std::function<std::unique_ptr<QWidget>(WindowTest &)> make;
    Qt::WindowType type;
    QAccessible::Role role;
    bool fixedDialogFrame; // fixed size, no minimise or maximise box
};

void PrintTo(const WindowCase &row, std::ostream *out) {
    *out << row.name;
}

// WindowTest is a plain fixture, so the parameter comes in through WithParamInterface.
// StartMainWindow is public because the table's lambda calls it from outside the class.
class WindowKindTest : public WindowTest, public testing::WithParamInterface<WindowCase> {
  public:
    // Starting a main window is the fixture's own business.
    std::unique_ptr<QWidget> StartMainWindow() {
        return std::make_unique<MainWindow>(LaunchArguments{{}, Path("prog/zolte")}, generator_,
                                            services_, voice_);
    }
};

TEST_P(WindowKindTest, FrameAndRole) {
    const WindowCase &row = GetParam();
    const std::unique_ptr<QWidget> window = row.make(*this);
    // The flags mix the window type with hints, so the type is masked out first. Qt::Dialog
    // contains the bit of Qt::Window, so only a comparison of the whole type tells the two apart.
    EXPECT_EQ(window->windowFlags() & Qt::WindowType_Mask, row.type);
    if (row.fixedDialogFrame) {
        EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    }
    // Works both ways: equal limits mean a fixed size, and the help window must have limits that
    // differ.
    EXPECT_EQ(window->minimumSize() == window->maximumSize(), row.fixedDialogFrame);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(window.get());
    // Qt returns null for an object without an accessible interface, so the test stops here before
    // using it.
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), row.role);
    EXPECT_EQ(accessible->text(QAccessible::Name), window->windowTitle());
    // The controls stay reachable below the window.
    EXPECT_GT(accessible->childCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowKindTest,
    testing::Values(WindowCase{"MainWindow",
                               [](WindowTest &test) {
                                   // The cast holds because WindowKindTest's own test body is the
                                   // one caller of make, and it passes itself.
                                   return static_cast<WindowKindTest &>(test).StartMainWindow();
                               },
                               Qt::Dialog, QAccessible::Window, true},
                    WindowCase{"AboutBox",
                               [](WindowTest &) -> std::unique_ptr<QWidget> {
                                   return std::make_unique<AboutBox>();
                               },
                               Qt::Dialog, QAccessible::Dialog, true},
                    WindowCase{"HelpWindow",
                               [](WindowTest &) -> std::unique_ptr<QWidget> {
                                   return std::make_unique<HelpWindow>();
                               },
                               Qt::Window, QAccessible::Window, false}),
    [](const testing::TestParamInfo<WindowCase> &paramInfo) { return paramInfo.param.name; });

TEST(HelpWindowTest, EscapeClosesAndPlaceIsKept) {
    HelpWindow help;
    ASSERT_TRUE(help.OpenAtMainTopic(kHelpFile));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    help.setGeometry(QRect(QPoint(37, 41), QSize(500, 430)));
    // Read back instead of reusing the rectangle asked for, since the window or the desktop may
    // adjust it.
    const QRect placed = help.geometry();
    // Sent to the browser and not to the window: Escape has to work from the child widget where
    // the reader scrolls.
    QTest::keyClick(help.Browser(), Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());

    // The same object is opened again, so this covers a place kept while the HelpWindow lives, not
    // one stored between runs.
    ASSERT_TRUE(help.OpenAtMainTopic(kHelpFile));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    EXPECT_EQ(help.geometry(), placed);
}

TEST(HelpWindowTest, ListsTheZoomKeys) {
    HelpWindow help;
    ASSERT_TRUE(help.OpenAtMainTopic(kHelpFile));
    const QString text = help.Browser()->toPlainText();
    // The last key name has an accent and is UTF-8 in this source, hence fromUtf8 below.
    for (const char *key : {"Ctrl++", "Ctrl+-", "Ctrl+0", "Échap"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(key))) << key;
    }
}

// Qt's texts are French although the tests run under LANG=C.UTF-8.
class FrenchQtTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Under a French system locale the texts could be French without the installer's help, and
        // the tests would show nothing.
        ASSERT_NE(QLocale::system().language(), QLocale::French);
        // GoogleTest runs this once for each suite built on the fixture, OpenDialogTypes included,
        // so in a full run the translations are installed more than once on the same application.
        ASSERT_TRUE(InstallQtFrenchTranslations(*QCoreApplication::instance()));
    }
};

TEST_F(FrenchQtTest, OpenDialogSpeaksFrench) {
    const std::unique_ptr<QFileDialog> dialog = MakeProblemFileDialog(nullptr);
    dialog->show();
    QStringList texts;
    // The texts of the buttons and labels go into one string, so that each search covers the whole
    // dialog and a failure prints everything it showed.
    for (const QPushButton *button : dialog->findChildren<QPushButton *>()) {
        texts << button->text();
    }
    for (const QLabel *label : dialog->findChildren<QLabel *>()) {
        texts << label->text();
    }
    const QString all = texts.join(QLatin1Char('|'));
    EXPECT_TRUE(all.contains(QStringLiteral("Ouvrir"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Annuler"))) << all.toStdString();
    // Looking for the French words alone would miss a dialog that is translated only in part.
    for (const char *english : {"Open", "Cancel", "Look in", "File name", "Files of type"}) {
        EXPECT_FALSE(all.contains(QLatin1String(english)))
            << english << " in " << all.toStdString();
    }
}

struct FileTypeCase {
    const char *name;
    const char *entry; // in the dialog's folder; a name ending with "/" is a folder
    const char *type;  // what the Type column says of it
};

void PrintTo(const FileTypeCase &row, std::ostream *out) {
    *out << row.name;
}

class OpenDialogTypes : public FrenchQtTest, public testing::WithParamInterface<FileTypeCase> {};

TEST_P(OpenDialogTypes, AreNamedInFrench) {
    const FileTypeCase &row = GetParam();
    const zolte::test::TempFolder folder;
    const QString entry = QString::fromUtf8(row.entry);
    if (entry.endsWith(QLatin1Char('/'))) {
        // The final "/" only marks a folder in the table; mkpath accepts it as part of the path.
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder.File(row.entry))));
    } else {
        // The link points to the root folder, which exists on every Unix machine. The Type column
        // must name it like a plain folder.
        ASSERT_TRUE(
            QFile::link(QStringLiteral("/"), QString::fromStdString(folder.File(row.entry))));
    }
    const std::unique_ptr<QFileDialog> dialog =
        MakeProblemFileDialog(nullptr, QString::fromStdString(folder.Path()));
    dialog->show();
    // This is the object name of the detailed list in Qt's own dialog. A native dialog has no such
    // child, and the test would stop at the next line.
    auto *list = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    ASSERT_NE(list, nullptr);
    const QAbstractItemModel &files = *list->model();
    // Qt's file model reads the folder in the background, so the row arrives later. The loop polls
    // up to 50 times for 20 ms, about one second, and qWait lets the events through that deliver
    // the row.
    for (int wait = 0; wait < 50 && files.rowCount(list->rootIndex()) < 1; ++wait) {
        QTest::qWait(20);
    }
    // The folder is new, so the entry made above is the one row expected.
    ASSERT_EQ(files.rowCount(list->rootIndex()), 1);
    // Column 2 is the type; Qt's file model orders its columns as name, size, type and date.
    const QModelIndex type = files.index(0, 2, list->rootIndex());
    EXPECT_EQ(files.data(type).toString().toStdString(), row.type);
}

INSTANTIATE_TEST_SUITE_P(Entries, OpenDialogTypes,
                         testing::Values(FileTypeCase{"Folder", "classe/", "Dossier"},
                                         FileTypeCase{"LinkToAFolder", "racine", "Dossier"}),
                         [](const testing::TestParamInfo<FileTypeCase> &paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

TEST_F(FrenchQtTest, ContextMenusAndStandardButtonsSpeakFrench) {
    QLineEdit edit;
    // The caller owns the menu that createStandardContextMenu returns.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList actions;
    for (const QAction *action : menu->actions()) {
        // The mnemonic mark can stand inside a word and would hide it from the search: "Co&pier"
        // does not contain "Copier". The action's text can also carry its shortcut, so the checks
        // use contains and not equality.
        actions << action->text().remove(QLatin1Char('&'));
    }
    const QString all = actions.join(QLatin1Char('|'));
    EXPECT_TRUE(all.contains(QStringLiteral("Copier"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Coller"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("Paste"))) << all.toStdString();

    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
              QStringLiteral("Annuler"));
}

} // namespace
