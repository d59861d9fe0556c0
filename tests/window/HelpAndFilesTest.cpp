// The help window on the real ZOLTE.HLP, the open dialog for problem files, the sample problem
// file of the installation and the demo pupil's score file.
#include "WindowFixture.h"

#include "HelpWindow.h"
#include "ProblemFileDialog.h"
#include "ScoreFile.h"
#include "Windows1252Text.h"

#include <QAbstractItemView>
#include <QFileSystemModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolButton>

namespace {

// Runs the program against real files on disk: the help text and sample exercises from
// ZOLTE_RESOURCES, a temporary folder for the open dialog, and a pupil file made by a separate
// program. Tests of the help window and the dialog build those directly, while the WindowTest ones
// go through the fixture's Start(), which comes after the files it is to read are in place. The
// help text is also compared with the live buttons and the live calculation sheet, so that text
// and program have to change together.
const QString kHelpFile = QStringLiteral(ZOLTE_RESOURCES "/ZOLTE.HLP");

TEST(HelpWindowTest, OpensAtMainTopic) {
    HelpWindow help;
    ASSERT_TRUE(help.OpenAtMainTopic(kHelpFile));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    EXPECT_EQ(help.Browser()->source(), QUrl::fromLocalFile(kHelpFile));
    EXPECT_EQ(help.Browser()->documentTitle(), QStringLiteral("Aide de ZOLTE"));
    // The contents come first; the main topic stands below the introduction.
    EXPECT_GT(help.Browser()->verticalScrollBar()->value(), 0);
    const QString text = help.Browser()->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("ZOLTE")));
    EXPECT_TRUE(text.contains(QStringLiteral("Sommaire")));
}

TEST(HelpWindowTest, MissingFileIsRefused) {
    HelpWindow help;
    // The refusal must also leave the window hidden, so that no empty help window appears.
    EXPECT_FALSE(help.OpenAtMainTopic(QStringLiteral("/nonexistent/ZOLTE.HLP")));
    EXPECT_FALSE(help.isVisible());
}

TEST_F(WindowTest, HelpListsEveryButtonKey) {
    const MainWindow &form = Start();
    HelpWindow help;
    ASSERT_TRUE(help.OpenAtMainTopic(kHelpFile));
    const QString text = help.Browser()->toPlainText();
    for (const QToolButton *button : ToolBar(form)->findChildren<QToolButton *>()) {
        // A button describes itself as "Raccourci : Alt+R"; section 1 onwards after the " : "
        // separator leaves "Alt+R".
        const QString key = button->accessibleDescription().section(QStringLiteral(" : "), 1);
        SCOPED_TRACE(button->toolTip().toStdString());
        // An empty string is contained in every text, so without this check a button with no key
        // would pass the search below.
        ASSERT_FALSE(key.isEmpty());
        EXPECT_TRUE(text.contains(key)) << key.toStdString();
    }
}

// The help's examples of the school notation, and the sheet computing them as the help says.
TEST(HelpWindowTest, SchoolNotationExamplesCompute) {
    HelpWindow help;
    ASSERT_TRUE(help.OpenAtMainTopic(kHelpFile));
    const QString text = help.Browser()->toPlainText();
    // One string serves twice: it is looked for in the help, then typed into the sheet.
    const struct {
        const char *typed;
        const char *result;
    } examples[] = {
        {"12,5 + 8=", "20,5"}, {"2,35 + 1,40=", "3,75"}, {"84 : 7=", "12"}, {"3 × 4=", "12"}};
    for (const auto &example : examples) {
        const QString typed = QString::fromUtf8(example.typed);
        SCOPED_TRACE(example.typed);
        EXPECT_TRUE(text.contains(typed));
        // A new sheet for each example, since the whole text is compared at the end.
        CalculationSheet sheet;
        sheet.setPlainText(typed);
        // setPlainText leaves the cursor at the start, and Return has to be pressed at the end of
        // the line.
        sheet.moveCursor(QTextCursor::End);
        QTest::keyClick(&sheet, Qt::Key_Return);
        // The result goes right after the equals sign, followed by a new line: "84 : 7=" becomes
        // "84 : 7=12" and a line break.
        EXPECT_EQ(sheet.toPlainText(), typed + QString::fromUtf8(example.result) + "\n");
    }
}

