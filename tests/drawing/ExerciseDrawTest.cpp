// Exercises read by the real loader from real files and drawn by the real library: the
// example of a sharing problem, a table of fields, conditions and failures, and the library's
// own random sequence behind every draw.
#include "ExerciseDraw.h"
#include "ProblemFile.h"
#include "TempFolder.h"

#include <formix.h>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace zolte::test {
namespace {

// The words after a formula, set off by blanks, are a remark that the loader must not take into
// the formula. The file is in UTF-8, while the texts expected below are in Windows-1252.
const char kSharing[] =
    "#Partages\n"
    ";= n = 3 + ENT(HASARD(6))        les \xC3\xA9l\xC3\xA8ves : de 3 \xC3\xA0 8\n"
    ";= q = 4 + ENT(HASARD(9))        la part de chacun : de 4 \xC3\xA0 12\n"
    ";= t = n*q\n"
    ";? t <= 80\n"
    "{q}\n"
    "La ma\xC3\xAEtresse partage {t} images entre\n"
    "les {n} \xC3\xA9l\xC3\xA8ves de l'atelier de dessin.\n"
    "Combien d'images chaque \xC3\xA9l\xC3\xA8ve re\xC3\xA7oit-il ?\n";

// The one exercise of a file written in a temporary folder and read by the loader.
Exercise LoadedExercise(const std::string &bytes) {
    // The folder lasts until the return, which is enough because the exercise is returned by
    // value.
    TempFolder folder;
    ExerciseSet set;
    EXPECT_TRUE(ReadProblemFile(folder.Write("tirage.dat", bytes), set));
    EXPECT_EQ(set.size(), 1u);
    // An empty set has already failed the checks above; the empty exercise avoids calling front()
    // on it.
    return set.empty() ? Exercise{} : set.front();
}

double Calc(const std::string &formula) {
    // CALC takes a counted string, not a C string, and reports failure through the flag rather
    // than through its value.
    const CountedString text = FormixString(formula.c_str());
    FormixBool error = 0;
    const Real6 value = CALC(&text, &error);
    EXPECT_EQ(error, 0) << formula;
    return static_cast<double>(FormixToLongDouble(value));
}

// The numbers that the next draw of the sharing problem will take, read from the library's own
// sequence in a copy of this process, which shares its state: the same formulas, redrawn while
// t is above 80, as the draw does.
std::pair<int, int> NextSharingDraw() {
    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    // The child's calls advance its own copy of the random sequence, so the parent's stays where
    // it was and its next draw starts from the same point.
    const pid_t child = fork();
    if (child == 0) {
        int drawn[2] = {0, 0};
        // Both numbers are redrawn, n first, because each call takes the next number of the
        // sequence. Redrawing q alone, or q before n, would predict other values: 8 and 11 make
        // 88, so both are thrown away.
        do {
            drawn[0] = static_cast<int>(Calc("3 + ENT(HASARD(6))"));
            drawn[1] = static_cast<int>(Calc("4 + ENT(HASARD(9))"));
        } while (drawn[0] * drawn[1] > 80);
        const bool written = write(pipeEnds[1], drawn, sizeof drawn) == sizeof drawn;
        // _exit skips the exit handlers and the buffered output copied from the parent, which
        // would otherwise run or print twice.
        _exit(written ? 0 : 1);
    }
    int drawn[2] = {0, 0};
    // The read waits for the child's two numbers, so the prediction is complete before the parent
    // draws.
    EXPECT_EQ(read(pipeEnds[0], drawn, sizeof drawn), static_cast<ssize_t>(sizeof drawn));
    int status = 0;
    // Waiting collects the ended child and gives the status that tells whether its write
    // succeeded.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return {drawn[0], drawn[1]};
}

TEST(SharingExampleTest, DrawsTheNumbersOfTheLibrarySequence) {
    const Exercise exercise = LoadedExercise(kSharing);
    // Each round predicts from where the previous draw left the sequence, so a draw that took one
    // random number too many or too few would put the next round out.
    for (int series = 0; series < 5; ++series) {
        SCOPED_TRACE(series);
        // The prediction must come before the draw, which moves the sequence on.
        const auto [n, q] = NextSharingDraw();
        const std::optional<Exercise> drawn = DrawExercise(exercise);
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->theme, "Partages");
        EXPECT_EQ(drawn->expectedAnswer, std::to_string(q));
        EXPECT_EQ(drawn->statement,
                  (std::vector<std::string>{
                      "La ma\xEEtresse partage " + std::to_string(n * q) + " images entre",
                      "les " + std::to_string(n) + " \xE9l\xE8ves de l'atelier de dessin.",
                      "Combien d'images chaque \xE9l\xE8ve re\xE7oit-il ?"}));
        // The drawn exercise keeps its rules, so it can be compared with, or drawn again like, the
        // one it came from.
        EXPECT_TRUE(drawn->draw == exercise.draw);
    }
}

