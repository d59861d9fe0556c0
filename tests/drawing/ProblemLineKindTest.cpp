// The kind of each line of a problem file, as the loader, the editor's colours and the checks
// all read it: a ";=" or ";?" line is a variable or a condition only when it reads as one.
#include "ProblemLineKind.h"

#include <gtest/gtest.h>

#include <string>

namespace zolte {
namespace {

struct LineKindCase {
    const char *name;
    std::string line;
    ProblemLineKind kind;
    bool skipped; // the loader reads nothing of it for the exercises' text
};

void PrintTo(const LineKindCase &row, std::ostream *out) {
    *out << row.name;
}

class ProblemLineKindTest : public testing::TestWithParam<LineKindCase> {};

TEST_P(ProblemLineKindTest, IsReadFromTheLine) {
    const LineKindCase &row = GetParam();
    EXPECT_EQ(ProblemLineKindOf(row.line), row.kind);
    EXPECT_EQ(IsSkippedLine(ProblemLineKindOf(row.line)), row.skipped);
}

const LineKindCase kLineKindCases[] = {
    {"Empty", "", ProblemLineKind::Blank, true},
    {"Theme", "#Partages", ProblemLineKind::ExerciseStart, false},
    {"Apostrophe", "' un commentaire", ProblemLineKind::Comment, true},
    {"Semicolon", "; un commentaire", ProblemLineKind::Comment, true},
    {"Variable", ";= n = 3 + ENT(HASARD(6))  de 3 à 8", ProblemLineKind::Variable, true},
    {"VariableWithoutBlanks", ";=n=2", ProblemLineKind::Variable, true},
    {"Decoration", ";======", ProblemLineKind::Comment, true},
    {"VariableWithoutFormula", ";= n =", ProblemLineKind::Comment, true},
    {"VariableNameWithADigitFirst", ";= 2a = 3", ProblemLineKind::Comment, true},
    {"Condition", ";? t <= 80", ProblemLineKind::Condition, true},
    {"ConditionWithoutComparison", ";? t", ProblemLineKind::Comment, true},
    {"ConditionWithOneSide", ";? <= 80", ProblemLineKind::Comment, true},
    {"VariableMarkAfterApostrophe", "'= n = 2", ProblemLineKind::Comment, true},
    {"Answer", "12", ProblemLineKind::Content, false},
    {"BlankFirst", " ;= n = 2", ProblemLineKind::Content, false},
};

INSTANTIATE_TEST_SUITE_P(Lines, ProblemLineKindTest, testing::ValuesIn(kLineKindCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
} // namespace zolte
