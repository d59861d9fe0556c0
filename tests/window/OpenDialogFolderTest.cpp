// Where the open dialog starts: beside the problem file on show, else in the folder that the user
// last picked a file from, else in the data folder; and the folder remembered per user.
#include "WindowFixture.h"

#include "DesktopServices.h"
#include "ProblemFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

namespace {

struct FolderCase {
    const char *name;
    const char *fileOnShow; // relative to the installation, or empty
    const char *lastFolder;
    const char *dataFolder;
    const char *expected; // relative to the installation; empty for the current folder
};

void PrintTo(const FolderCase &row, std::ostream *out) {
    *out << row.name;
}

class DialogFolderTest : public WindowTest, public testing::WithParamInterface<FolderCase> {
  protected:
    QString Given(const char *relative) const {
        return *relative == '\0' ? QString() : Path(QString::fromUtf8(relative));
    }
};

TEST_P(DialogFolderTest, FirstFolderThatExists) {
    const FolderCase &row = GetParam();
    ASSERT_TRUE(QDir(Path("work")).mkpath(QStringLiteral("Mes exercices")));
    const QString expected = *row.expected == '\0' ? QDir::currentPath() : Given(row.expected);
    EXPECT_EQ(ProblemFileDialogFolder(Given(row.fileOnShow), Given(row.lastFolder),
                                      Given(row.dataFolder)),
              QDir(expected).absolutePath());
}

INSTANTIATE_TEST_SUITE_P(
    Folders, DialogFolderTest,
    testing::Values(FolderCase{"BesideTheFileOnShow", "work/Mes exercices/partages.dat", "prog",
                               "prog", "work/Mes exercices"},
                    FolderCase{"LastFolderWithoutFileOnShow", "", "work/Mes exercices", "prog",
                               "work/Mes exercices"},
                    FolderCase{"FileOnShowInAFolderGone", "perdu/partages.dat", "work", "prog",
                               "work"},
                    FolderCase{"LastFolderGone", "", "perdu", "prog", "prog"},
                    FolderCase{"NothingLeft", "", "perdu", "aussi perdu", ""}),
    [](const testing::TestParamInfo<FolderCase> &paramInfo) { return paramInfo.param.name; });

TEST_F(WindowTest, OpenDialogStartsBesideTheFileOnShow) {
    WriteProblemFile("work/Mes exercices/partages.dat", kThreeExercises);
    WriteProblemFile("work/autres/monnaie.dat", kThreeExercises);
    MainWindow &form = Start({Path("work/Mes exercices/partages.dat")});
    services_.chosenFile = Path("work/autres/monnaie.dat");
    OpenButton(form)->click();
    // Then beside the file picked there.
    OpenButton(form)->click();
    EXPECT_EQ(services_.dialogFolders,
              (QStringList{Path("work/Mes exercices"), Path("work/autres")}));
}

struct FirstStartCase {
    const char *name;
    const char *remembered; // the last folder in the user's settings, or empty
    const char *expected;
};

void PrintTo(const FirstStartCase &row, std::ostream *out) {
    *out << row.name;
}

class FirstStartDialogTest : public WindowTest,
                             public testing::WithParamInterface<FirstStartCase> {};

// With no problem file to play at the start, the dialog opens where the user went last.
TEST_P(FirstStartDialogTest, StartsInTheLastFolderElseTheDataFolder) {
    const FirstStartCase &row = GetParam();
    ASSERT_TRUE(QFile::remove(Path("work/exocalc.dat")));
    ASSERT_TRUE(QDir(Path("work")).mkpath(QStringLiteral("Mes exercices")));
    if (*row.remembered != '\0') {
        RememberLastProblemFolder(Path(QString::fromUtf8(row.remembered)));
    }
    services_.chosenFile = std::nullopt;
    Start();
    EXPECT_EQ(services_.dialogFolders, QStringList{Path(QString::fromUtf8(row.expected))});
}

INSTANTIATE_TEST_SUITE_P(
    Remembered, FirstStartDialogTest,
    testing::Values(FirstStartCase{"LastFolder", "work/Mes exercices", "work/Mes exercices"},
                    FirstStartCase{"LastFolderGone", "work/perdu", "prog"},
                    FirstStartCase{"NoneYet", "", "prog"}),
    [](const testing::TestParamInfo<FirstStartCase> &paramInfo) { return paramInfo.param.name; });

// The real dialog starts in the folder asked and remembers the folder of the file picked, for
// the user only.
TEST_F(WindowTest, DialogRemembersTheFolderOfThePickedFile) {
    WriteProblemFile("work/autres/monnaie.dat", kThreeExercises);
    DesktopServices services(QString{});
    QString startedIn;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        startedIn = dialog->directory().absolutePath();
        dialog->selectFile(Path("work/autres/monnaie.dat"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const std::optional<QString> chosen = services.ChooseProblemFile(nullptr, Path("prog"));
    EXPECT_EQ(startedIn, Path("prog"));
    EXPECT_EQ(chosen, Path("work/autres/monnaie.dat"));
    EXPECT_EQ(LastProblemFolder(), Path("work/autres"));
    EXPECT_NE(ReadFile("config/zolte/zolte.conf").find("dernierDossier"), std::string::npos);
}

} // namespace
