// The results' tab on a folder of score files and journals written by the core as the player
// writes them: the table, its sorting, filter and CSV, and the chart of a pupil's progress.
#include "ResultsTab.h"
#include "ProgressChart.h"
#include "ScoreFile.h"
#include "SeriesJournal.h"
#include "TeacherWindowFixture.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QSortFilterProxyModel>
#include <QTableView>

namespace {

using zolte::test::ReadBytes;

// Waits until the chart shows the pupil asked for last, whose journal is read off the window's
// thread.
void WaitForChart(const TeacherWindow &window) {
    // qWaitFor runs the event loop while it polls, so a journal read on the other thread can be
    // delivered here; a plain sleep would block it. It returns at once when no reading is under
    // way, so the call that chooses the pupil must come first. The limit is 20000 ms, and running
    // out is reported without stopping the test.
    EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.Results().IsReadingJournal(); }, 20000));
}

// Two pupils with opposite data: marie has series in two files, luc has none. SetUp writes them to
// disk before Open builds the window, so the window's first reading already finds them.
class ResultsTabTest : public TeacherWindowTest {
  protected:
    void SetUp() override {
        // Each name is stored as a length byte followed by its letters. "Dupont" is a separate
        // literal because D is a hexadecimal digit: written in one piece, the escape would be read
        // as \x06D.
        WritePupil("marie", "\x05Marie",
                   "\x06"
                   "Dupont");
        // The é is the single byte E9, so the length 5 counts bytes as well as letters; the table
        // must show it as "Léger".
        WritePupil("luc", "\x03Luc", "\x05L\xE9ger");
        const zolte::ScoreFiles scoreFiles(folder_.Path(), "zolte");
        // Three series in two files, all marie's: exocalc.dat gets 60 on the 3rd and 80 on the
        // 4th, fractions.dat gets 100 on the 5th. The tests below count on these numbers.
        for (const auto &[file, score, day, firstTry] :
             std::vector<std::tuple<std::string, int, int, int>>{{"exocalc.dat", 60, 3, 4},
                                                                 {"exocalc.dat", 80, 4, 6},
                                                                 {"fractions.dat", 100, 5, 4}}) {
            // Each series goes into both the score file and the journal. A fatal failure in SetUp
            // keeps the test's body from running on half-written data.
            ASSERT_TRUE(
                scoreFiles.RecordSeriesScore("marie", file, static_cast<int16_t>(score)).ok);
            // The day is put after a fixed "0", so it must stay a single digit: 4 gives
            // 2024-06-04T09:15:00+02:00. The 10 and firstTry come back in the tooltip as "6 sur
            // 10".
            const zolte::JournalEntry entry{"2024-06-0" + std::to_string(day) + "T09:15:00+02:00",
                                            file,
                                            "zolte",
                                            score,
                                            10,
                                            firstTry,
                                            2,
                                            0,
                                            300};
            ASSERT_TRUE(zolte::AppendToJournal(folder_.Path(), "marie", entry).ok);
        }
    }

    void WritePupil(const std::string &id, const std::string &name1, const std::string &name2) {
        // The header is 53 zero bytes, with name1 laid over it from byte 0 and name2 from byte 21.
        // A name1 of more than 21 bytes would be cut into by name2, and a name2 of more than 32
        // would make the header longer.
        std::string header(53, '\0');
        header.replace(0, name1.size(), name1);
        header.replace(21, name2.size(), name2);
        folder_.Write(id + ".sco", header);
    }

    // The table as shown, one line a row, cells apart by '|'.
    static QStringList Shown(const TeacherWindow &window) {
        // The model is taken from the view, so the rows come in the order and selection that
        // sorting and filtering give them. Hidden columns are read too, which is why "zolte"
        // appears in the expected rows.
        const QAbstractItemModel *model = FindControl<QTableView>(window, "resultsTable")->model();
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column) {
                // An empty cell still adds an empty string, so each row keeps its nine cells:
                // luc's row ends in six bars in a row.
                cells << model->index(row, column).data().toString();
            }
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
};

