// The answer rule on its own: expected answer, answer as compared (without leading blanks, with
// commas for points), right or wrong; texts in Windows-1252.
#include "AnswerMatch.h"

#include <gtest/gtest.h>

namespace zolte::test {
namespace {

// Judges typed answers against expected ones by calling MatchesExpectedAnswer on pairs of texts,
// with no series or window involved. The expected text decides which rule applies. If it holds a
// number, the answer must give the same numbers in the same order, compared by value, and its
// words are checked against the expected ones. If it holds none, the answer must be a piece of the
// text, byte for byte.
struct MatchCase {
    const char *name;
    std::string expected; // Windows-1252
    // Already prepared as the rule receives it, so decimals are typed here with a comma, whereas
    // the expected text may also hold a point, as in "3.5".
    std::string answer;
    bool right;
    friend void PrintTo(const MatchCase &row, std::ostream *os) { *os << row.name; }
};

// A blank joins digits only before a group of three: "1 500" is the single number 1500, so "1" and
// "500" are both wrong, while "1 5000" is not 15000. A minus counts as a sign when it touches its
// number and does not follow another: "- 5" fails for "-5", yet "5-3" holds 5 and 3. Words may be
// left out, but a word that differs from the expected ones is wrong; after a bare number such as
// "12" a unit is accepted. Some literals are split because "\xA0500" would be read as one long hex
// escape.
const MatchCase kMatchCases[] = {
    // Every number of the expected answer, in order, and nothing but its words.
    {"UnitAloneWithoutNumber", "3,0 kg", "kg", false},
    {"WordAloneWithoutNumber", "12 billes", "billes", false},
    {"NumberWithoutItsWord", "12 billes", "12", true},
    {"NumberAndWord", "12 billes", "12 billes", true},
    {"WordInCapitals", "12 billes", "12 BILLES", true},
    {"EuroAlone", "12 \x80", "\x80", false},
    {"NumberWithoutTheEuro", "12 \x80", "12", true},
    {"EuroAgainstTheNumber", "12 \x80", "12\x80", true},
    {"FirstThousandsGroup", "1 500", "1", false},
    {"LastThousandsGroup", "1 500", "500", false},
    {"ThousandsWithoutBlank", "1 500", "1500", true},
    {"ThousandsWithBlank", "1 500", "1 500", true},
    {"ThousandsTypedWithBlank", "1500", "1 500", true},
    {"ThousandsWithNoBreakSpace",
     "1\xA0"
     "500",
     "1 500", true},
    {"MillionInGroups", "1 000 000", "1000000", true},
    {"FourDigitsAreNoGroup", "1 5000", "15000", false},
    {"HoursOnly", "8 h 30", "8", false},
    {"HoursAndMinutes", "8 h 30", "8 h 30", true},
    {"HoursAndMinutesTogether", "8 h 30", "8h30", true},
    {"NumeratorOnly", "3/8", "3", false},
    {"Fraction", "3/8", "3/8", true},
    {"SignForgotten", "-5", "5", false},
    {"Negative", "-5", "-5", true},
    {"EnDashAsMinus", "-5",
     "\x96"
     "5",
     true},
    {"SignNotBeforeTheNumber", "-5", "- 5", false},
    {"MinusBetweenNumbersIsNoSign", "5-3", "5 3", true},
    {"PlusSign", "5", "+5", true},
    {"MinusZero", "0", "-0", true},
    {"WordAfterBareNumber", "12", "12 \x80", true},
    {"TrailingComma", "12", "12,", true},
    {"TrailingBlank", "162", "162 ", true},
    {"UnitAfterDecimal", "12,5", "12,5 kg", true},
    {"TrailingZeroTyped", "12,5", "12,50", true},
    {"TrailingZeroWithUnit", "12,5 kg", "12,50 kg", true},
    {"WordBeforeBareNumber", "12", "kg 12", false},
    // Equal by value.
    {"TrailingZeroExpected", "3,0 kg", "3", true},
    {"NoWholePartTyped", "0,5", ",5", true},
    {"NoWholePartExpected", ",5", "0,5", true},
    {"LeadingZeroTyped", "7 \x80", "07", true},
    {"PointInTheExpectedAnswer", "3.5", "3,5", true},
    {"OtherValue", "12,5", "12,6", false},
    {"OtherValueShorter", "12,5", "1,25", false},
    {"WholePartOfADecimal", "12,5", "12", false},
    {"DecimalPartAlone", "12,5", "5", false},
    {"CommaAndDecimalPart", "12,5", ",5", false},
    {"CommaAloneIsNoNumber", "12,5", ",", false},
    {"TrailingCommaIsNoDecimal", "12,5 kg", "12,", false},
    {"NumberInsideALongerOne", "3,05", "3,0", false},
    {"TwoCommas", "1,2,5", "2,5", false},
    // Order and count of the numbers.
    {"NumbersInOrder", "3 et 45", "3 et 45", true},
    {"NumbersSwapped", "3 et 45", "45 et 3", false},
    {"OneNumberMissing", "3 et 45", "3 et 4", false},
    {"OneNumberTooMany", "12", "12 ou 13", false},
    {"OnlyTheSecondNumber", "entre 2 et 2,50 \x80", "2,5", false},
    {"DigitOfANumber", "15 billes", "5 billes", false},
    {"NumberAfterAWord", "environ 12", "12", true},
    {"NumberBetweenParentheses", "(12)", "12", true},
    {"CommaWithoutDigitAfter", "12, pas plus", "12", true},
    // Words compared without case or accents, each a whole word of the expected answer.
    {"AccentForgotten", "3 \xE9l\xE8ves", "3 eleves", true},
    {"CapitalAccent", "3 \xE9l\xE8ves", "3 \xC9L\xC8VES", true},
    {"Ligature", "6 \x9Cufs", "6 oeufs", true},
    {"PartOfAWord", "12 billes", "12 bill", false},
    {"OtherWord", "12 billes", "12 boules", false},
    {"OtherUnit", "12 \x80", "12 %", false},
    {"WordsOfTheExpectedAnswer", "3 ans et 2 mois", "3 ans 2 mois", true},
    // An expected answer without any number: a contiguous part of it, byte for byte.
    {"WordWhole", "Douze", "Douze", true},
    {"WordPart", "Douze", "ouz", true},
    {"WordCaseDiffers", "Douze", "douze", false},
    {"WordTrailingBlank", "Douze", "Douze ", true},
    {"WordWithNumberTyped", "Douze", "12", false},
    // Nothing typed.
    {"Empty", "12", "", false},
    {"BlankOnly", "12 billes", " ", false},
    {"CommaOnly", "Douze", ",", false},
};

class AnswerMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(AnswerMatchTest, JudgesAsATeacher) {
    const MatchCase &row = GetParam();
    // The answer comes first here, the reverse of the row's order. Both are strings, so a swap
    // would compile and change verdicts: "ouz" is a part of "Douze", but not the other way round.
    EXPECT_EQ(MatchesExpectedAnswer(row.answer, row.expected), row.right);
}

// The name is a char pointer in the row, while GoogleTest expects the generator to return a
// std::string.
INSTANTIATE_TEST_SUITE_P(Answers, AnswerMatchTest, ::testing::ValuesIn(kMatchCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
} // namespace zolte::test