TEST(SharingExampleTest, EveryDrawMeetsItsRulesAndTheyVary) {
    const Exercise exercise = LoadedExercise(kSharing);
    std::set<std::string> answers;
    std::set<std::string> statements;
    // The rarest part is 12, which stays within 80 for 3 to 6 pupils only: 4 of the 51 allowed
    // pairs. Missing it in 300 draws is next to impossible.
    for (int series = 0; series < 300; ++series) {
        const std::optional<Exercise> drawn = DrawExercise(exercise);
        ASSERT_TRUE(drawn);
        int t = 0;
        int n = 0;
        ASSERT_EQ(std::sscanf(drawn->statement[0].c_str(), "La ma\xEEtresse partage %d images", &t),
                  1);
        ASSERT_EQ(std::sscanf(drawn->statement[1].c_str(), "les %d", &n), 1);
        const int q = std::stoi(drawn->expectedAnswer);
        SCOPED_TRACE(drawn->statement[0] + " / " + drawn->statement[1]);
        EXPECT_GE(n, 3);
        EXPECT_LE(n, 8);
        EXPECT_GE(q, 4);
        EXPECT_LE(q, 12);
        EXPECT_EQ(t, n * q);
        EXPECT_LE(t, 80);
        answers.insert(drawn->expectedAnswer);
        statements.insert(drawn->statement[0] + drawn->statement[1]);
    }
    // Nine parts of 4 to 12 images: each comes up in 300 draws.
    EXPECT_EQ(answers.size(), 9u);
    // There are 51 possible statements, 6 times 9 pairs less the three over 80, so 30 leaves a
    // wide margin for chance.
    EXPECT_GT(statements.size(), 30u);
}

struct DrawCase {
    const char *name;
    std::string rulesAndTexts; // the lines after "#Essai"
    // The answer and the statement drawn; nothing when no draw gives the exercise.
    std::optional<std::vector<std::string>> drawn;
    friend void PrintTo(const DrawCase &row, std::ostream *os) { *os << row.name; }
};

using Texts = std::vector<std::string>;

