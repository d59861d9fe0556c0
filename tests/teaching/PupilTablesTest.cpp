// The data folder as the teacher's tables see it: each column of the pupils' and the results'
// tables by what it shows, from score files and journals written as the player writes them.
#include "ResultsTable.h"
#include "ScoreFile.h"
#include "SeriesJournal.h"
#include "TeacherFolder.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zolte::teaching {
namespace {

using zolte::test::TempFolder;

// marie has played exocalc.dat twice and fractions.dat once, each series in her journal, the
// last one of exocalc.dat in between the two others; luc has played nothing; zoe's score file
// has lost the end of its header.
class PupilTablesTest : public testing::Test {
  protected:
    void SetUp() override {
        WritePupil("marie", "\x05Marie",
                   "\x06"
                   "Dupont");
        WritePupil("luc", "\x03Luc", "\x05L\xE9ger");
        folder_.Write("zoe.sco", std::string("\x03Zo\xE9", 4) + std::string(26, '\0'));
        const ScoreFiles scoreFiles(folder_.Path(), "zolte");
        for (const auto &[date, file, score] : kSeries) {
            ASSERT_TRUE(
                scoreFiles.RecordSeriesScore("marie", file, static_cast<int16_t>(score)).ok);
            ASSERT_TRUE(AppendToJournal(folder_.Path(), "marie",
                                        {date, file, "zolte", score, 10, 5, 1, 0, 90})
                            .ok);
        }
    }

    void WritePupil(const std::string &id, const std::string &name1, const std::string &name2) {
        std::string header(53, '\0');
        header.replace(0, name1.size(), name1);
        header.replace(21, name2.size(), name2);
        folder_.Write(id + ".sco", header);
    }

