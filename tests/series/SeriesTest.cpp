// A series played through the core on real problem files: loading, showing, judging answers,
// points, and the walk between exercises.
#include "SeriesTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace zolte::test {
namespace {

// The literal is split after \xE9 because a hex escape takes in every hex digit that follows it,
// and the "e" of "es" is one.
const std::string kBadFile = "Fichier de donn\xE9"
                             "es absent ou non valide.";
const std::string kAnswerMissing = "Il faut donner une r\xE9ponse !";
const std::string kRight = "Bonne r\xE9ponse.";
const std::string kWrong = "Ce n'est pas la r\xE9ponse attendue !";
const std::string kRevealed = "Faux. La r\xE9ponse est ";

using Events = std::vector<std::string>;

using LoadTest = SeriesFixture;

TEST_F(LoadTest, ShowsFirstExerciseOfTheOrder) {
    ASSERT_TRUE(Load("; Monnaie\r\n#Partages\r\n12\r\nTrois amis.\r\n\r\nCombien ?\r\n"));
    // The order matters: the gauge and the sheet are reset before the theme, position and
    // statement of the new exercise are shown.
    EXPECT_EQ(view.events, (Events{"gauge 0", "clear sheet", "theme Th\xE8me : Partages",
                                   "position Enonc\xE9 : 1 sur 1", "statement"}));
    // The blank line between the two statement lines is dropped, so the statement has two lines
    // and not three.
    EXPECT_EQ(view.statement, (std::vector<std::string>{"Trois amis.", "Combien ?"}));
    EXPECT_EQ(series.CurrentPos(), 0);
    // A lone exercise carries all 100 points of the series.
    EXPECT_EQ(series.Points(), 100);
    EXPECT_FALSE(view.ended);
}

TEST_F(LoadTest, ExerciseWithoutStatementShowsNoLine) {
    ASSERT_TRUE(Load("#\r\n12\r\n"));
    EXPECT_EQ(view.theme, "Th\xE8me : ");
    EXPECT_TRUE(view.statement.empty());
}

TEST_F(LoadTest, PlayedCountAndPosition) {
    const struct {
        const char *name;
        int exercises;
        int16_t played;
    } rows[] = {{"three", 3, 3}, {"ten", 10, 10}, {"twelve", 12, 10}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(Load(ProblemFileOf(row.exercises)));
        EXPECT_EQ(series.PlayedCount(), row.played);
        // The play order keeps all the exercises even when fewer are played: with twelve, it has
        // 12 entries and only the first 10 count for the series.
        EXPECT_EQ(series.PlayOrder().size(), static_cast<size_t>(row.exercises));
        EXPECT_EQ(view.position, "Enonc\xE9 : 1 sur " + std::to_string(row.played));
        EXPECT_EQ(view.theme, "Th\xE8me : " + OnShow().theme);
    }
}

TEST_F(LoadTest, TwelveExercisesPlayARandomTenEachLoad) {
    // The fixture's generator starts from a fixed seed and runs on from one load to the next,
    // which is why the same file can give another order each time.
    std::set<int16_t> everPlayed;
    std::set<std::vector<int16_t>> orders;
    for (int load = 0; load < 20; ++load) {
        ASSERT_TRUE(Load(ProblemFileOf(12)));
        std::vector<int16_t> played;
        for (int16_t pos = 0; pos < series.PlayedCount(); ++pos) {
            played.push_back(series.PlayOrder()[pos].ExerciseIndex);
        }
        everPlayed.insert(played.begin(), played.end());
        orders.insert(played);
    }
    // One load plays ten exercises, so twelve different indexes can only be reached if the loads
    // leave out different ones.
    EXPECT_EQ(everPlayed.size(), 12u);
    // A few repeated orders among the twenty are tolerated; an order that is fixed, or drawn only
    // once, would leave a single entry here.
    EXPECT_GT(orders.size(), 15u);
}

TEST_F(LoadTest, BadFilesShowTheMessageAndEndTheProgram) {
    // A folder with the name of a problem file exists on disk but cannot be read as text, which is
    // a different failure from a missing file.
    std::filesystem::create_directory(folder.File("dossier.dat"));
    const struct {
        const char *name;
        std::string path;
    } rows[] = {
        {"missing", folder.File("absent.dat")},
        {"folder", folder.File("dossier.dat")},
        {"text before first exercise", folder.Write("texte.dat", "Exercices\r\n#A\r\n12\r\n")},
        {"no exercise", folder.Write("vide.dat", "; rien\r\n\r\n")},
        {"only a theme", folder.Write("theme.dat", "#A\r\n")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one view and one series, so what the row before left in the view has to
        // go, or the comparison below would include it.
        view.events.clear();
        view.ended = false;
        EXPECT_FALSE(series.LoadProblemFile(row.path));
        // The message puts the path after a carriage return, and the request to end the program
        // comes only after the message.
        EXPECT_EQ(view.events, (Events{"gauge 0", "clear sheet",
                                       "info " + kBadFile + "\r" + row.path, "end program"}));
        EXPECT_TRUE(view.ended);
        EXPECT_FALSE(series.HasExerciseSet());
        // The name is kept even though the load failed and no set is held.
        EXPECT_EQ(series.ProblemFileName(), row.path);
    }
}

TEST_F(LoadTest, LoadDuringASeriesStartsAfresh) {
    ASSERT_TRUE(Load(ProblemFileOf(3), "first.dat"));
    // A solved exercise gives the gauge and a score values other than their starting ones, so that
    // the second load has something to reset.
    Solve(0);
    ASSERT_EQ(view.gauge, 33);
    view.events.clear();
    ASSERT_TRUE(Load(ProblemFileOf(2), "second.dat"));
    EXPECT_EQ(series.GaugeValue(), 0);
    EXPECT_EQ(series.CurrentPos(), 0);
    EXPECT_EQ(series.PlayedCount(), 2);
    for (const PlayOrderEntry &entry : series.PlayOrder()) {
        EXPECT_EQ(entry.Score, -1);
    }
    EXPECT_EQ(view.events.front(), "gauge 0");
    EXPECT_EQ(view.events[1], "clear sheet");
    // The answer box keeps its text and the focus stays where it was.
    EXPECT_EQ(std::count(view.events.begin(), view.events.end(), "clear answer"), 0);
    EXPECT_EQ(std::count(view.events.begin(), view.events.end(), "focus sheet"), 0);
}

TEST_F(LoadTest, NothingHappensWithoutASet) {
    // The failed load leaves the series without exercises. Each of the four calls below must then
    // return before it shows anything, and before it looks up an entry in the play order.
    EXPECT_FALSE(series.LoadProblemFile(folder.File("absent.dat")));
    view.events.clear();
    series.CheckAnswer("12");
    series.GoNext();
    series.GoPrevious();
    series.ShowExercise(0);
    EXPECT_TRUE(view.events.empty());
}

// The two texts are in different character sets: the expected answer goes through the file reader,
// while the typed one reaches the series directly in Windows-1252. That is why the accent row
// pairs 82 with E9.
struct AnswerCase {
    const char *name;
    std::string expected; // as written in the file, in code page 850
    std::string typed;
    bool right;
    friend void PrintTo(const AnswerCase &row, std::ostream *os) { *os << row.name; }
};

// Answers are matched by whole words and not by characters: "12" is right for "12 billes", but "1"
// and "bill" are not. Numbers are compared by value, so "3,50" is right for "3,5". A unit typed
// after the number is accepted when the file gives none, as "3,5 kg" for "3,5", but is wrong when
// the file expects another, as in "3,5 m".
const AnswerCase kAnswerCases[] = {
    {"Comma", "3,5", "3,5", true},
    {"PointBecomesComma", "3,5", "3.5", true},
    {"LeadingBlanksGo", "3,5", "  3.5", true},
    {"TrailingBlankGoes", "3,5", "3.5 ", true},
    {"PartOfTheAnswer", "12 billes", "12", true},
    {"FirstDigit", "12 billes", "1", false},
    {"LastDigit", "12 billes", "2", false},
    {"InsideAWord", "12 billes", "bill", false},
    {"InnerBlanksDoNotCount", "12 billes", "12  billes", true},
    {"CaseDiffers", "Douze", "douze", false},
    {"AccentMatchesItself", "\x82t\x82", "\xE9t\xE9", true},
    {"AccentMissing", "\x82t\x82", "ete", false},
    {"TrailingZeroSameValue", "3,5", "3,50", true},
    {"UnitAfterTheNumber", "3,5", "3,5 kg", true},
    {"WordNotExpected", "3,5 m", "3,5 kg", false},
    {"StoredPointIsADecimalPoint", "3.5", "3.5", true},
    {"BlanksOnly", "3,5", "   ", false},
    {"OneBlank", "12 billes", " ", false},
};

// SeriesFixture already is a gtest test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class AnswerTest : public SeriesFixture, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerTest, JudgesTheAnswer) {
    const AnswerCase &row = GetParam();
    ASSERT_TRUE(Load("#Test\r\n" + row.expected + "\r\nEnonce\r\n#Autre\r\n999\r\n"));
    // The play order is shuffled, so the tested exercise may stand second. The other exercise also
    // gives a right answer somewhere to move on to; with a single one the series would close.
    if (OnShow().theme != "Test") {
        series.GoNext();
    }
    const int16_t startPos = series.CurrentPos();
    view.events.clear();
    series.CheckAnswer(row.typed);
    if (row.right) {
        EXPECT_EQ(view.events.front(), "info " + kRight);
        // Two exercises are worth 50 points each, and a right answer at the first try earns them
        // all.
        EXPECT_EQ(series.GaugeValue(), 50);
        EXPECT_NE(series.CurrentPos(), startPos);
    } else {
        EXPECT_EQ(view.events, (Events{"beep", "info " + kWrong}));
        // A wrong answer costs 4 of the 50 points and leaves the gauge and the position alone.
        EXPECT_EQ(series.Points(), 46);
        EXPECT_EQ(series.GaugeValue(), 0);
        EXPECT_EQ(series.CurrentPos(), startPos);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, AnswerTest, ::testing::ValuesIn(kAnswerCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

using CheckTest = SeriesFixture;

TEST_F(CheckTest, EmptyAnswerAsksForOne) {
    ASSERT_TRUE(Load(ProblemFileOf(2)));
    // This wrong answer brings the points down to 46 first, so the check below shows that an empty
    // answer neither costs points nor restores them.
    series.CheckAnswer("x");
    view.events.clear();
    series.CheckAnswer("");
    EXPECT_EQ(view.events, (Events{"info " + kAnswerMissing}));
    EXPECT_EQ(series.Points(), 46);
    EXPECT_EQ(series.CurrentPos(), 0);
}

TEST_F(CheckTest, RightAnswerEventsInOrder) {
    ASSERT_TRUE(Load(ProblemFileOf(3)));
    view.events.clear();
    Solve(0);
    // Read after Solve, when the series has already moved on, so this is the theme of the second
    // exercise and not of the solved one.
    const std::string theme = "theme Th\xE8me : " + OnShow().theme;
    // The message and the gauge come before the answer box is cleared and the next exercise shown;
    // the focus returns to the sheet last.
    EXPECT_EQ(view.events, (Events{"info " + kRight, "gauge 33", "clear answer", theme,
                                   "position Enonc\xE9 : 2 sur 3", "statement", "focus sheet"}));
    // The score changes from -1, meaning unsolved, to the points earned, here the 33 of one
    // exercise in three.
    EXPECT_EQ(series.PlayOrder()[0].Score, 33);
    EXPECT_EQ(series.CurrentPos(), 1);
}

// wrongUntilReveal is the number of the wrong answer that reveals the solution, that one included.
struct PointsCase {
    int16_t played;
    int16_t points;
    int wrongUntilReveal;
    friend void PrintTo(const PointsCase &row, std::ostream *os) {
        *os << row.played << " exercises";
    }
};

// The points are 100 divided by the exercises played, rounded to a whole number: 17 for six, and
// 12 for eight, where 12.5 goes down. Each wrong answer takes 4, and the one that leaves nothing
// reveals the answer: 33 points last for eight wrong answers, which leave 1, and the ninth
// reveals.
const PointsCase kPointsCases[] = {{1, 100, 25}, {2, 50, 13}, {3, 33, 9}, {4, 25, 7}, {5, 20, 5},
                                   {6, 17, 5},   {7, 14, 4},  {8, 12, 3}, {9, 11, 3}, {10, 10, 3}};

class PointsTest : public SeriesFixture, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(PointsTest, PointsAndRevealAfterWrongAnswers) {
    const PointsCase &row = GetParam();
    ASSERT_TRUE(Load(ProblemFileOf(row.played)));
    EXPECT_EQ(series.Points(), row.points);
    // Kept before the wrong answers, because the reveal moves on and ExpectedAnswer would then
    // read another exercise.
    const std::string expected = ExpectedAnswer();
    // Stops one short of the reveal. With two exercises, 12 wrong answers bring 50 points down to
    // 2, and the 13th is given below.
    for (int k = 1; k < row.wrongUntilReveal; ++k) {
        series.CheckAnswer("x");
        ASSERT_EQ(view.LastMessage(), kWrong) << "wrong answer " << k;
        EXPECT_EQ(series.Points(), row.points - 4 * k);
    }
    view.events.clear();
    series.CheckAnswer("x");
    ASSERT_GE(view.events.size(), 2u);
    EXPECT_EQ(view.events[0], "beep");
    EXPECT_EQ(view.events[1], "info " + kRevealed + expected);
    // With one exercise the reveal ends the series, so the entry is read only if the order still
    // has one. A revealed exercise stays unsolved and adds nothing to the gauge.
    EXPECT_EQ(series.PlayOrder().empty() ? -1 : series.PlayOrder()[0].Score, -1);
    EXPECT_EQ(series.GaugeValue(), 0);
}

INSTANTIATE_TEST_SUITE_P(PlayedCounts, PointsTest, ::testing::ValuesIn(kPointsCases),
                         [](const auto &paramInfo) {
                             return std::to_string(paramInfo.param.played) + "Exercises";
                         });

using RevealTest = SeriesFixture;

TEST_F(RevealTest, RevealMovesOnAndTheExerciseComesBackAtFullPoints) {
    ASSERT_TRUE(Load(ProblemFileOf(10)));
    const std::string first = ExpectedAnswer();
    // Ten exercises give 10 points each: the first two wrong answers leave 6 and then 2, and the
    // third reveals the answer.
    series.CheckAnswer("x");
    series.CheckAnswer("x");
    view.events.clear();
    series.CheckAnswer("x");
    EXPECT_EQ(view.events[0], "beep");
    EXPECT_EQ(view.events[1], "info " + kRevealed + first);
    EXPECT_EQ(view.events[2], "clear answer");
    EXPECT_EQ(series.CurrentPos(), 1);
    EXPECT_EQ(series.PlayOrder()[0].Score, -1);

    series.GoPrevious();
    EXPECT_EQ(series.CurrentPos(), 0);
    // The points are counted afresh at each showing, so the exercise is worth 10 again and not
    // what the reveal left.
    EXPECT_EQ(series.Points(), 10);
    // Two more wrong answers leave 2 points, and these are what the right answer earns for the
    // score and the gauge.
    Solve(2);
    EXPECT_EQ(series.PlayOrder()[0].Score, 2);
    EXPECT_EQ(series.GaugeValue(), 2);
}

TEST_F(RevealTest, SingleExerciseRevealEndsTheSeries) {
    ASSERT_TRUE(Load(ProblemFileOf(1)));
    // 25 wrong answers at 4 points each use up all 100. The revealed exercise is still unsolved,
    // but it is the only one, so the series closes instead of showing it again.
    for (int k = 0; k < 25; ++k) {
        series.CheckAnswer("x");
    }
    EXPECT_EQ(view.closeCount, 1);
}

// These wrappers share one signature without arguments, so that a table of steps can hold any of
// them as a member pointer.
struct WalkTest : SeriesFixture {
    void Next() { series.GoNext(); }
    void Previous() { series.GoPrevious(); }
    void SolveFirstTry() { Solve(0); }
};

// Positions start at 0, so -1 cannot be mistaken for one.
constexpr int16_t kClosed = -1;

TEST_F(WalkTest, SkipsSolvedBothWaysAndClosesWhenNoOtherIsUnsolved) {
    ASSERT_TRUE(Load(ProblemFileOf(4)));
    // The steps run on one series and each starts where the one before ended, so their order
    // cannot change. Solving 1, 0 and 2 leaves only 3, the exercise on show; with no other
    // unsolved one to go to, the last step closes the series.
    const struct {
        const char *step;
        void (WalkTest::*action)();
        int16_t pos;
    } steps[] = {
        {"next from 0", &WalkTest::Next, 1},
        {"solve 1", &WalkTest::SolveFirstTry, 2},
        {"previous skips solved 1", &WalkTest::Previous, 0},
        {"previous wraps to the end", &WalkTest::Previous, 3},
        {"next wraps to the start", &WalkTest::Next, 0},
        {"solve 0 skips solved 1", &WalkTest::SolveFirstTry, 2},
        {"solve 2", &WalkTest::SolveFirstTry, 3},
        {"next with only 3 unsolved", &WalkTest::Next, kClosed},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        (this->*step.action)();
        if (step.pos == kClosed) {
            EXPECT_EQ(view.closeCount, 1);
            EXPECT_EQ(view.events.back(), "close");
        } else {
            // The series must stay open up to the last step, even when a walk wraps round either
            // end.
            EXPECT_EQ(view.closeCount, 0);
            EXPECT_EQ(series.CurrentPos(), step.pos);
            EXPECT_EQ(view.position, "Enonc\xE9 : " + std::to_string(step.pos + 1) + " sur 4");
        }
    }
}

TEST_F(WalkTest, PreviousAlsoClosesWhenNoOtherIsUnsolved) {
    ASSERT_TRUE(Load(ProblemFileOf(2)));
    // Solving the second exercise sends the walk round to the first, which is then the only
    // unsolved one. The two assertions make sure of this state before the step back.
    series.GoNext();
    Solve(0);
    ASSERT_EQ(series.CurrentPos(), 0);
    ASSERT_EQ(view.closeCount, 0);
    series.GoPrevious();
    EXPECT_EQ(view.closeCount, 1);
}

TEST_F(WalkTest, SingleExerciseClosesAfterTheRightAnswer) {
    ASSERT_TRUE(Load(ProblemFileOf(1)));
    view.events.clear();
    Solve(0);
    // With nothing left to show, the close follows the gauge directly, without clearing the answer
    // or moving the focus.
    EXPECT_EQ(view.events, (Events{"info " + kRight, "gauge 100", "close"}));
}

} // namespace
} // namespace zolte::test
