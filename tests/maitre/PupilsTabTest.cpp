// The pupils' tab on a folder of real files: the list, a pupil created from the form, and a
// class list imported after its preview, line by line.
#include "PupilsTab.h"
#include "FolderNames.h"
#include "ScoreFile.h"
#include "ScoreFileContents.h"
#include "SeriesJournal.h"
#include "TeacherWindowFixture.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

using PupilsTabTest = TeacherWindowTest;
using zolte::test::SortedFileNames;

// The texts of a column of a table as shown, in the order shown.
QStringList Column(const QTableView &table, int column) {
    const QAbstractItemModel &model = *table.model();
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        texts << model.index(row, column).data().toString();
    }
    return texts;
}

// The rows of a table as shown, cells apart by '|'.
QStringList Rows(const QTableView &table) {
    const QAbstractItemModel &model = *table.model();
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            cells << model.index(row, column).data().toString();
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

TEST_F(PupilsTabTest, CreatedPupilHasItsFileAndRow) {
    TeacherWindow &window = Open();
    QTest::keyClicks(FindControl<QLineEdit>(window, "idEdit"), QStringLiteral("lea"));
    FindControl<QLineEdit>(window, "name1Edit")->setText(QStringLiteral("Léa"));
    QTest::keyClicks(FindControl<QLineEdit>(window, "name2Edit"), QStringLiteral("Moreau"));
    FindControl<QPushButton>(window, "createButton")->click();
    WaitForFolder(window);

    EXPECT_EQ(FindControl<QLabel>(window, "messageLabel")->text(),
              QStringLiteral("Élève créé : ") + Path("lea.sco"));
    zolte::ScoreFileContents contents;
    ASSERT_EQ(zolte::ReadScoreFileContents(folder_.Path(), "lea.sco", contents),
              zolte::ScoreFileReading::Read);
    EXPECT_EQ(contents.header.name1, "L\xE9"
                                     "a");
    EXPECT_EQ(contents.header.name2, "Moreau");
    const auto *table = FindControl<QTableView>(window, "pupilsTable");
    EXPECT_EQ(Column(*table, 0), QStringList{QStringLiteral("lea")});
    EXPECT_EQ(Column(*table, 1), QStringList{QStringLiteral("Léa")});
    EXPECT_TRUE(FindControl<QLineEdit>(window, "idEdit")->text().isEmpty());
}

TEST_F(PupilsTabTest, RefusedPupilWritesNothingAndSaysWhy) {
    TeacherWindow &window = Open();
    FindControl<QLineEdit>(window, "idEdit")->setText(QStringLiteral("trop-long-id"));
    FindControl<QLineEdit>(window, "name1Edit")->setText(QStringLiteral("Luc"));
    QTest::keyClick(FindControl<QLineEdit>(window, "name1Edit"), Qt::Key_Return);
    EXPECT_TRUE(FindControl<QLabel>(window, "messageLabel")
                    ->text()
                    .startsWith(QStringLiteral("Élève refusé : ")))
        << FindControl<QLabel>(window, "messageLabel")->text().toStdString();
    EXPECT_TRUE(SortedFileNames(folder_.Path()).empty());
    EXPECT_EQ(FindControl<QLineEdit>(window, "idEdit")->text(), QStringLiteral("trop-long-id"));
}

const std::string kClassList = "identifiant;nom1;nom2\n"
                               "marie;Marie;Dupont\n"
                               "a/b;Pierre;Martin\n"
                               "\"luc;Luc\n"
                               "lea;Léa;Moreau\n"
                               "marie;Marie;Durand\n"
                               "seul\n";

TEST_F(PupilsTabTest, ImportShowsEachLineBeforeWritingThenCreates) {
    folder_.Write("classe/cm2.csv", kClassList);
    folder_.Write("lea.sco", std::string(53, '\0'));
    TeacherWindow &window = Open();
    services_.chosenFile = Path("classe/cm2.csv");
    FindControl<QPushButton>(window, "importButton")->click();

    const auto *preview = FindControl<QTableView>(window, "importPreview");
    EXPECT_EQ(Column(*preview, 0), (QStringList{"2", "3", "4", "5", "6", "7"}));
    // A line that could not be read shows what it holds.
    EXPECT_EQ(Column(*preview, 1),
              (QStringList{"marie", "a/b", "\"luc;Luc", "lea", "marie", "seul"}));
    const QStringList results = Column(*preview, 4);
    ASSERT_EQ(results.size(), 6);
    EXPECT_EQ(results[0], QStringLiteral("sera créé"));
    for (int row : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(results[row].startsWith(QStringLiteral("refusée : ")));
        // Refused rows stand out, the others not.
        EXPECT_TRUE(preview->model()->index(row, 0).data(Qt::BackgroundRole).isValid());
    }
    EXPECT_FALSE(preview->model()->index(0, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_TRUE(results[3].contains(QStringLiteral("existe déjà")));
    // The second marie is repeated in the list, her file not there yet.
    EXPECT_EQ(results[4],
              QStringLiteral("refusée : l'identifiant « marie » est répété : la ligne 2 le donne "
                             "déjà"));
    auto *cancel = FindControl<QPushButton>(window, "cancelImportButton");
    EXPECT_EQ(cancel->text(), QStringLiteral("&Annuler l'importation"));
    EXPECT_EQ(
        FindControl<QLabel>(window, "importSummary")->text(),
        QStringLiteral("cm2.csv : 1 élève à créer, 5 lignes refusées. Rien n'est encore écrit."));
    EXPECT_EQ(SortedFileNames(folder_.Path()), std::vector<std::string>{"lea.sco"});

    FindControl<QPushButton>(window, "confirmImportButton")->click();
    WaitForFolder(window);
    EXPECT_EQ(SortedFileNames(folder_.Path()), (std::vector<std::string>{"lea.sco", "marie.sco"}));
    EXPECT_EQ(FindControl<QLabel>(window, "importSummary")->text(),
              QStringLiteral("1 élève créé, 5 lignes refusées."));
    EXPECT_EQ(Column(*preview, 4)[0], QStringLiteral("créé"));
    EXPECT_EQ(Column(*FindControl<QTableView>(window, "pupilsTable"), 0),
              (QStringList{"lea", "marie"}));
    EXPECT_FALSE(FindControl<QPushButton>(window, "confirmImportButton")->isEnabled());
    // Nothing is left to cancel once the pupils are created.
    EXPECT_EQ(cancel->text(), QStringLiteral("&Fermer"));
    cancel->click();
    EXPECT_TRUE(FindControl<QWidget>(window, "importPanel")->isHidden());
    EXPECT_EQ(SortedFileNames(folder_.Path()), (std::vector<std::string>{"lea.sco", "marie.sco"}));
}

// A class's list fills the window's height: at 1366×768 a list of 40 pupils shows most of
// its lines at once.
TEST_F(PupilsTabTest, PreviewTakesTheHeight) {
    std::string list;
    for (int i = 0; i < 40; ++i) {
        list += "eleve" + std::to_string(i) + ";Prénom;Nom\n";
    }
    folder_.Write("classe.csv", list);
    TeacherWindow &window = Open();
    window.resize(1366, 700);
    window.Pupils().PreviewImport(Path("classe.csv"));
    QTest::qWait(50);
    const auto *preview = FindControl<QTableView>(window, "importPreview");
    const int rowHeight = preview->verticalHeader()->defaultSectionSize();
    // The form of a single pupil steps aside, the list keeps a few rows: 11 lines of 30 px
    // where the window had room for 9 with both.
    EXPECT_GE(preview->viewport()->height() / rowHeight, 11)
        << preview->viewport()->height() << " px for rows of " << rowHeight << " window "
        << window.height() << " panel " << FindControl<QWidget>(window, "importPanel")->height()
        << " list " << FindControl<QWidget>(window, "pupilsTable")->height();
    FindControl<QPushButton>(window, "cancelImportButton")->click();
    EXPECT_FALSE(FindControl<QLineEdit>(window, "idEdit")->isHidden());
    EXPECT_TRUE(FindControl<QLineEdit>(window, "idEdit")->isVisibleTo(&window));
}

// Return after the identifier goes to the first name; the pupil is created from there, and
// a pupil without a first name is refused.
TEST_F(PupilsTabTest, ReturnMovesFromTheIdentifierToTheName) {
    TeacherWindow &window = Open();
    window.activateWindow();
    auto *id = FindControl<QLineEdit>(window, "idEdit");
    auto *name1 = FindControl<QLineEdit>(window, "name1Edit");
    id->setFocus();
    QTest::keyClicks(id, QStringLiteral("lea"));
    QTest::keyClick(id, Qt::Key_Return);
    EXPECT_TRUE(SortedFileNames(folder_.Path()).empty());
    EXPECT_TRUE(QTest::qWaitFor([name1] { return name1->hasFocus(); }, 2000));
    QTest::keyClick(name1, Qt::Key_Return);
    EXPECT_EQ(FindControl<QLabel>(window, "messageLabel")->text(),
              QStringLiteral("Élève refusé : le nom 1 est vide : ZOLTE n'afficherait aucun nom "
                             "pour cet élève"));
    EXPECT_TRUE(SortedFileNames(folder_.Path()).empty());
    name1->setText(QStringLiteral("Léa"));
    QTest::keyClick(name1, Qt::Key_Return);
    WaitForFolder(window);
    EXPECT_EQ(SortedFileNames(folder_.Path()), std::vector<std::string>{"lea.sco"});
}

// A file cut short is marked in the list, with what to do in plain words.
TEST_F(PupilsTabTest, DamagedFileIsMarkedWithAdvice) {
    folder_.Write("luc.sco", std::string("\x03Luc", 4) + std::string(49, '\0'));
    folder_.Write("zoe.sco", std::string("\x03Zo\xE9", 4) + std::string(26, '\0'));
    folder_.Write("vide.sco", "");
    TeacherWindow &window = Open();
    const auto *table = FindControl<QTableView>(window, "pupilsTable");
    EXPECT_EQ(Column(*table, 0), (QStringList{"luc", "vide", "zoe"}));
    EXPECT_EQ(Column(*table, 5), (QStringList{"", "fichier abîmé", "fichier abîmé"}));
    const QString advice = QStringLiteral("Ce fichier est abîmé : ZOLTE ne pourra pas enregistrer "
                                          "ses scores. Recréez l'élève ou restaurez une copie.");
    EXPECT_EQ(table->model()->index(2, 0).data(Qt::ToolTipRole).toString(), advice);
    EXPECT_FALSE(table->model()->index(0, 0).data(Qt::ToolTipRole).isValid());
    const auto *label = FindControl<QLabel>(window, "damageLabel");
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->text(), QStringLiteral("vide.sco, zoe.sco : ") + advice);
}

TEST_F(PupilsTabTest, CancelledImportWritesNothing) {
    folder_.Write("cm2.csv", kClassList);
    TeacherWindow &window = Open();
    window.Pupils().PreviewImport(Path("cm2.csv"));
    FindControl<QPushButton>(window, "cancelImportButton")->click();
    EXPECT_EQ(SortedFileNames(folder_.Path()), std::vector<std::string>{"cm2.csv"});
    EXPECT_EQ(FindControl<QTableView>(window, "importPreview")->model()->rowCount(), 0);
}

// Each column shows what the folder holds: the series that the score file counts over every
// record, and the newest series of the journal, whose line is the last.
TEST_F(PupilsTabTest, ColumnsShowTheSeriesAndTheNewestSeries) {
    std::string header(53, '\0');
    header.replace(0, 6, "\x05Marie");
    header.replace(21, 7,
                   "\x06"
                   "Dupont");
    folder_.Write("marie.sco", header);
    folder_.Write("luc.sco", std::string("\x03Luc", 4) + std::string(49, '\0'));
    const zolte::ScoreFiles scoreFiles(folder_.Path(), "zolte");
    for (const char *file : {"exocalc.dat", "exocalc.dat", "fractions.dat"}) {
        ASSERT_TRUE(scoreFiles.RecordSeriesScore("marie", file, 50).ok);
    }
    for (const char *date : {"2024-06-03T09:15:00+02:00", "2024-06-05T17:40:00+02:00"}) {
        ASSERT_TRUE(zolte::AppendToJournal(folder_.Path(), "marie",
                                           {date, "exocalc.dat", "zolte", 50, 10, 5, 0, 0, 60})
                        .ok);
    }
    TeacherWindow &window = Open();
    EXPECT_EQ(Rows(*FindControl<QTableView>(window, "pupilsTable")),
              (QStringList{"luc|Luc||0||", "marie|Marie|Dupont|3|05/06/2024 17:40|"}));
}

} // namespace
