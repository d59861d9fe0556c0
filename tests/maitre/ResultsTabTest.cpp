// The results' tab on a folder of score files and journals written by the core as the player
// writes them: the table, its sorting, filter and CSV, and the chart of a pupil's progress.
#include "ResultsTab.h"
#include "ProgressChart.h"
#include "ScoreFile.h"
#include "SeriesJournal.h"
#include "TeacherWindowFixture.h"

#include <QDateTime>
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
    EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.Results().IsReadingJournal(); }, 20000));
}

class ResultsTabTest : public TeacherWindowTest {
  protected:
    void SetUp() override {
        WritePupil("marie", "\x05Marie",
                   "\x06"
                   "Dupont");
        WritePupil("luc", "\x03Luc", "\x05L\xE9ger");
        const zolte::ScoreFiles scoreFiles(folder_.Path(), "zolte");
        for (const auto &[file, score, day, firstTry] :
             std::vector<std::tuple<std::string, int, int, int>>{{"exocalc.dat", 60, 3, 4},
                                                                 {"exocalc.dat", 80, 4, 6},
                                                                 {"fractions.dat", 100, 5, 4}}) {
            ASSERT_TRUE(
                scoreFiles.RecordSeriesScore("marie", file, static_cast<int16_t>(score)).ok);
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
        std::string header(53, '\0');
        header.replace(0, name1.size(), name1);
        header.replace(21, name2.size(), name2);
        folder_.Write(id + ".sco", header);
    }

    // The table as shown, one line a row, cells apart by '|'.
    static QStringList Shown(const TeacherWindow &window) {
        const QAbstractItemModel *model = FindControl<QTableView>(window, "resultsTable")->model();
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column) {
                cells << model->index(row, column).data().toString();
            }
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
};

TEST_F(ResultsTabTest, TableOfPupilsAndFilesSortedAndFiltered) {
    TeacherWindow &window = Open();
    EXPECT_EQ(Shown(window),
              (QStringList{"luc|Luc|Léger||||||",
                           "marie|Marie|Dupont|exocalc.|zolte|2|80|80|2024-06-04 09:15",
                           "marie|Marie|Dupont|fraction|zolte|1|100|100|2024-06-05 09:15"}));
    auto *table = FindControl<QTableView>(window, "resultsTable");
    // A pupil without a result comes last in either order.
    table->sortByColumn(6, Qt::AscendingOrder);
    EXPECT_TRUE(Shown(window).front().contains(QStringLiteral("exocalc.")));
    EXPECT_TRUE(Shown(window).back().startsWith(QStringLiteral("luc|")));
    table->sortByColumn(6, Qt::DescendingOrder);
    EXPECT_TRUE(Shown(window).back().startsWith(QStringLiteral("luc|")));
    EXPECT_TRUE(Shown(window).front().contains(QStringLiteral("fraction")))
        << Shown(window).join(QLatin1Char('\n')).toStdString();
    FindControl<QLineEdit>(window, "filterEdit")->setText(QStringLiteral("EXOCALC"));
    EXPECT_EQ(Shown(window),
              QStringList{"marie|Marie|Dupont|exocalc.|zolte|2|80|80|2024-06-04 09:15"});
}

TEST_F(ResultsTabTest, CsvHasTheToolsColumnsAndTheJournals) {
    TeacherWindow &window = Open();
    FindControl<QLineEdit>(window, "filterEdit")->setText(QStringLiteral("marie"));
    services_.chosenFile = Path("export.csv");
    window.Results().ChooseAndExport();
    EXPECT_TRUE(services_.errors.isEmpty());
    EXPECT_EQ(ReadBytes(folder_.File("export.csv")),
              "identifiant;nom1;nom2;fichier;programme;series;meilleur_score;dernier_score;"
              "derniere_date\n"
              "marie;Marie;Dupont;exocalc.;zolte;2;80;80;2024-06-04T09:15:00+02:00\n"
              "marie;Marie;Dupont;fraction;zolte;1;100;100;2024-06-05T09:15:00+02:00\n");
}

TEST_F(ResultsTabTest, ChartHasOneLinePerFileWithItsPointsAndTooltips) {
    TeacherWindow &window = Open();
    auto *table = FindControl<QTableView>(window, "resultsTable");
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
    EXPECT_EQ(lines[0]->at(1).x(),
              QDateTime::fromString(QStringLiteral("2024-06-04T09:15:00+02:00"), Qt::ISODate)
                  .toMSecsSinceEpoch());
    const QString expected =
        QStringLiteral("exocalc.dat\n%1\nScore : 80\nRéussis du premier coup : 6 sur 10")
            .arg(QDateTime::fromString(QStringLiteral("2024-06-04T09:15:00+02:00"), Qt::ISODate)
                     .toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    EXPECT_EQ(chart->ToolTipOf(lines[0], 1), expected);
    emit lines[0]->hovered(lines[0]->at(1), true);
    EXPECT_EQ(chart->toolTip(), expected);

    table->setCurrentIndex(table->model()->index(0, 0));
    WaitForChart(window);
    EXPECT_TRUE(chart->Lines().isEmpty());
    EXPECT_TRUE(chart->chart()->title().contains(QStringLiteral("aucune série")));
}

TEST_F(ResultsTabTest, DamagedJournalLineIsSkippedAndCounted) {
    const std::string journal = ReadBytes(folder_.File("marie.jnl"));
    folder_.Write("marie.jnl", journal + "abîmée\n");
    TeacherWindow &window = Open();
    EXPECT_EQ(FindControl<QLabel>(window, "problemsLabel")->text(),
              QStringLiteral("marie.jnl : 1 ligne abîmée ignorée"));
    window.Results().ShowPupil("marie");
    WaitForChart(window);
    EXPECT_EQ(FindControl<ProgressChart>(window, "chart")->Lines().size(), 2);
}

} // namespace
