// The Analyse tab on series played through the core by three pupils: the problem files named
// by the journals, each exercise's row, a pupil's answers and calculations once an exercise is
// opened, a pupil's misses and the grid coloured by outcome.
#include "AnalysisTab.h"
#include "OutcomeGridModel.h"
#include "RecordingView.h"
#include "ScoreFileBytes.h"
#include "Series.h"
#include "TeacherWindowFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>

#include <map>
#include <ostream>

namespace {

// Two exercises, in UTF-8 as a teacher's editor writes them today.
const std::string kProblemFile = "#Partages\r\n12\r\n84 images pour 7 élèves.\r\n"
                                 "#Monnaie\r\n1,25\r\nLéa paie 3,75 € avec 5 €.\r\n";

// Builds a small class of three pupils by playing real series into the fixture's folder, then
// opens the window on what they left there. The expected values in the tests all follow from the
// answers given in SetUpClass.
class AnalysisTabTest : public TeacherWindowTest {
  protected:
    // A series of the pupil: on each exercise as it comes, the wrong answers given for its
    // theme, a sheet's line, then the right answer.
    void PlaySeries(const std::string &pupil,
                    const std::map<std::string, std::vector<std::string>> &wrongAnswers) {
        zolte::test::RecordingView view;
        // A fixed seed makes the order of the exercises the same on each run. The answers are
        // looked up by theme, so the tests do not depend on which exercise comes first.
        zolte::OrderGenerator generator{11};
        zolte::Series series(view, generator);
        // The series is built with the view, so the view can be given the series only afterwards,
        // and before anything is played.
        view.Attach(series);
        const zolte::ScoreFiles scoreFiles(folder_.Path(), "zolte");
        series.IdentifyPupil(scoreFiles, pupil);
        // A failed ASSERT leaves PlaySeries, not the test that called it; the test goes on with
        // the pupil's series unplayed.
        ASSERT_TRUE(series.LoadProblemFile(folder_.File("partages.dat")));
        // The size of the map is the number of exercises to play. Each theme needs an entry, even
        // with an empty list for a pupil without mistakes: a missing theme makes at() throw.
        for (size_t played = 0; played < wrongAnswers.size(); ++played) {
            const zolte::Exercise &onShow = series.ExerciseOnShow();
            for (const std::string &answer : wrongAnswers.at(onShow.theme)) {
                series.CheckAnswer(answer);
            }
            // The pupil's name in the text shows later whose calculation a cell holds.
            series.NoteCalculation(pupil + ": 84/7=12");
            series.CheckAnswer(std::string(onShow.expectedAnswer));
        }
        ASSERT_TRUE(view.closeResult.ok) << view.closeResult.message;
    }

    // GoogleTest does not call this by itself; OpenAnalysis does. The problem file and the score
    // files come first, because PlaySeries identifies the pupil and loads the file from the same
    // folder.
    void SetUpClass() {
        folder_.Write("partages.dat", kProblemFile);
        folder_.Write("ana.sco", zolte::test::PupilHeaderBytes("Ana", "Roux", ""));
        folder_.Write("ben.sco", zolte::test::PupilHeaderBytes("Ben", "Petit", ""));
        // E9 is a single-byte é, unlike the UTF-8 used in the problem file.
        folder_.Write("cleo.sco", zolte::test::PupilHeaderBytes("Cl\xE9o", "Martin", ""));
        // "13" is given twice and "11" once on Partages, "1.5" once on Monnaie. Ana and Cléo get
        // Monnaie right at once, but only Cléo does so on Partages.
        PlaySeries("ana", {{"Partages", {"13"}}, {"Monnaie", {}}});
        PlaySeries("ben", {{"Partages", {"13", "11"}}, {"Monnaie", {"1.5"}}});
        PlaySeries("cleo", {{"Partages", {}}, {"Monnaie", {}}});
    }

    // The class must be played before the window opens, so that the journals are there to be read.
    AnalysisTab &OpenAnalysis() {
        SetUpClass();
        TeacherWindow &window = Open();
        window.ShowTab(window.Analysis());
        // EXPECT, because ASSERT needs a function that returns void. After 20 seconds without a
        // result the failure is noted and the tab is returned as it is.
        EXPECT_TRUE(QTest::qWaitFor(
            [&window] {
                // Not reading is also the state before a reading has begun, so the wait asks for
                // exercises as well.
                return !window.Analysis().IsReading() &&
                       !window.Analysis().Analysis().exercises.empty();
            },
            20000));
        return window.Analysis();
    }

    // Reads the displayed text. An index outside the model gives an empty string, so a wrong row
    // shows up as a failed comparison.
    static QString Cell(const QTableView &table, int row, int column) {
        return table.model()->index(row, column).data().toString();
    }
};

TEST_F(AnalysisTabTest, ExercisesTableShowsWhatTheClassDid) {
    AnalysisTab &tab = OpenAnalysis();
    EXPECT_EQ(FindControl<QComboBox>(tab, "fileChoice")->currentText(),
              QStringLiteral("partages.dat"));
    const QTableView &table = *FindControl<QTableView>(tab, "exercisesTable");
    ASSERT_EQ(table.model()->rowCount(), 2);
    struct Row {
        QString number, theme, answer, pupils, shown, firstTry, revealed, wrong;
    };
    // First try: one pupil of three on Partages is 33 %, two of three on Monnaie 67 %. Wrong
    // answers carry their counts, the most frequent first: "13" from Ana and Ben, then "11" from
    // Ben.
    const Row expected[] = {
        {"1", "Partages", "12", "3", "3", "33 %", "0 %", "« 13 » (2), « 11 » (1)"},
        {"2", "Monnaie", "1,25", "3", "3", "67 %", "0 %", "« 1.5 » (1)"},
    };
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Cell(table, row, 0), expected[row].number);
        EXPECT_EQ(Cell(table, row, 1), expected[row].theme);
        EXPECT_EQ(Cell(table, row, 2), expected[row].answer);
        EXPECT_EQ(Cell(table, row, 3), expected[row].pupils);
        EXPECT_EQ(Cell(table, row, 4), expected[row].shown);
        EXPECT_EQ(Cell(table, row, 5), expected[row].firstTry);
        EXPECT_EQ(Cell(table, row, 6), expected[row].revealed);
        // The wrong answers are in column 8; column 7 is not compared here, so the numbering jumps
        // from 6.
        EXPECT_EQ(Cell(table, row, 8), expected[row].wrong);
    }
}