TEST_F(ResultsTabTest, TableOfPupilsAndFilesSortedAndFiltered) {
    TeacherWindow &window = Open();
    // The two series on exocalc.dat make one row with a count of 2 and the date of the later one.
    // 80 is both the highest and the last score there.
    EXPECT_EQ(Shown(window),
              (QStringList{"luc|Luc|Léger||||||",
                           "marie|Marie|Dupont|exocalc.dat|zolte|2|80|80|04/06/2024 09:15",
                           "marie|Marie|Dupont|fractions.dat|zolte|1|100|100|05/06/2024 09:15"}));
    auto *table = FindControl<QTableView>(window, "resultsTable");
    // A pupil without a result comes last in either order.
    table->sortByColumn(6, Qt::AscendingOrder);
    // Scores compare as numbers: 80 comes before 100, where a comparison of texts would put "100"
    // first.
    EXPECT_TRUE(Shown(window).front().contains(QStringLiteral("exocalc.")));
    EXPECT_TRUE(Shown(window).back().startsWith(QStringLiteral("luc|")));
    // Simply reversing the ascending order would bring luc's empty score to the top, so the same
    // check is made again here.
    table->sortByColumn(6, Qt::DescendingOrder);
    EXPECT_TRUE(Shown(window).back().startsWith(QStringLiteral("luc|")));
    EXPECT_TRUE(Shown(window).front().contains(QStringLiteral("fractions.dat")))
        << Shown(window).join(QLatin1Char('\n')).toStdString();
    // The rows are read straight after setText, so the filter has to be applied before that call
    // returns.
    FindControl<QLineEdit>(window, "filterEdit")->setText(QStringLiteral("EXOCALC"));
    EXPECT_EQ(Shown(window),
              QStringList{"marie|Marie|Dupont|exocalc.dat|zolte|2|80|80|04/06/2024 09:15"});
}

// The filter as a teacher types it: without accents or capitals; and a word when nothing
// matches, so that an empty table is not taken for an empty folder.
struct FilterCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char *name;
    QString filter;
    QStringList pupils; // the first cell of each row shown
};

// GoogleTest finds this overload through the argument's type and prints the case's name instead of
// its bytes.
void PrintTo(const FilterCase &row, std::ostream *out) {
    *out << row.name;
}

class ResultsFilterTest : public ResultsTabTest, public testing::WithParamInterface<FilterCase> {};

TEST_P(ResultsFilterTest, IgnoresCaseAndAccents) {
    TeacherWindow &window = Open();
    FindControl<QLineEdit>(window, "filterEdit")->setText(GetParam().filter);
    QStringList pupils;
    for (const QString &row : Shown(window)) {
        pupils << row.section(QLatin1Char('|'), 0, 0);
    }
    EXPECT_EQ(pupils, GetParam().pupils);
    // isHidden looks at the label's own state; isVisible would also be false just because the
    // results' tab is not in front.
    EXPECT_EQ(!FindControl<QLabel>(window, "noMatchLabel")->isHidden(), pupils.isEmpty());
}

// A piece of a cell is enough to match: "fractions.d" finds fractions.dat. The empty filter keeps
// all three rows, so marie is listed twice.
const FilterCase kFilterCases[] = {
    {"PlainFindsAccented", QStringLiteral("leger"), {"luc"}},
    {"UpperFindsAccented", QStringLiteral("LÉGER"), {"luc"}},
    {"WholeFileName", QStringLiteral("fractions.d"), {"marie"}},
    {"Nothing", QStringLiteral("zoé"), {}},
    {"Empty", QString(), {"luc", "marie", "marie"}},
};

