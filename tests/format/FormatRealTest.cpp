// The texts of six-byte reals as the pupil reads them.
#include "FormatUnderTest.h"
#include "numbers/Real6.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

using formix::Real6FromWords;

// The six-byte real nearest to v, as every computation of the engine ends; every v here lies
// in the range of six-byte reals.
Real6 Nearest(long double v) {
    Real6 result;
    formix::ToReal6(v, result);
    return result;
}

std::string Text(const CountedString &text) {
    // The length comes from the count, so a leading blank and anything after the expected end take
    // part in the comparison.
    return std::string(text.text, text.length);
}

// One value, the number of decimals asked for and the exact text expected. Positive numbers in
// scientific form start with a blank where negative ones have their minus, and the expected text
// includes it.
struct FormatCase {
    const char *name;
    Real6 value;
    uint8_t decimals;
    const char *expected;
};

void PrintTo(const FormatCase &row, std::ostream *os) {
    *os << row.name;
}

// Both tables below run through this one fixture, so a row needs nothing but its data.
class FormatRealTable : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatRealTable, GivesExactText) {
    const FormatCase &row = GetParam();
    EXPECT_EQ(Text(FormatUnderTest(row.value, row.decimals)), row.expected);
}

// Exponent byte 255 stands for 2^127, and a fraction of all ones makes the mantissa 1 - 2^-40.
constexpr Real6 kLargest = Real6FromWords(0xFFFF, 0xFFFF, 0x7FFF);  // 2^127 - 2^87
// Exponent byte 1 stands for 2^-127, and an empty fraction leaves the mantissa at 0.5.
constexpr Real6 kSmallest = Real6FromWords(0x0001, 0x0000, 0x0000); // 2^-128
// The six-byte real nearest to 10^-11, the largest magnitude on the small side that is still
// written in scientific form.
constexpr Real6 kLowerBound = Real6FromWords(0xCB5C, 0xFF0B, 0x2FEB);
// One unit in the last place above the bound: the low fraction byte goes from CB to CC. That step
// is enough to switch to ordinary notation, where 8 decimals leave "0" and 11 decimals show the
// last digit.
constexpr Real6 kAboveLowerBound = Real6FromWords(0xCC5C, 0xFF0B, 0x2FEB);

// With 8 decimals, as the calculation sheet asks.
const FormatCase kSheetDecimals[] = {
    {"Zero", formix::kReal6Zero, 8, "0"},
    {"ZeroWithSignBit", Real6FromWords(0x0000, 0x0000, 0x8000), 8, "0"},
    {"ZeroWithFractionBits", Real6FromWords(0x4500, 0x1234, 0xD678), 8, "0"},
    {"Five", Nearest(5), 8, "5"},
    {"TwoAndAHalf", Nearest(2.5L), 8, "2.5"},
    {"MinusThree", Nearest(-3), 8, "-3"},
    {"Hundred", Nearest(100), 8, "100"},
    {"TenThirds", Nearest(10.0L / 3), 8, "3.33333333"},
    {"TwoThirdsRoundsUp", Nearest(2.0L / 3), 8, "0.66666667"},
    {"TwoToMinus27RoundsToLastPlace", Nearest(std::ldexp(1.0L, -27)), 8, "0.00000001"},
    {"FourBillionthsVanish", Nearest(0.000000004L), 8, "0"},
    {"MinusFourBillionthsLoseSign", Nearest(-0.000000004L), 8, "0"},
    {"TwelfthDigitRoundsEleventh", Nearest(12345678901.75L), 8, "12345678902"},
    {"TwelfthDigitTakenTruncated", Nearest(12345678901.484375L), 8, "12345678901"},
    {"CarryThroughAllDigits", Nearest(9.99999999999L), 8, "10"},
    {"NegativeCarryThroughAllDigits", Nearest(-9.99999999999L), 8, "-10"},
    {"CarryToTwelveDigitsBelowUpperBound", Nearest(99999999999.5L), 8, "100000000000"},
    {"ElevenNinesBelowUpperBound", Nearest(99999999999.25L), 8, "99999999999"},
    {"UpperBoundIsScientific", Nearest(1e11L), 8, " 1.0000000000E+11"},
    {"ScientificTakesTwelfthDigitTruncated", Nearest(100000000004.5L), 8, " 1.0000000000E+11"},
    {"ScientificRoundsEleventhDigit", Nearest(123456789016000.0L), 8, " 1.2345678902E+14"},
    {"ScientificHalfRoundsAwayFromZero", Nearest(-186886327765.0L), 8, "-1.8688632777E+11"},
    {"TwoTimesTenToFourteen", Nearest(2e14L), 8, " 2.0000000000E+14"},
    {"NegativeLarge", Nearest(-2e14L), 8, "-2.0000000000E+14"},
    {"NegativeTenToMinusTwelveCarries", Nearest(-1e-12L), 8, "-1.0000000000E-12"},
    {"LowerBoundIsScientific", kLowerBound, 8, " 1.0000000000E-11"},
    {"NearestToTenToMinusElevenIsLowerBound", Nearest(1e-11L), 8, " 1.0000000000E-11"},
    {"AboveLowerBoundIsOrdinary", kAboveLowerBound, 8, "0"},
    {"Largest", kLargest, 8, " 1.7014118346E+38"},
    {"NegativeLargest", Real6FromWords(0xFFFF, 0xFFFF, 0xFFFF), 8, "-1.7014118346E+38"},
    {"SmallestRoundsOnTwelfthDigit", kSmallest, 8, " 2.9387358771E-39"},
    {"NegativeSmallest", Real6FromWords(0x0001, 0x0000, 0x8000), 8, "-2.9387358771E-39"},
};