TEST_F(AnalysisTabTest, OpenedExerciseShowsEachPupilsAnswersAndCalculations) {
    AnalysisTab &tab = OpenAnalysis();
    QTableView &exercises = *FindControl<QTableView>(tab, "exercisesTable");
    // Making row 0 current is what opens Partages and fills the attempts table, so this must come
    // before the checks on it.
    exercises.setCurrentIndex(exercises.model()->index(0, 0));
    const QTableView &attempts = *FindControl<QTableView>(tab, "attemptsTable");
    ASSERT_EQ(attempts.model()->rowCount(), 3);
    EXPECT_NE(FindControl<QLabel>(tab, "exerciseLabel")->text().indexOf("84 images pour 7 élèves."),
              -1);
    const QString ben = QStringLiteral("Ben Petit (ben)");
    // The row is searched for by name, so the order of the pupils in this table is not part of the
    // test.
    int benRow = -1;
    for (int row = 0; row < 3; ++row) {
        if (Cell(attempts, row, 0) == ben) {
            benRow = row;
        }
    }
    // Stops here if Ben was not found, rather than reading cells of row -1.
    ASSERT_GE(benRow, 0);
    EXPECT_EQ(Cell(attempts, benRow, 2), QStringLiteral("après erreurs"));
    // The wrong answers in the order given, one to a line; the right answer, 12, is not among
    // them.
    EXPECT_EQ(Cell(attempts, benRow, 4), QStringLiteral("13\n11"));
    EXPECT_EQ(Cell(attempts, benRow, 5), QStringLiteral("ben: 84/7=12"));
}

// An exercise counts as missed once a wrong answer was given, even if the right one followed: Ben
// ends both correctly and is listed for both, while Cléo has none.
TEST_F(AnalysisTabTest, PupilsMissesAndTheGridColouredByOutcome) {
    AnalysisTab &tab = OpenAnalysis();
    tab.ChoosePupil("ben");
    EXPECT_EQ(FindControl<QLabel>(tab, "missedLabel")->text(),
              QStringLiteral("Exercices manqués : 1 (Partages), 2 (Monnaie)."));
    tab.ChoosePupil("cleo");
    EXPECT_EQ(FindControl<QLabel>(tab, "missedLabel")->text(),
              QStringLiteral("Exercices manqués : aucun."));
    const QTableView &grid = *FindControl<QTableView>(tab, "gridTable");
    ASSERT_EQ(grid.model()->rowCount(), 3);
    ASSERT_EQ(grid.model()->columnCount(), 2);
    // Inside this test the struct hides the fixture's Cell function, so the texts below are read
    // through the index.
    struct Cell {
        int row, column;
        zolte::ExerciseOutcome outcome;
    };
    // Rows are Ana, Ben and Cléo, columns Partages and Monnaie. Ana's "13" marks cell 0, 0, and
    // her clean Monnaie gives FirstTry at 0, 1.
    const Cell cells[] = {{0, 0, zolte::ExerciseOutcome::AfterWrongAnswers},
                          {0, 1, zolte::ExerciseOutcome::FirstTry},
                          {1, 1, zolte::ExerciseOutcome::AfterWrongAnswers},
                          {2, 0, zolte::ExerciseOutcome::FirstTry}};
    for (const Cell &cell : cells) {
        // Row and column as one number: 10 stands for row 1, column 0.
        SCOPED_TRACE(cell.row * 10 + cell.column);
        const QModelIndex index = grid.model()->index(cell.row, cell.column);
        EXPECT_EQ(index.data(Qt::BackgroundRole).value<QBrush>().color(),
                  OutcomeGridModel::OutcomeColour(cell.outcome));
        EXPECT_EQ(index.data().toString().toStdString(),
                  zolte::teaching::OutcomeText(cell.outcome));
    }
    EXPECT_EQ(grid.model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("Ana Roux"));
    // No pupil here had an answer revealed, so that colour is asked for directly. Without this
    // check one colour for every outcome would pass the loop above.
    EXPECT_NE(OutcomeGridModel::OutcomeColour(zolte::ExerciseOutcome::FirstTry),
              OutcomeGridModel::OutcomeColour(zolte::ExerciseOutcome::Revealed));
}

// SetUpClass is not called, so no series is played. The exercises stay empty, and the wait can
// therefore ask only for the end of the reading.
TEST_F(AnalysisTabTest, FolderWithoutJournalsSaysSo) {
    TeacherWindow &window = Open();
    window.ShowTab(window.Analysis());
    EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.Analysis().IsReading(); }, 20000));
    EXPECT_EQ(FindControl<QComboBox>(window.Analysis(), "fileChoice")->count(), 0);
    EXPECT_EQ(FindControl<QLabel>(window.Analysis(), "analysisStatus")->text(),
              QStringLiteral("Aucune série notée n'a encore de journal d'exercices."));
}

} // namespace
