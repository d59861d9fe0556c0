// The ";=" and ";?" lines of an exercise read into its variables and conditions, as the loader
// reads them from a real file, and the files that hold none loading as they always did.
#include "DrawRules.h"
#include "ProblemFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace zolte::test {
namespace {

// Checks the reading of rule lines at two levels. The first two tables give single lines to
// ReadVariableLine and ReadConditionLine, which return the parsed rule with its line number, or
// nothing when the line is a mere comment. The third writes whole files to a temporary folder and
// compares the exercises that ReadProblemFile loads, rules included. The last test turns each
// comparison into text and reads it back, so that the writing and the reading of operators stay in
// agreement.
struct VariableLineCase {
    const char *name;
    const char *line;
    std::optional<DrawVariable> read;
    friend void PrintTo(const VariableLineCase &row, std::ostream *os) { *os << row.name; }
};

// The formula ends at a tab or at two blanks in a row, and what follows is a comment; a single
// blank belongs to the formula, as in "3 + ENT(HASARD(6))". Blanks before the formula are skipped
// first, otherwise the four in ";= n =    4  quatre" would end it before the 4. In the decoration
// line another '=' stands where the name should begin, so nothing is read.
const VariableLineCase kVariableLines[] = {
    {"Plain", ";= n = 3 + ENT(HASARD(6))", DrawVariable{"n", "3 + ENT(HASARD(6))", 7}},
    {"CommentAfterTwoBlanks", ";= n = 3 + ENT(HASARD(6))   les \xE9l\xE8ves : de 3 \xE0 8",
     DrawVariable{"n", "3 + ENT(HASARD(6))", 7}},
    {"CommentAfterTab", ";= q = 4 + ENT(HASARD(9))\tla part",
     DrawVariable{"q", "4 + ENT(HASARD(9))", 7}},
    {"NoBlanks", ";=t=n*q", DrawVariable{"t", "n*q", 7}},
    {"NameWithDigitsAndUnderscore", ";=  prix_2 =  ARRONDI(HASARD(50))",
     DrawVariable{"prix_2", "ARRONDI(HASARD(50))", 7}},
    {"DecorationIsAComment", ";======================", std::nullopt},
    {"NameStartingWithDigit", ";= 2n = 4", std::nullopt},
    {"NoEqualsSign", ";= n 3 + 4", std::nullopt},
    {"NoFormula", ";= n =  ", std::nullopt},
    {"BlanksBeforeTheFormula", ";= n =    4  quatre", DrawVariable{"n", "4", 7}},
    {"ConditionLine", ";? n < 4", std::nullopt},
};

class VariableLineTest : public testing::TestWithParam<VariableLineCase> {};

TEST_P(VariableLineTest, ReadsTheVariableOrNothing) {
    const VariableLineCase &row = GetParam();
    // The 7 is only handed through as the line number: it must match the last field of the rows,
    // because the comparison covers the whole DrawVariable.
    EXPECT_EQ(ReadVariableLine(row.line, 7), row.read);
}

INSTANTIATE_TEST_SUITE_P(Lines, VariableLineTest, testing::ValuesIn(kVariableLines),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

struct ConditionLineCase {
    const char *name;
    const char *line;
    std::optional<DrawCondition> read;
    friend void PrintTo(const ConditionLineCase &row, std::ostream *os) { *os << row.name; }
};

// A two-character operator must be recognised before its first character alone: "t <= 80" would
// otherwise read as Less with "= 80" on the right. The comment is cut off before the operator is
// looked for, so in ";? t  (au plus 80 < 100)" only "t" is left and the '<' does not count. Both
// sides must hold something.
const ConditionLineCase kConditionLines[] = {
    {"LessOrEqual", ";? t <= 80", DrawCondition{"t", Comparison::LessOrEqual, "80", 3}},
    {"GreaterOrEqual", ";? a >= b + 1", DrawCondition{"a", Comparison::GreaterOrEqual, "b + 1", 3}},
    {"NotEqual", ";? a<>b", DrawCondition{"a", Comparison::NotEqual, "b", 3}},
    {"Less", ";? FRAC(t/n) < 0.5", DrawCondition{"FRAC(t/n)", Comparison::Less, "0.5", 3}},
    {"Greater", ";?a*2>b", DrawCondition{"a*2", Comparison::Greater, "b", 3}},
    {"Equal", ";? FRAC(t/n) = 0   un partage juste",
     DrawCondition{"FRAC(t/n)", Comparison::Equal, "0", 3}},
    {"OperatorInTheCommentOnly", ";? t  (au plus 80 < 100)", std::nullopt},
    {"NoOperator", ";? Pourquoi ce probl\xE8me", std::nullopt},
    {"NoLeftSide", ";? <= 80", std::nullopt},
    {"NoRightSide", ";? t >=", std::nullopt},
};

class ConditionLineTest : public testing::TestWithParam<ConditionLineCase> {};

TEST_P(ConditionLineTest, ReadsTheConditionOrNothing) {
    const ConditionLineCase &row = GetParam();
    EXPECT_EQ(ReadConditionLine(row.line, 3), row.read);
}

INSTANTIATE_TEST_SUITE_P(Lines, ConditionLineTest, testing::ValuesIn(kConditionLines),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

struct LoadedRulesCase {
    const char *name;
    // Written to the file as is, line breaks included. The accented letters are in another code
    // page than in the expected exercises: \x82 here is loaded as \xE9, and \x8C as \xEE.
    std::string bytes;
    ExerciseSet exercises;
    friend void PrintTo(const LoadedRulesCase &row, std::ostream *os) { *os << row.name; }
};

const LoadedRulesCase kLoadedRules[] = {
    {"IssueExample",
     "#Partages\r\n"
     ";= n = 3 + ENT(HASARD(6))        les \x82l\x8Aves : de 3 \x85 8\r\n"
     ";= q = 4 + ENT(HASARD(9))        la part de chacun : de 4 \x85 12\r\n"
     ";= t = n*q\r\n"
     ";? t <= 80\r\n"
     "{q}\r\n"
     "La ma\x8Ctresse partage {t} images entre\r\n"
     "les {n} \x82l\x8Aves de l'atelier de dessin.\r\n",
     {{"Partages",
       "{q}",
       {"La ma\xEEtresse partage {t} images entre", "les {n} \xE9l\xE8ves de l'atelier de dessin."},
       {{{"n", "3 + ENT(HASARD(6))", 2}, {"q", "4 + ENT(HASARD(9))", 3}, {"t", "n*q", 4}},
        {{"t", Comparison::LessOrEqual, "80", 5}}}}}},
    {"RulesAnywhereInTheExercise",
     "#A\n{a}\n;= a = 2\nLigne {a}\n;? a > 1\n;= b = a + 1\n",
     {{"A",
       "{a}",
       {"Ligne {a}"},
       {{{"a", "2", 3}, {"b", "a + 1", 6}}, {{"a", Comparison::Greater, "1", 5}}}}}},
    {"EachExerciseItsOwnRules",
     "#A\n;= a = 2\n{a}\n#B\n5\n;? 1 < 2\n",
     {{"A", "{a}", {}, {{{"a", "2", 2}}, {}}}, {"B", "5"}}},
    {"BeforeTheFirstExerciseOnlyComments", ";= a = 2\n;? a > 1\n#A\n{a}\n", {{"A", "{a}"}}},
    {"DecorationAndQuestionsStayComments",
     "#A\n;==========\n;? Pourquoi 3 > 2 ?\n{12}\nUn {texte} entre accolades.\n",
     {{"A", "{12}", {"Un {texte} entre accolades."}}}},
};

class LoadedRulesTest : public testing::TestWithParam<LoadedRulesCase> {};

TEST_P(LoadedRulesTest, LoaderKeepsTheRulesOfEachExercise) {
    const LoadedRulesCase &row = GetParam();
    TempFolder folder;
    ExerciseSet set;
    // Loading must succeed before the sets are compared, or the next line would only show a set
    // left unfilled.
    ASSERT_TRUE(ReadProblemFile(folder.Write("tirage.dat", row.bytes), set));
    EXPECT_EQ(set, row.exercises);
}

INSTANTIATE_TEST_SUITE_P(Files, LoadedRulesTest, testing::ValuesIn(kLoadedRules),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(ComparisonTextTest, EachComparisonReadsBackAsItself) {
    for (const Comparison comparison :
         {Comparison::Less, Comparison::LessOrEqual, Comparison::Greater,
          Comparison::GreaterOrEqual, Comparison::Equal, Comparison::NotEqual}) {
        // For LessOrEqual this makes ";? a <= b". Single blanks around the operator matter, since
        // two in a row would start a comment.
        const std::string line = ";? a " + std::string(ComparisonText(comparison)) + " b";
        SCOPED_TRACE(line);
        const std::optional<DrawCondition> read = ReadConditionLine(line, 1);
        // Stops the test when nothing was read, because the next line dereferences the optional.
        ASSERT_TRUE(read);
        EXPECT_EQ(read->comparison, comparison);
    }
}

} // namespace
} // namespace zolte::test