    struct Series {
        std::string date;
        std::string file;
        int score;
    };
    const std::vector<Series> kSeries{{"2024-06-03T09:15:00+02:00", "exocalc.dat", 60},
                                      {"2024-06-04T10:20:00+02:00", "fractions.dat", 100},
                                      {"2024-06-05T11:25:00+02:00", "exocalc.dat", 40}};
    TempFolder folder_;
};

TEST_F(PupilTablesTest, PupilsTableCountsEverySeriesAndShowsTheNewest) {
    const TeacherFolder folder = TeacherFolder::Read(folder_.Path());
    ASSERT_TRUE(folder.Listed());
    const std::vector<PupilSummary> pupils = folder.Summaries();
    ASSERT_EQ(pupils.size(), 3u); // zoe's header is cut, but her file is read
    EXPECT_EQ(pupils[0].id, "luc");
    EXPECT_EQ(pupils[0].name2, "Léger");
    EXPECT_EQ(pupils[0].series, 0);
    EXPECT_EQ(pupils[0].lastSeriesDate, "");
    EXPECT_EQ(pupils[1].id, "marie");
    EXPECT_EQ(pupils[1].series, 3);
    EXPECT_EQ(pupils[1].lastSeriesDate, "2024-06-05T11:25:00+02:00");
    EXPECT_EQ(folder.Problems(),
              std::vector<std::string>{"zoe.sco : fichier abîmé : en-tête incomplet (30 octets "
                                       "sur 53) : ZOLTE signalera une erreur d'entrée-sortie pour "
                                       "cet élève ; « eleve creer --remplacer » le refait"});
}

// One row a column: what the window shows and what the CSV holds, for marie's exocalc.dat,
// whose last series is not the journal's last line.
struct ColumnCase {
    const char *name;
    ResultColumn column;
    std::string shown;
    std::string csv;
};

void PrintTo(const ColumnCase &row, std::ostream *out) {
    *out << row.name;
}

class ResultColumnTest : public PupilTablesTest, public testing::WithParamInterface<ColumnCase> {};

TEST_P(ResultColumnTest, ShowsItsPartOfTheRecord) {
    const TeacherFolder folder = TeacherFolder::Read(folder_.Path());
    const std::vector<ResultRow> rows = folder.Results();
    const auto row = std::find_if(rows.begin(), rows.end(), [](const ResultRow &r) {
        return r.id == "marie" && r.exerciseFile == "exocalc.";
    });
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(ShownText(*row, GetParam().column), GetParam().shown);
    EXPECT_EQ(CsvText(*row, GetParam().column), GetParam().csv);
}

const ColumnCase kColumnCases[] = {
    {"Pupil", ResultColumn::Pupil, "marie", "marie"},
    {"Name1", ResultColumn::Name1, "Marie", "Marie"},
    {"Name2", ResultColumn::Name2, "Dupont", "Dupont"},
    {"ExerciseFile", ResultColumn::ExerciseFile, "exocalc.dat", "exocalc.dat"},
    {"Program", ResultColumn::Program, "zolte", "zolte"},
    {"Series", ResultColumn::Series, "2", "2"},
    {"BestScore", ResultColumn::BestScore, "60", "60"},
    {"LastScore", ResultColumn::LastScore, "40", "40"},
    {"LastDate", ResultColumn::LastDate, "05/06/2024 11:25", "2024-06-05 11:25"},
};

INSTANTIATE_TEST_SUITE_P(Columns, ResultColumnTest, testing::ValuesIn(kColumnCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(PupilTablesTest, ResultsCsvHasOneLineARecordUnderTheWindowsColumns) {
    const TeacherFolder folder = TeacherFolder::Read(folder_.Path());
    std::string csv = ResultsCsvTitleLine() + '\n';
    for (const ResultRow &row : folder.Results()) {
        csv += ResultsCsvLine(row) + '\n';
    }
    EXPECT_EQ(csv, "identifiant;nom1;nom2;fichier;programme;series;meilleur_score;dernier_score;"
                   "derniere_date\n"
                   "luc;Luc;Léger;;;;;;\n"
                   "marie;Marie;Dupont;exocalc.dat;zolte;2;60;40;2024-06-05 11:25\n"
                   "marie;Marie;Dupont;fractions.dat;zolte;1;100;100;2024-06-04 10:20\n"
                   "zoe;;;;;;;;\n");
    std::vector<std::string> titles;
    for (const ResultColumn column : kResultColumns) {
        titles.emplace_back(ColumnTitle(column));
    }
    EXPECT_EQ(titles,
              (std::vector<std::string>{"Élève", "Nom 1", "Nom 2", "Fichier", "Programme", "Séries",
                                        "Meilleur score", "Dernier score", "Dernière série"}));
}

// The folder as it changes: read again on demand, a pupil found by the folder's name, and a
// folder that cannot be listed said so.
TEST_F(PupilTablesTest, FolderIsReadAgainOnDemand) {
    TeacherFolder folder = TeacherFolder::Read(folder_.Path());
    EXPECT_EQ(folder.FindPupil("paul"), nullptr);
    WritePupil("paul", "\x04Paul", "");
    EXPECT_EQ(folder.FindPupil("paul"), nullptr);
    folder.Refresh();
    ASSERT_NE(folder.FindPupil("paul"), nullptr);
    EXPECT_EQ(folder.FindPupil("paul")->contents.header.name1, "Paul");
    EXPECT_EQ(folder.Pupils().size(), 4u);

    const TeacherFolder missing = TeacherFolder::Read(folder_.File("absent/"));
    EXPECT_FALSE(missing.Listed());
    EXPECT_TRUE(missing.Pupils().empty());
    EXPECT_EQ(missing.Problems(),
              std::vector<std::string>{"impossible de lire le dossier des élèves " +
                                       folder_.File("absent/") + " : le dossier n'existe pas"});
}

// Within one pupil the journal is read once whatever the records: each record finds the last
// series of its key, the key being the first 8 bytes of the file's and the program's names.
TEST_F(PupilTablesTest, EachRecordFindsTheLastSeriesOfItsKey) {
    ASSERT_TRUE(
        AppendToJournal(folder_.Path(), "marie",
                        {"2024-06-06T08:00:00+02:00", "exocalc.bis", "zolte", 20, 10, 2, 0, 0, 30})
            .ok);
    ASSERT_TRUE(
        AppendToJournal(folder_.Path(), "marie",
                        {"2024-06-07T08:00:00+02:00", "exocalc.dat", "autre", 10, 10, 1, 0, 0, 30})
            .ok);
    const PupilResults pupil = ReadPupilResults(folder_.Path(), "marie");
    EXPECT_EQ(pupil.journalSeries, 5u);
    const std::vector<ResultRow> rows = ResultRows(pupil);
    ASSERT_EQ(rows.size(), 2u);
    // "exocalc.bis" shares its first 8 bytes: it counts in the record, as the player counts
    // its series there; the other program's series does not.
    EXPECT_EQ(rows[0].lastScore, 20);
    EXPECT_EQ(rows[0].lastDate, "2024-06-06T08:00:00+02:00");
    EXPECT_EQ(rows[1].lastScore, 100);
    // Both whole names are said, so that the teacher knows that the record mixes two files.
    EXPECT_EQ(ShownText(rows[0], ResultColumn::ExerciseFile), "exocalc.dat, exocalc.bis");
    EXPECT_EQ(ShownText(rows[1], ResultColumn::ExerciseFile), "fractions.dat");
}

// Where the journal knows nothing of a record (a journal lost, or series recorded before there
// was one), the score file's 8-character key is all there is to show.
TEST_F(PupilTablesTest, RecordWithoutJournalShowsItsKey) {
    ASSERT_TRUE(std::filesystem::remove(folder_.File("marie.jnl")));
    const std::vector<ResultRow> rows = ResultRows(ReadPupilResults(folder_.Path(), "marie"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(ShownText(rows[0], ResultColumn::ExerciseFile), "exocalc.");
    EXPECT_EQ(ShownText(rows[1], ResultColumn::ExerciseFile), "fraction");
    EXPECT_EQ(ShownText(rows[0], ResultColumn::LastDate), "");
}

// The window shows the program only when the rows come from more than one.
TEST_F(PupilTablesTest, ProgramColumnIsForSeveralPrograms) {
    std::vector<ResultRow> rows = TeacherFolder::Read(folder_.Path()).Results();
    EXPECT_FALSE(SeveralPrograms(rows)); // luc's and zoe's rows have no program
    rows.back().program = "autre";
    EXPECT_TRUE(SeveralPrograms(rows));
    EXPECT_FALSE(SeveralPrograms({}));
}

// A journal past what a chart keeps: its newest series, and a word of what is left out.
TEST_F(PupilTablesTest, LongJournalShowsItsNewestSeriesAndSaysSo) {
    std::string journal = JournalTitleLine() + '\n';
    const size_t all = kMaxKeptJournalEntries + 5;
    for (size_t i = 0; i < all; ++i) {
        journal += JournalLine({"2024-06-01T10:00:00+02:00", "s" + std::to_string(i) + ".dat",
                                "zolte", 50, 10, 5, 0, 0, 60}) +
                   '\n';
    }
    folder_.Write("marie.jnl", journal);
    const PupilJournal read = ReadPupilJournal(folder_.Path(), "marie");
    ASSERT_EQ(read.entries.size(), kMaxKeptJournalEntries);
    EXPECT_EQ(read.entries.front().problemFile, "s5.dat");
    EXPECT_EQ(read.entries.back().problemFile, "s" + std::to_string(all - 1) + ".dat");
    EXPECT_EQ(read.problems, std::vector<std::string>{
                                 "marie.jnl : seules les 200000 dernières séries sont montrées, "
                                 "5 plus anciennes laissées de côté"});
    // The results read the whole journal: every series counts.
    EXPECT_EQ(ReadPupilResults(folder_.Path(), "marie").journalSeries, all);
}

} // namespace
} // namespace zolte::teaching
