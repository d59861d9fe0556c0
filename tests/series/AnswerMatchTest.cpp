// The answer rule on its own: expected answer, answer as compared (without leading blanks, with
// commas for points), right or wrong.
#include "AnswerMatch.h"

#include <gtest/gtest.h>

namespace zolte::test {
namespace {

struct MatchCase {
    const char *name;
    std::string expected; // Windows-1252
    std::string answer;
    bool right;
    friend void PrintTo(const MatchCase &row, std::ostream *os) { *os << row.name; }
};

const MatchCase kMatchCases[] = {
    // A contiguous part of the expected answer.
    {"Whole", "12", "12", true},
    {"NumberBeforeAWord", "12 billes", "12", true},
    {"NumberBeforeTheEuro", "12 \x80", "12", true},
    {"WordAfterANumber", "12 billes", "billes", true},
    {"PartOfAWord", "12 billes", "bill", true},
    {"NumberAfterAWord", "environ 12", "12", true},
    {"NumberBetweenParentheses", "(12)", "12", true},
    {"CaseDiffers", "Douze", "douze", false},
    {"Empty", "12", "", false},
    {"BlankOnly", "12 billes", " ", false},
    // Never the start or the end of one of the expected answer's numbers.
    {"FirstDigit", "12", "1", false},
    {"LastDigit", "12", "2", false},
    {"MiddleDigit", "123", "2", false},
    {"DigitOfANumberInText", "12 billes", "1", false},
    {"WholePartOfADecimal", "12,5", "12", false},
    {"DecimalPartAlone", "12,5", "5", false},
    {"CommaAndDecimalPart", "12,5", ",5", false},
    {"EndsInsideTheNextNumber", "3 et 45", "3 et 4", false},
    {"BeginsInsideANumber", "15 billes", "5 billes", false},
    {"SecondOccurrenceStandsAlone", "123 ou 2", "2", true},
    {"CommaWithoutDigitAfter", "12, pas plus", "12", true},
    {"WordAfterACommaWithoutDigit", "12,billes", "billes", true},
    // A decimal number of the same value, standing alone.
    {"TrailingZeroTyped", "12,5", "12,50", true},
    {"TrailingZeroExpected", "3,0 kg", "3", true},
    {"NoWholePartTyped", "0,5", ",5", true},
    {"NoWholePartExpected", ",5", "0,5", true},
    {"LeadingZeroTyped", "7 \x80", "07", true},
    {"SecondNumber", "entre 2 et 2,50 \x80", "2,5", true},
    {"OtherValue", "12,5", "12,6", false},
    {"OtherValueShorter", "12,5", "1,25", false},
    {"NumberInsideALongerOne", "3,05", "3,0", false},
    {"ValueOfAPartOfANumber", "1,2,5", "2,5", false},
    {"CommaAloneIsNoNumber", "12,5", ",", false},
    {"TrailingCommaIsNoNumber", "12,5 kg", "12,", false},
    {"NumberWithAWordIsText", "12,5 kg", "12,50 kg", false},
};

class AnswerMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(AnswerMatchTest, JudgesAsATeacher) {
    const MatchCase &row = GetParam();
    EXPECT_EQ(MatchesExpectedAnswer(row.answer, row.expected), row.right);
}

INSTANTIATE_TEST_SUITE_P(Answers, AnswerMatchTest, ::testing::ValuesIn(kMatchCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
} // namespace zolte::test
