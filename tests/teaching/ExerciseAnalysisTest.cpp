// The analysis of a problem file over the pupils' journals of exercises, on real journals in a
// temporary data folder: each exercise's counts, shares, median time and frequent wrong
// answers, each pupil's misses, other files left out and damaged lines counted.
#include "ExerciseAnalysis.h"
#include "CsvLine.h"
#include "ScoreFileBytes.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zolte::test {
namespace {

using teaching::ExerciseStats;
using teaching::ProblemFileAnalysis;

// One time a pupil met an exercise.
struct Meeting {
    // Names the journal to write to; EntryOf leaves it out of the entry.
    std::string pupil;
    std::string file;
    int number;
    ExerciseOutcome outcome;
    // A wrong answer given twice stands here twice, and both count.
    std::vector<std::string> wrongAnswers;
    long long seconds;
};

// Theme, statement and expected answer all come from the number, so the test can work them out
// again: exercise 3 has the theme "Thème 3" and the answer "103". The date is the same for every
// entry, so only the order in the journal tells which meeting is the latest.
ExerciseEntry EntryOf(const Meeting &meeting) {
    return {"2024-06-01T14:06:24+02:00",
            meeting.file,
            meeting.number,
            "Th\xC3\xA8me " + std::to_string(meeting.number),
            {"Enonc\xC3\xA9 " + std::to_string(meeting.number)},
            std::to_string(100 + meeting.number),
            meeting.wrongAnswers,
            meeting.outcome,
            meeting.seconds,
            {"1+1=2"}};
}

// The pupils are counted once each, shown counts every meeting, and the percentages are shares of
// the meetings. In the first case, exercise 1 has 3 pupils and 4 meetings: 2 first tries give 50
// and 1 revealed gives 25.
struct ExpectedStats {
    int number;
    size_t pupils;
    size_t shown;
    int firstTryPercent;
    int revealedPercent;
    // With an even number of meetings, the lower of the two middle times: 10, 30, 50 and 90 give
    // 30, not 40.
    long long medianSeconds;
    // In the order expected, the most frequent first.
    std::vector<std::pair<std::string, size_t>> wrongAnswers;
};

struct AnalysisCase {
    const char *name;
    std::vector<Meeting> meetings;
    std::vector<ExpectedStats> exercises;
    // A pupil who met the file without a miss is there with an empty list; one who never met it is
    // absent. The last meeting decides: cleo was shown the answer to exercise 1, then found it at
    // the first try, so she misses nothing.
    std::map<std::string, std::vector<int>> missed; // by pupil
    friend void PrintTo(const AnalysisCase &row, std::ostream *os) { *os << row.name; }
};

constexpr auto kFirst = ExerciseOutcome::FirstTry;
constexpr auto kLate = ExerciseOutcome::AfterWrongAnswers;
constexpr auto kShown = ExerciseOutcome::Revealed;
constexpr auto kLeft = ExerciseOutcome::Unsolved;

// In the last case six different answers compete for five places: "6", given twice, comes first,
// then "1" to "4", and "5" is dropped.
const AnalysisCase kAnalysisCases[] = {
    {"SharesMediansAndTheWrongAnswersMostGiven",
     {{"ana", "partages.dat", 1, kFirst, {}, 30},
      {"ben", "partages.dat", 1, kLate, {"13", "11"}, 50},
      {"cleo", "partages.dat", 1, kShown, {"13", "13", "14"}, 90},
      {"cleo", "partages.dat", 1, kFirst, {}, 10},
      {"ana", "partages.dat", 2, kLeft, {}, 5}},
     {{1, 3, 4, 50, 25, 30, {{"13", 3}, {"11", 1}, {"14", 1}}}, {2, 1, 1, 0, 0, 5, {}}},
     {{"ana", {2}}, {"ben", {1}}, {"cleo", {}}}},
    {"OtherFilesLeftOut",
     {{"ana", "partages.dat", 3, kLate, {"7"}, 12},
      {"ana", "monnaie.dat", 3, kFirst, {}, 1},
      {"ben", "partages.dat.bak", 3, kShown, {"8"}, 2}},
     {{3, 1, 1, 0, 0, 12, {{"7", 1}}}},
     {{"ana", {3}}}},
    {"NobodyPlayedIt", {{"ana", "monnaie.dat", 1, kFirst, {}, 1}}, {}, {}},
    {"MostFrequentKeepsFive",
     {{"ana", "partages.dat", 1, kLate, {"1", "2", "3", "4", "5", "6", "6"}, 1}},
     {{1, 1, 1, 0, 0, 1, {{"6", 2}, {"1", 1}, {"2", 1}, {"3", 1}, {"4", 1}}}},
     {{"ana", {1}}}},
};

struct ExerciseAnalysisTest : ::testing::TestWithParam<AnalysisCase> {};

// Writes the meetings into real journals, analyses one problem file, and compares the exercises,
// then the pupils.
TEST_P(ExerciseAnalysisTest, CountsWhatTheJournalsHold) {
    const AnalysisCase &row = GetParam();
    TempFolder folder;
    // All three pupils exist in every case, even those without a meeting, which shows that a score
    // file alone does not bring a pupil into the analysis.
    for (const char *pupil : {"ana", "ben", "cleo"}) {
        folder.Write(std::string(pupil) + ".sco", PupilHeaderBytes(pupil, "X", ""));
    }
    for (const Meeting &meeting : row.meetings) {
        // One call a meeting, so the journal grows in the order of the table, on which the last
        // outcome depends.
        ASSERT_TRUE(AppendToExerciseJournal(folder.Path(), meeting.pupil, {EntryOf(meeting)}).ok);
    }
    // The journals hold bare file names, so only the last part of this path may count in the
    // comparison.
    const ProblemFileAnalysis analysis =
        teaching::AnalyseProblemFile(folder.Path(), "/elsewhere/partages.dat");
    EXPECT_EQ(analysis.problemFile, "partages.dat");
    // Stops before the loop, which reads both lists with the same index.
    ASSERT_EQ(analysis.exercises.size(), row.exercises.size());
    for (size_t i = 0; i < row.exercises.size(); ++i) {
        const ExpectedStats &expected = row.exercises[i];
        const ExerciseStats &stats = analysis.exercises[i];
        SCOPED_TRACE("exercise " + std::to_string(expected.number));
        EXPECT_EQ(stats.number, expected.number);
        EXPECT_EQ(stats.theme, "Th\xC3\xA8me " + std::to_string(expected.number));
        EXPECT_EQ(stats.expectedAnswer, std::to_string(100 + expected.number));
        EXPECT_EQ(stats.pupils, expected.pupils);
        EXPECT_EQ(stats.shown, expected.shown);
        EXPECT_EQ(stats.FirstTryPercent(), expected.firstTryPercent);
        EXPECT_EQ(stats.RevealedPercent(), expected.revealedPercent);
        EXPECT_EQ(stats.medianSeconds, expected.medianSeconds);
        // Copied into pairs so that one comparison checks the answers, their counts and their
        // order.
        std::vector<std::pair<std::string, size_t>> answers;
        for (const teaching::WrongAnswerCount &answer : stats.frequentWrongAnswers) {
            answers.emplace_back(answer.answer, answer.count);
        }
        EXPECT_EQ(answers, expected.wrongAnswers);
        // The attempts keep one element a meeting, not one a pupil, hence the comparison with
        // shown.
        EXPECT_EQ(analysis.attempts.at(expected.number).size(), expected.shown);
    }
    // Compared as a whole map, so a pupil too many fails as surely as one missing; the order of
    // the pupils is not checked.
    std::map<std::string, std::vector<int>> missed;
    for (const teaching::PupilExercises &pupil : analysis.pupils) {
        missed[pupil.id] = pupil.Missed();
        // The header was written with the identifier as first name and "X" as second; the analysis
        // joins them with a blank.
        EXPECT_EQ(pupil.name, pupil.id + " X");
    }
    EXPECT_EQ(missed, row.missed);
    EXPECT_EQ(analysis.damagedLines, 0u);
}

INSTANTIATE_TEST_SUITE_P(Journals, ExerciseAnalysisTest, ::testing::ValuesIn(kAnalysisCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(ExerciseAnalysis, DamagedLinesCountedAndFilesListed) {
    TempFolder folder;
    folder.Write("ana.sco", PupilHeaderBytes("Ana", "", ""));
    ASSERT_TRUE(AppendToExerciseJournal(folder.Path(), "ana",
                                        {EntryOf({"ana", "partages.dat", 1, kFirst, {}, 3}),
                                         EntryOf({"ana", "monnaie.dat", 2, kFirst, {}, 3})})
                    .ok);
    // Writes the journal back with one more line that is no entry. The good lines before it must
    // still be read.
    folder.Write("ana.exo", ReadBytes(folder.File("ana.exo")) + "pas une ligne\n");
    const ProblemFileAnalysis analysis =
        teaching::AnalyseProblemFile(folder.Path(), "partages.dat");
    EXPECT_EQ(analysis.damagedLines, 1u);
    EXPECT_EQ(analysis.exercises.size(), 1u);
    // The list covers every file in the journals, not only the one analysed, and "monnaie.dat"
    // comes first although it was written second.
    EXPECT_EQ(teaching::AnalysedProblemFiles(folder.Path()),
              (std::vector<std::string>{"monnaie.dat", "partages.dat"}));
    EXPECT_EQ(analysis.LastOutcome("ana", 1), kFirst);
    // Ana did meet an exercise 2, but in monnaie.dat: outcomes of another file must not show here.
    EXPECT_EQ(analysis.LastOutcome("ana", 2), std::nullopt);
}

TEST(ExerciseAnalysis, CsvHoldsOneLinePerExercise) {
    TempFolder folder;
    folder.Write("ana.sco", PupilHeaderBytes("Ana", "", ""));
    ASSERT_TRUE(AppendToExerciseJournal(folder.Path(), "ana",
                                        {EntryOf({"ana", "partages.dat", 4, kLate, {"=3"}, 8})})
                    .ok);
    const std::string csv =
        teaching::AnalysisCsv(teaching::AnalyseProblemFile(folder.Path(), "partages.dat"));
    // Keeps only what ends with a line feed, so a last line without one would be lost and the
    // count below would fail.
    const std::vector<std::string> lines = [&] {
        std::vector<std::string> split;
        for (size_t start = 0, end; (end = csv.find('\n', start)) != std::string::npos;
             start = end + 1) {
            split.push_back(csv.substr(start, end - start));
        }
        return split;
    }();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "fichier;numero;theme;reponse_attendue;eleves;fois;premier_essai_pct;"
                        "revelees_pct;temps_median_s;reponses_fausses_frequentes");
    const auto fields = SplitCsvLine(lines[1], ';');
    ASSERT_TRUE(fields.has_value());
    // Ten fields, as many as the titles; the indexes below follow their order.
    ASSERT_EQ(fields->size(), 10u);
    EXPECT_EQ((*fields)[1], "4");
    EXPECT_EQ((*fields)[5], "1");
    // The only meeting was solved after a wrong answer, so no first try: 0 percent.
    EXPECT_EQ((*fields)[6], "0");
    EXPECT_EQ((*fields)[8], "8");
}

} // namespace
} // namespace zolte::test
