// The pupils' tab on a folder of real files: the list, a pupil created from the form, and a
// class list imported after its preview, line by line.
#include "PupilsTab.h"
#include "ScoreFileContents.h"
#include "TeacherWindowFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <filesystem>

namespace {

std::vector<std::string> FilesOf(const std::string &folder) {
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

QStringList Column(const QTableWidget &table, int column) {
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row) {
        texts << table.item(row, column)->text();
    }
    return texts;
}

TEST_F(TeacherWindowTest, CreatedPupilHasItsFileAndRow) {
    TeacherWindow &window = Open();
    QTest::keyClicks(Find<QLineEdit>(window, "idEdit"), QStringLiteral("lea"));
    Find<QLineEdit>(window, "name1Edit")->setText(QStringLiteral("Léa"));
    QTest::keyClicks(Find<QLineEdit>(window, "name2Edit"), QStringLiteral("Moreau"));
    Find<QPushButton>(window, "createButton")->click();

    EXPECT_EQ(Find<QLabel>(window, "messageLabel")->text(),
              QStringLiteral("Élève créé : ") + Path("lea.sco"));
    zolte::ScoreFileContents contents;
    ASSERT_EQ(zolte::ReadScoreFileContents(folder_.Path(), "lea.sco", contents),
              zolte::ScoreFileReading::Read);
    EXPECT_EQ(contents.header.name1, "L\xE9"
                                     "a");
    EXPECT_EQ(contents.header.name2, "Moreau");
    const auto *table = Find<QTableWidget>(window, "pupilsTable");
    EXPECT_EQ(Column(*table, 0), QStringList{QStringLiteral("lea")});
    EXPECT_EQ(Column(*table, 1), QStringList{QStringLiteral("Léa")});
    EXPECT_TRUE(Find<QLineEdit>(window, "idEdit")->text().isEmpty());
}

TEST_F(TeacherWindowTest, RefusedPupilWritesNothingAndSaysWhy) {
    TeacherWindow &window = Open();
    Find<QLineEdit>(window, "idEdit")->setText(QStringLiteral("trop-long-id"));
    Find<QLineEdit>(window, "name1Edit")->setText(QStringLiteral("Luc"));
    QTest::keyClick(Find<QLineEdit>(window, "name1Edit"), Qt::Key_Return);
    EXPECT_TRUE(
        Find<QLabel>(window, "messageLabel")->text().startsWith(QStringLiteral("Élève refusé : ")))
        << Find<QLabel>(window, "messageLabel")->text().toStdString();
    EXPECT_TRUE(FilesOf(folder_.Path()).empty());
    EXPECT_EQ(Find<QLineEdit>(window, "idEdit")->text(), QStringLiteral("trop-long-id"));
}

const std::string kClassList = "identifiant;nom1;nom2\n"
                               "marie;Marie;Dupont\n"
                               "a/b;Pierre;Martin\n"
                               "\"luc;Luc\n"
                               "lea;Léa;Moreau\n"
                               "marie;Marie;Durand\n"
                               "seul\n";

TEST_F(TeacherWindowTest, ImportShowsEachLineBeforeWritingThenCreates) {
    folder_.Write("classe/cm2.csv", kClassList);
    folder_.Write("lea.sco", std::string(53, '\0'));
    TeacherWindow &window = Open();
    services_.chosenFile = Path("classe/cm2.csv");
    Find<QPushButton>(window, "importButton")->click();

    const auto *preview = Find<QTableWidget>(window, "importPreview");
    EXPECT_EQ(Column(*preview, 0), (QStringList{"2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(Column(*preview, 1), (QStringList{"marie", "a/b", "", "lea", "marie", ""}));
    const QStringList results = Column(*preview, 4);
    ASSERT_EQ(results.size(), 6);
    EXPECT_EQ(results[0], QStringLiteral("sera créé"));
    for (int row : {1, 2, 3, 4, 5}) {
        EXPECT_TRUE(results[row].startsWith(QStringLiteral("refusée : "))) << row;
    }
    EXPECT_TRUE(results[3].contains(QStringLiteral("existe déjà")));
    EXPECT_TRUE(results[4].contains(QStringLiteral("existe déjà")));
    EXPECT_EQ(
        Find<QLabel>(window, "importSummary")->text(),
        QStringLiteral("cm2.csv : 1 élève à créer, 5 lignes refusées. Rien n'est encore écrit."));
    EXPECT_EQ(FilesOf(folder_.Path()), std::vector<std::string>{"lea.sco"});

    Find<QPushButton>(window, "confirmImportButton")->click();
    EXPECT_EQ(FilesOf(folder_.Path()), (std::vector<std::string>{"lea.sco", "marie.sco"}));
    EXPECT_EQ(Find<QLabel>(window, "importSummary")->text(),
              QStringLiteral("1 élève créé, 5 lignes refusées."));
    EXPECT_EQ(Column(*preview, 4)[0], QStringLiteral("créé"));
    EXPECT_EQ(Column(*Find<QTableWidget>(window, "pupilsTable"), 0), (QStringList{"lea", "marie"}));
    EXPECT_FALSE(Find<QPushButton>(window, "confirmImportButton")->isEnabled());
}

TEST_F(TeacherWindowTest, CancelledImportWritesNothing) {
    folder_.Write("cm2.csv", kClassList);
    TeacherWindow &window = Open();
    window.Pupils().PreviewImport(Path("cm2.csv"));
    Find<QPushButton>(window, "cancelImportButton")->click();
    EXPECT_EQ(FilesOf(folder_.Path()), std::vector<std::string>{"cm2.csv"});
    EXPECT_EQ(Find<QTableWidget>(window, "importPreview")->rowCount(), 0);
}

} // namespace