TEST(ProblemFileDialogTest, TitleFilterAndSuffix) {
    const std::unique_ptr<QFileDialog> dialog = MakeProblemFileDialog(nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Exercices ZOLTE"));
    EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("Problèmes (*.DAT)")});
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("dat"));
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
}

TEST(ProblemFileDialogTest, ListsProblemFilesOfEitherCase) {
    // Declared before the dialog, so the folder is removed only after the dialog that shows it is
    // gone.
    QTemporaryDir folder;
    for (const char *name : {"partages.dat", "MONNAIE.DAT", "Durees.Dat", "notes.txt"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const std::unique_ptr<QFileDialog> dialog = MakeProblemFileDialog(nullptr);
    dialog->setDirectory(folder.path());
    dialog->show();
    // The object name that Qt's own file dialog gives to its list of files.
    auto *view = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
    ASSERT_NE(view, nullptr);
    QStringList listed;
    // The file system model fills in its rows in the background, so each call reads the list
    // afresh.
    const auto collect = [&] {
        listed.clear();
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row) {
            listed << view->model()->index(row, 0, root).data().toString();
        }
        // Sorting makes the order independent of the view; capitals come before small letters,
        // which puts "partages.dat" last.
        listed.sort();
        return listed.size() >= 3;
    };
    EXPECT_TRUE(QTest::qWaitFor(collect, 5000));
    // The wait above ends at three rows; this pause gives an unwanted fourth, such as notes.txt,
    // time to appear before the last reading.
    QTest::qWait(100);
    collect();
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Durees.Dat"), QStringLiteral("MONNAIE.DAT"),
                                   QStringLiteral("partages.dat")}));
}

TEST_F(WindowTest, SampleProblemFileFitsWindow) {
    // QFile::copy does not overwrite, so a file already there has to go first.
    QFile::remove(Path("work/exocalc.dat"));
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(ZOLTE_RESOURCES "/exocalc.dat"), Path("work/exocalc.dat")));
    MainWindow &form = Start();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    ASSERT_EQ(services_.programEnds, 0);
    const zolte::ExerciseSet &set = form.Series().ExerciseSet();
    EXPECT_GE(set.size(), 12u);
    EXPECT_EQ(form.Series().PlayedCount(), 10);
    const QFontMetrics metrics(StatementView(form)->font());
    const int width = StatementView(form)->viewport()->width();
    // Integer division counts whole lines only: a height of 110 with a spacing of 16 gives 6.
    const int lines = StatementView(form)->viewport()->height() / metrics.lineSpacing();
    for (const zolte::Exercise &exercise : set) {
        SCOPED_TRACE(exercise.theme);
        ASSERT_GE(exercise.statement.size(), 1u);
        // A pupil types a point or a comma; only an answer written with a comma matches both.
        EXPECT_EQ(exercise.expectedAnswer.find('.'), std::string::npos);
        EXPECT_LE(static_cast<int>(exercise.statement.size()), lines);
        for (const std::string &line : exercise.statement) {
            // The statement's bytes are Windows-1252 and are decoded before measuring. A line
            // wider than the view would wrap onto a second row and spoil the line count checked
            // above.
            EXPECT_LE(metrics.horizontalAdvance(FromWindows1252(line)), width) << line;
        }
    }
}

TEST_F(WindowTest, DemoPupilIsIdentified) {
    const QStringList arguments{Path("prog") + QLatin1Char('/'), QStringLiteral("demo")};
    // execute waits for the program to end and returns its exit code, or a negative value if it
    // could not start or crashed.
    ASSERT_EQ(QProcess::execute(QStringLiteral(WRITE_DEMO_PUPIL), arguments), 0);
    EXPECT_EQ(ReadFile("prog/demo.sco").size(), 53u);
    // A second run leaves the file, and the scores recorded in it, as they are.
    WriteFile("prog/demo.sco", ReadFile("prog/demo.sco") + std::string(22, 'r'));
    ASSERT_EQ(QProcess::execute(QStringLiteral(WRITE_DEMO_PUPIL), arguments), 0);
    // 53 bytes and the 22 added make 75; a file written anew would be back at 53.
    EXPECT_EQ(ReadFile("prog/demo.sco").size(), 75u);
    const MainWindow &form = Start({"demo"});
    EXPECT_EQ(PupilLabel(form)->text(), QStringLiteral("Léa Moreau"));
    EXPECT_EQ(form.Series().PupilId(), "demo");
}

} // namespace