// Comparisons have a tolerance: 5 passes as equal to 5.000000001, and for the same reason is not
// greater than 4.999999999. SIN(30) gives 0.5 only in degrees, hence the 50. In the cut line, 250
// letters and "1 000 000 000" would make 263 characters; the cut at 255 leaves room for "1 000".
// Rows with HASARD have one possible result, since the other draws are thrown away: a must be 5,
// or must not be 0.
const DrawCase kDraws[] = {
    {"NameField", ";= a = 12\n{a}\nJ'ai {a} billes.\n", Texts{"12", "J'ai 12 billes."}},
    {"FormulaField", ";= a = 12\n;= b = 5\n{a - b}\n{a} moins {b}\n", Texts{"7", "12 moins 5"}},
    {"NamesFoldAsTheLibraryFolds", ";= Prix = 4\n{PRIX * 2}\n{prix}\n", Texts{"8", "4"}},
    {"EarlierVariables", ";= a = 3\n;= b = a * a\n;= c = b + a\n{c}\n", Texts{"12"}},
    {"DecimalComma", ";= p = 7.5\n{p}\n", Texts{"7,5"}},
    {"MoneyTwoDecimals", ";= prix = 3.5\n{prix:2} \xE2\x82\xAC\n", Texts{"3,50 \x80"}},
    {"NoDecimalsRounds", ";= d = 7 / 2\n{d:0}\n", Texts{"4"}},
    {"SheetDecimals", ";= a = 10\n{a / 3}\n", Texts{"3,33333333"}},
    {"LargeNumberGrouped", ";= m = 12500\n{m}\n{m * 100}\n", Texts{"12 500", "1 250 000"}},
    {"FourDigitsUngrouped", ";= m = 1500\n{m}\n", Texts{"1500"}},
    {"DegreesAsOnTheSheet", ";= a = 30\n{ARRONDI(SIN(a) * 100)}\n", Texts{"50"}},
    {"StrayBracesAsWritten", ";= a = 2\n{a} {\n{ } et {:2} et {a\n",
     Texts{"2 {", "{ } et {:2} et {a"}},
    {"ConditionMet", ";= a = 5\n;? a >= 5\n;? a <> 4\n;? a = 5.000000001\n{a}\n", Texts{"5"}},
    {"ConditionsRedrawn", ";= a = 1 + ENT(HASARD(10))\n;? a = 5\n{a}\n", Texts{"5"}},
    {"ConditionNeverMet", ";= a = 5\n;? a < 5\n{a}\n", std::nullopt},
    {"StrictInequalityWithinTolerance", ";= a = 5\n;? a > 4.999999999\n{a}\n", std::nullopt},
    {"NotEqualWithinTolerance", ";= a = 5\n;? a <> 5.000000001\n{a}\n", std::nullopt},
    {"UnknownWord", ";= a = b + 1\n{a}\n", std::nullopt},
    {"FormulaAlwaysFails", ";= a = 1 / 0\n{a}\n", std::nullopt},
    {"ConditionSideFails", ";= a = 2\n;? RAC(-a) < 1\n{a}\n", std::nullopt},
    {"FieldDoesNotCompute", ";= a = 2\n{a}\nIl y a {a / (a - 2)} billes.\n", std::nullopt},
    {"FieldTooLargeToWrite", ";= a = 10\n{a ^ 12}\n", std::nullopt},
    {"WrittenLineCutAsTheLoaderCuts", ";= a = 10^9\n1\n" + std::string(250, 'x') + "{a}\n",
     Texts{"1", std::string(250, 'x') + "1 000"}},
    {"FieldRedrawnUntilItComputes", ";= a = ENT(HASARD(2))\n{1 / a}\n", Texts{"1"}},
};

class DrawTableTest : public testing::TestWithParam<DrawCase> {};

