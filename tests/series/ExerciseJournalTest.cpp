// The pupil's journal of exercises: the lines that series played through the core append, one
// per exercise shown, what each line keeps (the statement as shown, the wrong answers in order,
// the outcome, the time on show, the sheet's lines), lines that read back as they were written,
// bounds on what a line keeps, and readers that skip damaged lines.
#include "ExerciseJournal.h"
#include "CsvLine.h"
#include "LocalTimeText.h"
#include "ScoreFileBytes.h"
#include "SeriesTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

namespace zolte {

// Four parameterized suites drive the journal from both ends. The first turns a list of Steps into
// calls on a Series, moves a hand-set clock between them, closes the series and compares the
// scanned entries with the expected ones, in play order. The other three need no series: they
// build entries with Entry or lines with GoodLine and pass them through writing, parsing or
// scanning. Where a journal file is needed, it lives in a TempFolder of that test and takes its
// name from the pupil's identifier. The printer below lets a failed comparison show an entry as
// its journal line.
void PrintTo(const ExerciseEntry &entry, std::ostream *os) {
    *os << ExerciseJournalLine(entry);
}

namespace test {
namespace {

const std::string kPupil = "eleve01";
// The titles give the field order that WithField counts from 0: theme is field 3, reponses_fausses
// 6, issue 7 and duree_s 8. A column added in the middle shifts those indexes in
// kDamagedLineCases.
const std::string kTitle = "date;fichier;numero;theme;enonce;reponse_attendue;reponses_fausses;"
                           "issue;duree_s;calculs";

class SetClock : public SeriesClock {
  public:
    std::chrono::system_clock::time_point Now() const override { return now; }
    std::chrono::system_clock::time_point now = std::chrono::system_clock::from_time_t(1717243509);
};

// One thing the pupil does: a wrong answer of that text, the right answer, a computed line of
// the sheet, seconds passing, or the walk to the next or the previous exercise.
struct Step {
    enum Kind { Wrong, Right, Calculate, Wait, Next, Previous } kind;
    std::string text;
    int seconds = 0;
};

Step WrongAnswer(std::string text) {
    return {Step::Wrong, std::move(text)};
}
// Carries no text, because the answer depends on the exercise that is on show when the step is
// played; Play looks it up then.
Step RightAnswer() {
    return {Step::Right, {}};
}
Step Computed(std::string line) {
    return {Step::Calculate, std::move(line)};
}
Step Wait(int seconds) {
    return {Step::Wait, {}, seconds};
}
Step GoNext() {
    return {Step::Next, {}};
}
Step GoPrevious() {
    return {Step::Previous, {}};
}

// What the journal holds for the exercise at a position of the series.
struct ExpectedExercise {
    int position;
    ExerciseOutcome outcome;
    std::vector<std::string> wrongAnswers;
    // The total over its times on show: an exercise seen for 1 second, left, then seen again for 3
    // has 4.
    long long seconds;
    std::vector<std::string> calculations;
};

struct PlayedCase {
    const char *name;
    std::vector<Step> steps;
    std::vector<ExpectedExercise> expected; // in the order of the series, shown ones only
    // Googletest finds this by the argument's type and prints the case name in its messages
    // instead of the raw bytes of the row.
    friend void PrintTo(const PlayedCase &row, std::ostream *os) { *os << row.name; }
};

std::vector<Step> SolveInTurn(int count) {
    return std::vector<Step>(static_cast<size_t>(count), RightAnswer());
}

std::vector<Step> Joined(std::vector<Step> first, const std::vector<Step> &then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// Ten exercises of ten points: the third wrong answer reveals.
const PlayedCase kPlayedCases[] = {
    {"FirstTryWithTheSheetsLines",
     {Computed("12+3=15"), Computed("REP*2=30"), Wait(30), RightAnswer(), Wait(5), RightAnswer()},
     {{0, ExerciseOutcome::FirstTry, {}, 30, {"12+3=15", "REP*2=30"}},
      {1, ExerciseOutcome::FirstTry, {}, 5, {}},
      {2, ExerciseOutcome::Unsolved, {}, 0, {}}}},
    {"WrongAnswersInTheirOrderAsTyped",
     {WrongAnswer("12"), WrongAnswer(" 13 billes"), Wait(20), RightAnswer()},
     {{0, ExerciseOutcome::AfterWrongAnswers, {"12", " 13 billes"}, 20, {}},
      {1, ExerciseOutcome::Unsolved, {}, 0, {}}}},
    {"RevealedSolvedSkippedAndNeverShown",
     {Wait(10), WrongAnswer("a"), WrongAnswer("b"), WrongAnswer("c"), Wait(4), RightAnswer(),
      Wait(3), GoNext(), Wait(2), RightAnswer()},
     {{0, ExerciseOutcome::Revealed, {"a", "b", "c"}, 10, {}},
      {1, ExerciseOutcome::FirstTry, {}, 4, {}},
      {2, ExerciseOutcome::Unsolved, {}, 3, {}},
      {3, ExerciseOutcome::FirstTry, {}, 2, {}},
      {4, ExerciseOutcome::Unsolved, {}, 0, {}}}},
    {"RevealedComesBackAndIsSolved",
     Joined({Wait(5), WrongAnswer("x"), WrongAnswer("y"), WrongAnswer("z")},
            Joined(SolveInTurn(9), {Wait(6), RightAnswer()})),
     {{0, ExerciseOutcome::AfterWrongAnswers, {"x", "y", "z"}, 11, {}},
      {1, ExerciseOutcome::FirstTry, {}, 0, {}},
      {2, ExerciseOutcome::FirstTry, {}, 0, {}},
      {3, ExerciseOutcome::FirstTry, {}, 0, {}},
      {4, ExerciseOutcome::FirstTry, {}, 0, {}},
      {5, ExerciseOutcome::FirstTry, {}, 0, {}},
      {6, ExerciseOutcome::FirstTry, {}, 0, {}},
      {7, ExerciseOutcome::FirstTry, {}, 0, {}},
      {8, ExerciseOutcome::FirstTry, {}, 0, {}},
      {9, ExerciseOutcome::FirstTry, {}, 0, {}}}},
    {"LinesStayWithTheExerciseOnShow",
     {Computed("1+1=2"), Wait(1), GoNext(), Computed("2+2=4"), Wait(2), GoPrevious(),
      Computed("3+3=6"), Wait(3), RightAnswer()},
     {{0, ExerciseOutcome::FirstTry, {}, 4, {"1+1=2", "3+3=6"}},
      {1, ExerciseOutcome::Unsolved, {}, 2, {"2+2=4"}}}},
};

struct ExerciseJournalSeriesTest : ::testing::TestWithParam<PlayedCase> {
    ExerciseJournalSeriesTest() { view.Attach(series); }

    // Loads ten exercises, carries out the steps and leaves the series closed. An ASSERT that
    // fails here ends Play alone, not the test that called it, whose own checks still run.
    void Play(const PlayedCase &row) {
        ASSERT_TRUE(series.LoadProblemFile(folder.Write("partages.dat", ProblemFileOf(10))));
        for (const Step &step : row.steps) {
            ASSERT_EQ(view.closeCount, 0);
            switch (step.kind) {
            case Step::Wrong:
                series.CheckAnswer(step.text);
                break;
            case Step::Right:
                series.CheckAnswer(std::string(series.ExerciseOnShow().expectedAnswer));
                break;
            case Step::Calculate:
                series.NoteCalculation(step.text);
                break;
            case Step::Wait:
                // No real waiting: the series reads its time from this clock, so the seconds go to
                // the exercise now on show. In RevealedSolvedSkippedAndNeverShown the 4 seconds
                // after the third wrong answer go to position 1, as the reveal has already moved
                // on.
                clock.now += std::chrono::seconds(step.seconds);
                break;
            case Step::Next:
                series.GoNext();
                break;
            case Step::Previous:
                series.GoPrevious();
                break;
            }
        }
        // Solving the last exercise closes the series by itself, as in
        // RevealedComesBackAndIsSolved. The other rows stop with an exercise on show, and closing
        // the view there gives that exercise its Unsolved line, even after 0 seconds.
        if (view.closeCount == 0) {
            view.Close();
        }
    }

    // Uses EXPECT, since googletest's ASSERT macros return without a value and cannot stand in a
    // function that returns a vector.
    std::vector<ExerciseEntry> JournalEntries() {
        std::vector<ExerciseEntry> entries;
        JournalScan scan;
        EXPECT_TRUE(ScanExerciseJournal(
            folder.File(""), kPupil,
            [&](ExerciseEntry &&entry) { entries.push_back(std::move(entry)); }, scan));
        EXPECT_EQ(scan.damagedLines, 0u);
        return entries;
    }

    // The order of these members matters: C++ builds them from top to bottom, and the series is
    // given the view, the generator and the clock, so it must stay last.
    TempFolder folder;
    RecordingView view;
    OrderGenerator generator{20240601};
    SetClock clock;
    Series series{view, generator, clock};
};

TEST_P(ExerciseJournalSeriesTest, EachShownExerciseHasItsLine) {
    const PlayedCase &row = GetParam();
    folder.Write(kPupil + ".sco", PupilHeaderBytes("Jean", "", ""));
    ScoreFiles scoreFiles(folder.File(""), "zolte");
    series.IdentifyPupil(scoreFiles, kPupil);
    Play(row);
    ASSERT_TRUE(view.closeResult.ok) << view.closeResult.message;
    const std::vector<ExerciseEntry> entries = JournalEntries();
    // Catches a line for an exercise that was not shown as well as a lost one, and keeps the
    // indexing of row.expected within range.
    ASSERT_EQ(entries.size(), row.expected.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const ExpectedExercise &expected = row.expected[i];
        SCOPED_TRACE("position " + std::to_string(expected.position));
        // Entries come in play order, while their texts follow the order of the problem file. If
        // position 0 holds index 3, the entry must have number 4, theme T3, statement "Enonce 3"
        // and answer 103.
        const int index = series.PlayOrder()[expected.position].ExerciseIndex;
        const ExerciseEntry &entry = entries[i];
        // The expected date is the clock's last reading, shared by the entries of the series, not
        // the moment the exercise appeared. Going through LocalTimeText keeps the check
        // independent of the machine's time zone.
        EXPECT_EQ(entry.dateTime, LocalTimeText(clock.now));
        EXPECT_EQ(entry.problemFile, "partages.dat");
        EXPECT_EQ(entry.number, index + 1);
        EXPECT_EQ(entry.theme, "T" + std::to_string(index));
        EXPECT_EQ(entry.statement, std::vector<std::string>{"Enonce " + std::to_string(index)});
        EXPECT_EQ(entry.expectedAnswer, std::to_string(100 + index));
        EXPECT_EQ(entry.outcome, expected.outcome);
        EXPECT_EQ(entry.wrongAnswers, expected.wrongAnswers);
        EXPECT_EQ(entry.seconds, expected.seconds);
        EXPECT_EQ(entry.calculations, expected.calculations);
    }
    const std::string text = ReadBytes(folder.File(kPupil + ".exo"));
    EXPECT_EQ(text.find(kTitle + '\n'), 0u);
}

TEST_P(ExerciseJournalSeriesTest, NoPupilWritesNoJournalOfExercises) {
    Play(GetParam());
    EXPECT_TRUE(view.closeResult.ok);
    EXPECT_FALSE(std::filesystem::exists(folder.File(kPupil + ".exo")));
}

// The case name becomes the end of the test's name, where googletest wants letters and digits and
// no duplicates, so a new row needs a unique name without spaces.
INSTANTIATE_TEST_SUITE_P(Series, ExerciseJournalSeriesTest, ::testing::ValuesIn(kPlayedCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// Lines that read back as the entries they were written from.
struct RoundTripCase {
    const char *name;
    ExerciseEntry entry;
    friend void PrintTo(const RoundTripCase &row, std::ostream *os) { *os << row.name; }
};

// Fills the fields that most rows do not vary. The theme "Partages" has 8 bytes, which is the 8
// that the first three rows of kBoundCases expect.
ExerciseEntry Entry(std::vector<std::string> statement, std::vector<std::string> wrong,
                    ExerciseOutcome outcome, std::vector<std::string> calculations) {
    return {"2024-06-01T14:06:24+02:00",
            "partages du lundi.dat",
            7,
            "Partages",
            std::move(statement),
            "12 billes",
            std::move(wrong),
            outcome,
            95,
            std::move(calculations)};
}

// An empty list and a list of one empty text are different entries, and the written line must tell
// them apart: {""} has to come back with one statement line, {} with none. The second row puts
// ';', '|' and quotes inside texts, where they must not split anything.
const RoundTripCase kRoundTripCases[] = {
    {"Plain", Entry({"Paul a 24 billes.", "Il en donne la moitié."}, {}, ExerciseOutcome::FirstTry,
                    {"24/2=12"})},
    {"SeparatorsAndQuotesInsideTexts",
     Entry({"a; b | c", "il dit \"bonjour\""}, {"12;5", "1|2", "\"3\""},
           ExerciseOutcome::AfterWrongAnswers, {"12;3=", "\"x\"|y"})},
    {"EmptyStatementLineKept", Entry({""}, {"a"}, ExerciseOutcome::Revealed, {})},
    {"EmptyLinesAmongOthers", Entry({"", "deux", ""}, {}, ExerciseOutcome::Unsolved, {})},
    {"NothingInTheLists", Entry({}, {}, ExerciseOutcome::Unsolved, {})},
    {"BlanksAroundAnswersKept",
     Entry({"x"}, {" 12", "13 ", "   "}, ExerciseOutcome::AfterWrongAnswers, {})},
    {"FormulaLikeTextsComeBackAsTyped",
     [] {
         ExerciseEntry entry = Entry({"+3 billes", "=4"}, {"-5", "=2+3", "@x"},
                                     ExerciseOutcome::AfterWrongAnswers, {"-3+2=-1", "+4="});
         entry.theme = "=SOMME(A1)";
         entry.expectedAnswer = "-12";
         return entry;
     }()},
    {"AccentsAndSigns", Entry({"Élodie a 3 € ; elle dépense 1,50 €."}, {"1,5 €", "4−1"},
                              ExerciseOutcome::AfterWrongAnswers, {"3−1,5=1,5", "3÷2=1,5"})},
};

struct ExerciseLineRoundTripTest : ::testing::TestWithParam<RoundTripCase> {};

// Writing the entry that was read must give the same line again, which also covers the date and
// the file name, not compared below. The field checks catch a text that the first writing changed
// and the second left alone.
TEST_P(ExerciseLineRoundTripTest, LineReadsBackAsItsEntry) {
    const ExerciseEntry &entry = GetParam().entry;
    const std::string line = ExerciseJournalLine(entry);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const std::optional<ExerciseEntry> read = ParseExerciseJournalLine(line);
    ASSERT_TRUE(read.has_value()) << line;
    EXPECT_EQ(ExerciseJournalLine(*read), line);
    EXPECT_EQ(read->statement, entry.statement);
    EXPECT_EQ(read->wrongAnswers, entry.wrongAnswers);
    EXPECT_EQ(read->calculations, entry.calculations);
    EXPECT_EQ(read->outcome, entry.outcome);
    EXPECT_EQ(read->number, entry.number);
    EXPECT_EQ(read->theme, entry.theme);
    EXPECT_EQ(read->expectedAnswer, entry.expectedAnswer);
    EXPECT_EQ(read->seconds, entry.seconds);
}

INSTANTIATE_TEST_SUITE_P(Lines, ExerciseLineRoundTripTest, ::testing::ValuesIn(kRoundTripCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// Lines that are no entry, each among good ones in a real journal.
struct DamagedLineCase {
    const char *name;
    std::string line;
    friend void PrintTo(const DamagedLineCase &row, std::ostream *os) { *os << row.name; }
};

std::string GoodLine() {
    return ExerciseJournalLine(
        Entry({"Paul a 24 billes."}, {"13"}, ExerciseOutcome::AfterWrongAnswers, {"24/2=12"}));
}

// Replaces one field and leaves the other nine good, so that a row fails for the reason in its
// name alone. The index must be from 0 to 9, and the dereference relies on GoodLine splitting
// properly.
std::string WithField(size_t index, const std::string &value) {
    std::vector<std::string> fields = *SplitCsvLine(GoodLine(), ';');
    fields[index] = value;
    return JoinCsvLine(fields, ';');
}

// Two rows have fields that are fine alone but contradict each other: "premier_essai" beside the
// wrong answer 13, and success after wrong answers with an empty list. UnclosedQuote cuts the good
// line at its last ';' and adds the last field again with an opening quote, which works because
// that field, 24/2=12, holds no ';'.
const DamagedLineCase kDamagedLineCases[] = {
    {"TooFewFields", "2024-06-01T14:06:24+02:00;partages.dat;1"},
    {"TooManyFields", GoodLine() + ";x"},
    {"BadDate", WithField(0, "hier")},
    {"NoFileName", WithField(1, "")},
    {"NumberZero", WithField(2, "0")},
    {"NumberNotANumber", WithField(2, "sept")},
    {"NegativeSeconds", WithField(8, "-5")},
    {"UnknownOutcome", WithField(7, "gagne")},
    {"FirstTryWithWrongAnswers", WithField(7, "premier_essai")},
    {"LateSuccessWithoutWrongAnswers", WithField(6, "")},
    {"UnclosedQuote", GoodLine().substr(0, GoodLine().rfind(';')) + ";\"24/2=12"},
    {"TextPastItsBound", WithField(3, std::string(kMaxJournalTextSize + 1, 'a'))},
    {"NotUtf8", WithField(3, "Th\xE8me")},
    {"LongerThanAnyLine", std::string(kMaxExerciseLineSize + 10, 'a')},
};

struct ExerciseJournalDamageTest : ::testing::TestWithParam<DamagedLineCase> {};

TEST_P(ExerciseJournalDamageTest, DamagedLineIsSkippedAndCounted) {
    TempFolder folder;
    // The bad line stands between two good ones, so a reader that stops at it, or lets an open
    // quote run on into the next line, loses the second entry. The last line ends with "\r\n" and
    // must still equal GoodLine, so the '\r' may not stay in its last field.
    folder.Write(kPupil + ".exo",
                 kTitle + '\n' + GoodLine() + '\n' + GetParam().line + '\n' + GoodLine() + "\r\n");
    std::vector<ExerciseEntry> entries;
    JournalScan scan;
    ASSERT_TRUE(ScanExerciseJournal(
        folder.File(""), kPupil, [&](ExerciseEntry &&entry) { entries.push_back(entry); }, scan));
    EXPECT_TRUE(scan.exists);
    // One, not two: the title line is no entry and must not count as damaged.
    EXPECT_EQ(scan.damagedLines, 1u);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(ExerciseJournalLine(entries[1]), GoodLine());
}

INSTANTIATE_TEST_SUITE_P(Lines, ExerciseJournalDamageTest, ::testing::ValuesIn(kDamagedLineCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// What a line keeps of texts and lists past their bounds.
struct BoundCase {
    const char *name;
    ExerciseEntry entry;
    size_t statementLines;
    size_t wrongAnswers;
    size_t calculations;
    size_t themeBytes;
    friend void PrintTo(const BoundCase &row, std::ostream *os) { *os << row.name; }
};

ExerciseEntry WithTheme(ExerciseEntry entry, std::string theme) {
    entry.theme = std::move(theme);
    return entry;
}

const BoundCase kBoundCases[] = {
    {"ManyWrongAnswers",
     Entry({"x"}, std::vector<std::string>(kMaxWrongAnswersKept + 9, "1"),
           ExerciseOutcome::Revealed, {}),
     1, kMaxWrongAnswersKept, 0, 8},
    {"ManyCalculations",
     Entry({"x"}, {}, ExerciseOutcome::FirstTry,
           std::vector<std::string>(kMaxCalculationsKept + 1, "1+1=2")),
     1, 0, kMaxCalculationsKept, 8},
    {"ManyStatementLines",
     Entry(std::vector<std::string>(kMaxStatementLines * 2, "ligne"), {}, ExerciseOutcome::FirstTry,
           {}),
     kMaxStatementLines, 0, 0, 8},
    // 'é' takes two bytes: the cut falls before the one that would be split.
    {"LongThemeCutOnACharacter",
     WithTheme(
         Entry({}, {}, ExerciseOutcome::Unsolved, {}), "ab" +
                                                           [] {
                                                               // Adds up to 2 + 2 * kMaxJournalTextSize bytes with
                                                               // the "ab". Whole characters end at even byte counts
                                                               // here (2, 4, 6 and so on), so an expected size of
                                                               // the bound less one goes with an odd bound; an even
                                                               // bound would need another number.
                                                               std::string accents;
                                                               for (size_t i = 0;
                                                                    i < kMaxJournalTextSize; ++i) {
                                                                   accents += "é";
                                                               }
                                                               return accents;
                                                           }()),
     0, 0, 0, kMaxJournalTextSize - 1},
};

struct ExerciseJournalBoundTest : ::testing::TestWithParam<BoundCase> {};

// Reading back matters: the scan refuses a text over its bound, as TextPastItsBound shows, so an
// append that wrote too much would give a damaged line and no entry.
TEST_P(ExerciseJournalBoundTest, AppendedLineKeepsTheBounds) {
    const BoundCase &row = GetParam();
    TempFolder folder;
    folder.Write(kPupil + ".sco", PupilHeaderBytes("Jean", "", ""));
    ASSERT_TRUE(AppendToExerciseJournal(folder.File(""), kPupil, {row.entry}).ok);
    std::vector<ExerciseEntry> entries;
    JournalScan scan;
    ASSERT_TRUE(ScanExerciseJournal(
        folder.File(""), kPupil, [&](ExerciseEntry &&entry) { entries.push_back(entry); }, scan));
    EXPECT_EQ(scan.damagedLines, 0u);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].statement.size(), row.statementLines);
    EXPECT_EQ(entries[0].wrongAnswers.size(), row.wrongAnswers);
    EXPECT_EQ(entries[0].calculations.size(), row.calculations);
    EXPECT_EQ(entries[0].theme.size(), row.themeBytes);
    EXPECT_EQ(entries[0].theme, row.entry.theme.substr(0, row.themeBytes));
}

INSTANTIATE_TEST_SUITE_P(Lines, ExerciseJournalBoundTest, ::testing::ValuesIn(kBoundCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
} // namespace test
} // namespace zolte
