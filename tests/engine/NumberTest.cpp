// The decimal conversion of number tokens: accepted forms, the limits of the exponent and the
// scale, the range of six-byte reals and the rounding to the nearest one.
#include "CalcCase.h"
#include "FreshFormix.h"
#include "TestValues.h"

#include <cstdio>
#include <ostream>
#include <random>
#include <string>

namespace formix_test {
namespace {

// The largest six-byte real: 40 one bits, the leading one included, with the top power 2^126, so
// one unit of the last bit is 2^87 here.
constexpr long double kLargest = 0x1.fffffffffep126L; // 2^127 - 2^87
// The smallest value above zero: exponent byte 1 with an empty fraction.
constexpr long double kSmallest = 0x1p-128L;
// Forty significant bits put neighbours at most 2^-39 apart in relative terms, and rounding to the
// nearest one errs by half of that.
constexpr long double kNearest = 0x1p-40L; // the relative distance to the nearest Real6, at most

// A tolerance of 0 marks results that six bytes hold exactly: 123456789012 lies below 2^40, so all
// its bits fit, while 0.0015 has no finite binary form and gets kNearest. Leading zeros count
// towards the length of a token: 79 zeros and a 1 are read, and one more zero makes the number
// bad.
INSTANTIATE_TEST_SUITE_P(
    Forms, CalcTest,
    testing::Values(CalcCase{"Whole", "1", 1, 0}, CalcCase{"TrailingPoint", "1.", 1, 0},
                    CalcCase{"Decimal", "1.5", 1.5L, 0}, CalcCase{"Exponent", "1E5", 100000, 0},
                    CalcCase{"PointAndExponent", "1.E2", 100, 0},
                    CalcCase{"NegativeExponent", "1.5E-3", 0.0015L, kNearest},
                    CalcCase{"PositiveSign", "25E+1", 250, 0},
                    CalcCase{"LowerCaseExponent", "2e3", 2000, 0},
                    CalcCase{"TwelveDigits", "123456789012", 123456789012.0L, 0},
                    CalcCase{"ExactPi", "3.14159265358830452896654605865478515625",
                             3.14159265358830452896654605865478515625L, 0},
                    CalcCase{"EightyCharacters", std::string(79, '0') + "1", 1, 0},
                    CalcCase{"EightyOneCharacters", std::string(80, '0') + "1", 0, 0, kBadNumber},
                    CalcCase{"ExponentWithoutDigits", "1E", 0, 0, kBadNumber},
                    CalcCase{"ExponentMinusWithoutDigits", "1E-", 0, 0, kBadNumber}),
    CalcCaseName);

// The two ends of the range differ. A value one above the largest real is refused, although
// rounding would bring it back into range, while a value just under 2^-128 becomes zero without an
// error. Exponents stop at -63 whatever the value. The scale has limits of its own: 0E50 is
// refused although it is zero, and with E-63 eleven decimals (10^-74) still pass where twelve
// (10^-75) do not.
INSTANTIATE_TEST_SUITE_P(
    Limits, CalcTest,
    testing::Values(
        CalcCase{"BelowTheLargest", "1.7E38", 1.7e38L, kNearest},
        CalcCase{"AboveTheLargest", "2E38", 0, 0, kBadNumber},
        CalcCase{"ExactlyTheLargest", "170141183460314489226776631181521715200", kLargest, 0},
        CalcCase{"JustAboveTheLargest", "170141183460314489226776631181521715201", 0, 0,
                 kBadNumber},
        CalcCase{"TooSmallIsZero", "1E-40", 0, 0}, CalcCase{"SmallestExponent", "1E-63", 0, 0},
        CalcCase{"JustBelowTheSmallest", "2.93873587705571876992184134305561419E-39", 0, 0},
        CalcCase{"JustAboveTheSmallest", "2.93873587705571876992184134305561420E-39", kSmallest, 0},
        CalcCase{"ExponentBelowRange", "1E-64", 0, 0, kBadNumber},
        CalcCase{"ExponentFarBelowRange", "1E-75", 0, 0, kBadNumber},
        CalcCase{"ExponentAboveRange", "1E64", 0, 0, kBadNumber},
        CalcCase{"ScaleAboveRange", "0E50", 0, 0, kBadNumber},
        CalcCase{"ScaleAtItsTop", "10E37", 1e38L, kNearest},
        CalcCase{"ScaleJustAboveItsTop", "1E39", 0, 0, kBadNumber},
        CalcCase{"ScaleAtItsBottom", "0.00000000001E-63", 0, 0},
        CalcCase{"ScaleJustBelowItsBottom", "0.000000000001E-63", 0, 0, kBadNumber}),
    CalcCaseName);

// Between 2^40 and 2^41 the Real6 values are the even whole numbers.
INSTANTIATE_TEST_SUITE_P(
    Rounding, CalcTest,
    testing::Values(CalcCase{"HalfwayGoesAwayFromZero", "1099511627777", 1099511627778.0L, 0},
                    CalcCase{"BelowHalfway", "1099511627776.99999999", 1099511627776.0L, 0},
                    CalcCase{"AboveHalfway", "1099511627777.00000001", 1099511627778.0L, 0},
                    CalcCase{"NextHalfway", "1099511627779", 1099511627780.0L, 0},
                    CalcCase{"BelowNextHalfway", "1099511627778.99999999999999999999",
                             1099511627778.0L, 0},
                    CalcCase{"MidpointCarriesIntoNextPower", "2199023255551", 0x1p41L, 0}),
    CalcCaseName);

// Every Real6 written with 30 significant digits converts back to itself.
struct Band {
    // Also the suffix of the generated test name, so it must be unique and hold no spaces or
    // punctuation.
    const char *name;
    // Compared with the first byte of a Real6. It starts at 1, because exponent 0 means zero
    // whatever the other bytes hold, and those bytes could not come back.
    uint8_t lowestExponent;
    uint8_t highestExponent;
};

// GoogleTest finds this overload by the argument's type and shows the name in place of a dump of
// the bytes.
void PrintTo(const Band &row, std::ostream *out) {
    *out << row.name;
}

class RoundTrip : public testing::TestWithParam<Band> {};

// Builds random positive reals from their bytes, writes each one in decimal and expects CALC to
// return the same six bytes.
TEST_P(RoundTrip, GivesBackTheSameBytes) {
    const Formix formix = LoadFreshFormix();
    // A fixed seed for each band, so a failing value turns up again on the next run.
    std::mt19937_64 random(GetParam().lowestExponent);
    // Drawn as int because the standard does not allow a byte type here.
    std::uniform_int_distribution<int> exponent(GetParam().lowestExponent,
                                                GetParam().highestExponent);
    for (int i = 0; i < 2000; ++i) {
        Real6 value{};
        value.bytes[0] = static_cast<uint8_t>(exponent(random));
        const uint64_t fraction = random();
        // Takes bits 8 to 47 of the draw, one byte at a time; the exponent in byte 0 is already
        // set.
        for (int b = 1; b <= 5; ++b) {
            value.bytes[b] = static_cast<uint8_t>(fraction >> (8 * b));
        }
        // Clears the sign, the top bit of the last byte, so that the text is a single number token
        // without a minus. The 39 bits left are the fraction.
        value.bytes[5] &= 0x7F;
        char written[64];
        // One digit, the point, 29 decimals and an exponent such as e-39 make 35 characters, well
        // inside the buffer and the limit of 80. The last decimal then stands at 10^-68, still
        // above the lowest scale.
        std::snprintf(written, sizeof written, "%.29Le", FormixToLongDouble(value));
        SCOPED_TRACE(written);
        const CountedString text = Text(written);
        // Starts as an error, so a CALC that never wrote the flag would fail the check.
        FormixBool error = 1;
        const Real6 converted = formix.CALC(&text, &error);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(Bytes(converted), Bytes(value));
    }
}

// The bands join without a gap and cover exponent bytes 1 to 255, with narrow ones at both ends
// where the range checks apply.
INSTANTIATE_TEST_SUITE_P(Magnitudes, RoundTrip,
                         testing::Values(Band{"Smallest", 1, 8}, Band{"Small", 9, 100},
                                         Band{"Ordinary", 101, 170}, Band{"Large", 171, 248},
                                         Band{"Largest", 249, 255}),
                         [](const testing::TestParamInfo<Band> &row) {
                             return std::string(row.param.name);
                         });

} // namespace
} // namespace formix_test