// Decimals beyond 11 count as 11, and a text has at most 11 significant digits before rounding
// carries: 10/3 stops at "3.3333333333", ten places after the point. With no decimals the sign of
// -0.3 survives as "-0", whereas the table above expects a plain "0" for a tiny negative value
// with 8. Scientific texts come out the same whatever the number of decimals.
const FormatCase kOtherDecimals[] = {
    {"NoDecimalsRoundsHalfUp", Nearest(2.5L), 0, "3"},
    {"NoDecimalsKeepsZeros", Nearest(100), 0, "100"},
    {"NoDecimalsKeepsMinusZero", Nearest(-0.3L), 0, "-0"},
    {"NoDecimalsHalfBecomesOne", Nearest(0.5L), 0, "1"},
    {"NoDecimalsNegativeRoundsAwayFromZero", Nearest(-0.6L), 0, "-1"},
    {"NoDecimalsTwelveDigitsAfterCarry", Nearest(-99999999999.5L), 0, "-100000000000"},
    {"TwoDecimalsRoundUp", Nearest(0.006L), 2, "0.01"},
    {"TwoDecimalsVanish", Nearest(0.004L), 2, "0"},
    {"ElevenDecimalsShowAboveLowerBound", kAboveLowerBound, 11, "0.00000000001"},
    {"ElevenDecimalsCapAtElevenDigits", Nearest(10.0L / 3), 11, "3.3333333333"},
    {"ElevenDecimalsWidestText", Nearest(-99999999999.5L), 11, "-100000000000"},
    {"TwentyDecimalsCountAsEleven", Nearest(1.0L / 3), 20, "0.33333333333"},
    {"MostDecimalsCountAsEleven", Nearest(1.0L / 3), 255, "0.33333333333"},
    {"ScientificIgnoresDecimals", Nearest(2e14L), 0, " 2.0000000000E+14"},
};

// The label becomes part of the test's name, so it must be unique within its table and made of
// letters and digits.
std::string RowName(const testing::TestParamInfo<FormatCase> &row) {
    return row.param.name;
}

// The two tables are registered under separate prefixes, so a label may occur in both without a
// clash.
INSTANTIATE_TEST_SUITE_P(SheetDecimals, FormatRealTable, testing::ValuesIn(kSheetDecimals),
                         RowName);
INSTANTIATE_TEST_SUITE_P(OtherDecimals, FormatRealTable, testing::ValuesIn(kOtherDecimals),
                         RowName);

} // namespace
