// A file of the installed problem bank opened in the teacher's window: copied into the data
// folder and the copy opened to adapt, read as it is, or left; the bank never changes.
#include "ExercisesTab.h"
#include "TeacherWindowFixture.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <filesystem>
#include <ostream>

namespace {

namespace fs = std::filesystem;
using zolte::test::ReadBytes;

const std::string kBankFile = "' Niveau : CE1\n#Les billes\n12 billes\nNina a 12 billes.\n";
const std::string kEarlierCopy = "' Niveau : CE1\n#Les billes\n13 billes\nNina a 13 billes.\n";

struct BankOpenCase {
    const char *name;
    int choice;               // the teacher's answer: copy, read only, cancel
    bool earlierCopy;         // the data folder holds a copy already
    const char *opened;       // the file the editor shows, below the test's folder; none: ""
    const std::string *shown; // the text it shows
};

void PrintTo(const BankOpenCase &row, std::ostream *out) {
    *out << row.name;
}

class BankCopyTest : public TeacherWindowTest, public testing::WithParamInterface<BankOpenCase> {};

TEST_P(BankCopyTest, BankFileOpensAsTheTeacherChooses) {
    const BankOpenCase &row = GetParam();
    const std::string bankPath =
        folder_.Write("share/zolte/problemes/CE1/ce1-billes.dat", kBankFile);
    fs::permissions(bankPath,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (row.earlierCopy) {
        folder_.Write("ce1-billes.dat", kEarlierCopy);
    }
    TeacherWindow &window = Open();
    auto *tab = FindControl<ExercisesTab>(window, "exercisesTab");
    tab->SetProblemBank(Path("share/zolte/problemes"));
    services_.chosenFile = Path("share/zolte/problemes/CE1/ce1-billes.dat");
    services_.choice = row.choice;

    FindControl<QPushButton>(window, "openButton")->click();

    ASSERT_EQ(services_.questions.size(), 1);
    EXPECT_TRUE(services_.questions.front().contains(QStringLiteral("ce1-billes.dat")));
    EXPECT_EQ(tab->FilePath(), std::string(row.opened).empty() ? QString() : Path(row.opened));
    if (row.shown != nullptr) {
        EXPECT_EQ(FindControl<QPlainTextEdit>(window, "editor")->toPlainText().toStdString(),
                  *row.shown);
    }
    EXPECT_EQ(ReadBytes(bankPath), kBankFile);
    EXPECT_EQ(fs::exists(folder_.File("ce1-billes.dat")), row.earlierCopy || row.choice == 0);
    EXPECT_TRUE(services_.errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Choices, BankCopyTest,
    testing::Values(
        BankOpenCase{"CopiedAndOpened", 0, false, "ce1-billes.dat", &kBankFile},
        BankOpenCase{"EarlierCopyOpenedAsItIs", 0, true, "ce1-billes.dat", &kEarlierCopy},
        BankOpenCase{"ReadOnly", 1, false, "share/zolte/problemes/CE1/ce1-billes.dat", &kBankFile},
        BankOpenCase{"Cancelled", 2, false, "", nullptr}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// The copy is the teacher's: a change to it is saved there, and the bank stays as installed.
TEST_F(TeacherWindowTest, CopyOfABankFileSavesIntoTheDataFolder) {
    const std::string bankPath =
        folder_.Write("share/zolte/problemes/CE1/ce1-billes.dat", kBankFile);
    fs::permissions(bankPath,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    TeacherWindow &window = Open();
    auto *tab = FindControl<ExercisesTab>(window, "exercisesTab");
    tab->SetProblemBank(Path("share/zolte/problemes"));
    services_.chosenFile = Path("share/zolte/problemes/CE1/ce1-billes.dat");
    services_.choice = 0;
    FindControl<QPushButton>(window, "openButton")->click();
    auto *editor = FindControl<QPlainTextEdit>(window, "editor");
    editor->setPlainText(editor->toPlainText().replace(QStringLiteral("12"), QStringLiteral("15")));
    ASSERT_TRUE(tab->Save());
    EXPECT_EQ(ReadBytes(folder_.File("ce1-billes.dat")),
              "' Niveau : CE1\n#Les billes\n15 billes\nNina a 15 billes.\n");
    EXPECT_EQ(ReadBytes(bankPath), kBankFile);
}

// A file outside the bank opens at once, without a question.
TEST_F(TeacherWindowTest, FileOutsideTheBankOpensWithoutQuestion) {
    folder_.Write("partages.dat", kBankFile);
    folder_.Write("share/zolte/problemes/CE1/ce1-billes.dat", kBankFile);
    TeacherWindow &window = Open();
    auto *tab = FindControl<ExercisesTab>(window, "exercisesTab");
    tab->SetProblemBank(Path("share/zolte/problemes"));
    services_.chosenFile = Path("partages.dat");
    FindControl<QPushButton>(window, "openButton")->click();
    EXPECT_TRUE(services_.questions.isEmpty());
    EXPECT_EQ(tab->FilePath(), Path("partages.dat"));
}

} // namespace