INSTANTIATE_TEST_SUITE_P(Filters, ResultsFilterTest, testing::ValuesIn(kFilterCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// A date shown as "04/06/2024" still sorts in time order: the 5th of June of one year after the
// 4th of July of the year before.
TEST_F(ResultsTabTest, DatesSortInTimeOrder) {
    // Written before Open, so that luc's row with nothing in it is replaced by one for vieux.dat
    // and no blank date is left to sort.
    ASSERT_TRUE(
        zolte::ScoreFiles(folder_.Path(), "zolte").RecordSeriesScore("luc", "vieux.dat", 30).ok);
    ASSERT_TRUE(zolte::AppendToJournal(
                    folder_.Path(), "luc",
                    {"2023-07-04T09:00:00+02:00", "vieux.dat", "zolte", 30, 10, 3, 2, 1, 200})
                    .ok);
    TeacherWindow &window = Open();
    auto *table = FindControl<QTableView>(window, "resultsTable");
    table->sortByColumn(8, Qt::AscendingOrder);
    QStringList dates;
    for (const QString &row : Shown(window)) {
        dates << row.section(QLatin1Char('|'), 8, 8);
    }
    // Sorted as text, "04/06/2024" would come before "04/07/2023", so this order holds only when
    // the dates themselves are compared.
    EXPECT_EQ(dates, (QStringList{"04/07/2023 09:00", "04/06/2024 09:15", "05/06/2024 09:15"}));
}

// The program's column is hidden while one program alone recorded series.
TEST_F(ResultsTabTest, ProgramColumnOnlyForSeveralPrograms) {
    TeacherWindow &window = Open();
    auto *table = FindControl<QTableView>(window, "resultsTable");
    constexpr int kProgramColumn = 4;
    // Checks that column 4 is still the program's; if the columns moved, the test would fail here
    // rather than look at another one.
    EXPECT_EQ(table->model()->headerData(kProgramColumn, Qt::Horizontal).toString(),
              QStringLiteral("Programme"));
    EXPECT_TRUE(table->isColumnHidden(kProgramColumn));
    // A score file entry from a second program is enough to bring the column out; no journal line
    // is written for it.
    ASSERT_TRUE(
        zolte::ScoreFiles(folder_.Path(), "autre").RecordSeriesScore("luc", "a.dat", 50).ok);
    window.Reader().Read();
    WaitForFolder(window);
    EXPECT_FALSE(table->isColumnHidden(kProgramColumn));
}

TEST_F(ResultsTabTest, ChartHasOneLinePerFileWithItsPointsAndTooltips) {
    TeacherWindow &window = Open();
    auto *table = FindControl<QTableView>(window, "resultsTable");
    // Row 0 is luc's, so row 1 is marie's exocalc.dat. The chart belongs to the pupil rather than
    // the row, hence the two lines expected below.
    table->setCurrentIndex(table->model()->index(1, 0));
    WaitForChart(window);
    const auto *chart = FindControl<ProgressChart>(window, "chart");
    EXPECT_EQ(chart->chart()->title(), QStringLiteral("Progression de Marie Dupont (marie)"));
    const QList<QLineSeries *> lines = chart->Lines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0]->name(), QStringLiteral("exocalc.dat"));
    EXPECT_EQ(lines[1]->name(), QStringLiteral("fractions.dat"));
    ASSERT_EQ(lines[0]->count(), 2);
    EXPECT_EQ(lines[0]->at(0).y(), 60);
    EXPECT_EQ(lines[0]->at(1).y(), 80);
    EXPECT_LT(lines[0]->at(0).x(), lines[0]->at(1).x());
    // The x axis counts milliseconds since the epoch. The offset in the text fixes the instant,
    // 07:15 UTC, so the test does not depend on the machine's time zone.
    EXPECT_EQ(lines[0]->at(1).x(),
              QDateTime::fromString(QStringLiteral("2024-06-04T09:15:00+02:00"), Qt::ISODate)
                  .toMSecsSinceEpoch());
    const QString expected =
        QStringLiteral("exocalc.dat\n%1\nScore : 80\nRéussis du premier coup : 6 sur 10")
            .arg(QDateTime::fromString(QStringLiteral("2024-06-04T09:15:00+02:00"), Qt::ISODate)
                     .toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    EXPECT_EQ(chart->ToolTipOf(lines[0], 1), expected);
    // The signal is emitted by hand, so the tooltip is tested without moving a mouse over a drawn
    // point.
    emit lines[0]->hovered(lines[0]->at(1), true);
    EXPECT_EQ(chart->toolTip(), expected);

    // Going from marie to luc, who has no journal, must clear her lines and not leave them under
    // his name.
    table->setCurrentIndex(table->model()->index(0, 0));
    WaitForChart(window);
    EXPECT_TRUE(chart->Lines().isEmpty());
    EXPECT_TRUE(chart->chart()->title().contains(QStringLiteral("aucune série")));
}

// A journal whose lines are not in time order (a clock put right) still draws each line from
// left to right; the points at 100 and at the ends show whole, inside the plot.
TEST_F(ResultsTabTest, ChartInTimeOrderWithEveryPointWhole) {
    // Empties the journal that SetUp filled, so that the three series below are the only ones
    // drawn.
    folder_.Write("marie.jnl", "");
    for (const auto &[date, score] :
         std::vector<std::pair<std::string, int>>{{"2024-09-20T09:00:00+02:00", 100},
                                                  {"2024-06-03T09:00:00+02:00", 40},
                                                  {"2024-07-01T09:00:00+02:00", 100}}) {
        ASSERT_TRUE(zolte::AppendToJournal(folder_.Path(), "marie",
                                           {date, "exocalc.dat", "zolte", score, 10, 5, 1, 0, 60})
                        .ok);
    }
    TeacherWindow &window = Open();
    window.ShowTab(window.Results());
    window.Results().ShowPupil("marie");
    WaitForChart(window);
    auto *chart = FindControl<ProgressChart>(window, "chart");
    chart->resize(600, 400);
    // Lets the resize and layout events run before positions are read from the plot.
    QTest::qWait(50);
    const QList<QLineSeries *> lines = chart->Lines();
    ASSERT_EQ(lines.size(), 1);
    QList<qreal> scores;
    for (int i = 0; i < lines[0]->count(); ++i) {
        scores << lines[0]->at(i).y();
        if (i > 0) {
            EXPECT_LT(lines[0]->at(i - 1).x(), lines[0]->at(i).x()) << "point " << i;
        }
    }
    // The journal holds September, June, July; sorted by date, that gives 40, 100, 100.
    EXPECT_EQ(scores, (QList<qreal>{40, 100, 100}));
    // Point 0 was the second line of the journal, so the tooltips must have been reordered along
    // with the points.
    EXPECT_TRUE(chart->ToolTipOf(lines[0], 0).contains(QStringLiteral("Score : 40")));
    const QRectF plot = chart->chart()->plotArea();
    // markerSize is the marker's full width, so half of it is what sticks out around the point's
    // centre.
    const qreal radius = lines[0]->markerSize() / 2;
    for (int i = 0; i < lines[0]->count(); ++i) {
        const QPointF at = chart->chart()->mapToPosition(lines[0]->at(i), lines[0]);
        SCOPED_TRACE(i);
        // y grows downwards on the screen, so a point at 100 is the one that risks crossing the
        // top edge.
        EXPECT_GE(at.y() - radius, plot.top());
        EXPECT_GE(at.x() - radius, plot.left());
        EXPECT_LE(at.x() + radius, plot.right());
    }
}

TEST_F(ResultsTabTest, DamagedJournalLineIsSkippedAndCounted) {
    const std::string journal = ReadBytes(folder_.File("marie.jnl"));
    // The line is added after marie's good ones, which must survive: the pupil's two files are
    // still drawn below.
    folder_.Write("marie.jnl", journal + "abîmée\n");
    TeacherWindow &window = Open();
    EXPECT_EQ(FindControl<QLabel>(window, "problemsLabel")->text(),
              QStringLiteral("marie.jnl : 1 ligne abîmée ignorée"));
    window.Results().ShowPupil("marie");
    WaitForChart(window);
    EXPECT_EQ(FindControl<ProgressChart>(window, "chart")->Lines().size(), 2);
}

} // namespace