TEST_P(DrawTableTest, DrawsOrLeavesOut) {
    const DrawCase &row = GetParam();
    // The braces in the theme check that fields are filled in the answer and the statement but not
    // in the title.
    const Exercise exercise = LoadedExercise("#Essai {a}\n" + row.rulesAndTexts);
    // Without this, a rule line read as a comment would give the exercise back as written, and the
    // row would not test a draw.
    ASSERT_TRUE(exercise.draw.Draws());
    const std::optional<Exercise> drawn = DrawExercise(exercise);
    // Stopping here when one side is empty and the other is not lets the code below dereference
    // both after testing one.
    ASSERT_EQ(drawn.has_value(), row.drawn.has_value());
    if (drawn) {
        EXPECT_EQ(FieldTexts(*drawn), *row.drawn);
        EXPECT_EQ(drawn->theme, "Essai {a}");
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DrawTableTest, testing::ValuesIn(kDraws),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

struct FaultCase {
    const char *name;
    std::string rulesAndTexts;
    DrawStep step;
    // Counts from zero within the step. For a field it counts the texts, the answer being 0: in
    // "FieldOfTheStatement" the line "OK" has no field but still counts, so the faulty line is 2.
    size_t index;
    // The part that failed, without outer blanks: "a +" for {a + }, and for a condition the
    // failing side alone, RAC(-1) and not the whole comparison.
    const char *formula;
    const char *message; // the library's, in Windows-1252
    // True in the rows where the formula cannot be read, such as an unknown word; false where it
    // reads but its value cannot be computed or written, such as 1 / 0.
    bool unreadable;
    friend void PrintTo(const FaultCase &row, std::ostream *os) { *os << row.name; }
};

const FaultCase kFaults[] = {
    {"UnknownWord", ";= a = 2\n;= b = c + 1\n{b}\n", DrawStep::Variable, 1, "c + 1", "Mot inconnu.",
     true},
    {"DivisionByZero", ";= a = 1 / 0\n{a}\n", DrawStep::Variable, 0, "1 / 0",
     "Division par z\xE9ro.", false},
    {"BadParentheses", ";= a = 2 * (3\n{a}\n", DrawStep::Variable, 0, "2 * (3",
     "Erreur de parenth\xE8ses.", true},
    {"ConditionRightSide", ";= a = 2\n;? a < RAC(-1)\n{a}\n", DrawStep::Condition, 0, "RAC(-1)",
     "Op\xE9ration non valide.", false},
    {"FieldOfTheStatement", ";= a = 2\n{a}\nOK\n{a + }\n", DrawStep::Field, 2, "a +",
     "Expression attendue.", true},
    {"FieldTooLarge", ";= a = 10\n{a ^ 12}\n", DrawStep::Field, 0, "a ^ 12",
     "Nombre trop grand pour \xEAtre \xE9"
     "crit.",
     false},
};

class DrawFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(DrawFaultTest, NamesWhatDidNotCompute) {
    const FaultCase &row = GetParam();
    // TryDraw makes one try and tells why it failed, where DrawExercise draws again. No row uses
    // HASARD, so one try settles the result.
    const DrawTry result = TryDraw(LoadedExercise("#Essai\n" + row.rulesAndTexts));
    EXPECT_FALSE(result.drawn);
    ASSERT_TRUE(result.fault);
    EXPECT_EQ(result.fault->step, row.step);
    EXPECT_EQ(result.fault->index, row.index);
    EXPECT_EQ(result.fault->formula, row.formula);
    EXPECT_EQ(result.fault->message, row.message);
    EXPECT_EQ(result.fault->unreadable, row.unreadable);
}

INSTANTIATE_TEST_SUITE_P(Files, DrawFaultTest, testing::ValuesIn(kFaults),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(DrawTryTest, ReportsValuesConditionsAndRoundedAnswers) {
    // With 10 and 3 the first condition holds and the second does not. An unmet condition leaves
    // nothing drawn but is no fault, as every formula computed.
    const DrawTry result =
        TryDraw(LoadedExercise("#Essai\n;= a = 10\n;= b = 3\n;? a > b\n;? a < b\n{a / b}\n"));
    ASSERT_EQ(result.values.size(), 2u);
    ASSERT_TRUE(result.values[0] && result.values[1]);
    EXPECT_EQ(FormixToLongDouble(*result.values[0]), 10.0L);
    EXPECT_EQ(FormixToLongDouble(*result.values[1]), 3.0L);
    EXPECT_EQ(result.conditionsMet, (std::vector<std::optional<bool>>{true, false}));
    EXPECT_FALSE(result.fault);
    EXPECT_FALSE(result.drawn);

    // 10 / 3 has no end of decimals, so the written answer is not the exact value, and the try
    // reports it. The 2,5 of the statement is exact.
    const DrawTry rounded = TryDraw(LoadedExercise("#Essai\n;= a = 10\n{a / 3}\n{a / 4}\n"));
    ASSERT_TRUE(rounded.roundedAnswer);
    EXPECT_EQ(rounded.roundedAnswer->formula, "a / 3");
    EXPECT_EQ(rounded.roundedAnswer->written, "3,33333333");
    // 10 / 3 is rounded here too, but to the two decimals that the field asks for, so it is not
    // reported.
    const DrawTry exact = TryDraw(LoadedExercise("#Essai\n;= a = 10\n{a / 4} ou {a / 3:2}\n"));
    EXPECT_FALSE(exact.roundedAnswer);
    EXPECT_TRUE(exact.drawn);
}

// With no rule line the exercise does not draw: the braces stay as text, and the result equals the
// exercise given.
TEST(DrawExerciseTest, ExerciseThatDoesNotDrawIsAsWritten) {
    const Exercise exercise = LoadedExercise("#A\n{12}\nUn {texte}.\n");
    EXPECT_FALSE(exercise.draw.Draws());
    EXPECT_EQ(DrawExercise(exercise), exercise);
}

} // namespace
} // namespace zolte::test
