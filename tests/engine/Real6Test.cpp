// The return of extended values to six bytes: the rounding on the 41st significand bit, the
// carry, the range at both ends, and the reading back.
#include "numbers/Real6.h"
#include "TestValues.h"
#include "numbers/Real6Double.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace formix_test {
namespace {

using formix::FromReal6;
using formix::Real6Status;
using formix::ToReal6;

// One conversion to six bytes. When the status is not Ok, the expected bytes are all zero, so a
// failure must clear the result as well.
struct Rounding {
    const char *name;
    long double value;
    Real6Status status;
    Real6 expected;
};

// Failure messages show the case by its name rather than as raw bytes.
void PrintTo(const Rounding &row, std::ostream *out) {
    *out << row.name;
}

class ToReal6Test : public testing::TestWithParam<Rounding> {};

TEST_P(ToReal6Test, RoundsOnTheNextBitOnly) {
    // Filled with ones beforehand, so a conversion that left the result untouched would not match
    // any expected value.
    Real6 result = Words(0xFFFF, 0xFFFF, 0xFFFF);
    EXPECT_EQ(ToReal6(GetParam().value, result), GetParam().status);
    EXPECT_EQ(Bytes(result), Bytes(GetParam().expected));
}

// The leading bit is implied and 39 bits are stored, so the next value after 1 is 1 + 2^-39.
constexpr long double kUnit = 0x1p-39L; // one unit of the last kept bit, at 1
// Exponent byte 255 and every fraction bit set, with only the sign bit clear.
const Real6 kLargest = Words(0xFFFF, 0xFFFF, 0x7FFF);

// Only the first dropped bit decides: 1 + 2^-40 rounds up, but 2^-63 less clears that bit and
// gives 1, however many lower bits are set. At the top, one unit is 2^87, so 2^127 - 2^86 is
// halfway and rounds out of range, while the next lower extended value still gives the largest
// real. At the bottom there is no such rounding: a value just under 2^-128 becomes zero and is not
// carried up.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToReal6Test,
    testing::Values(
        Rounding{"Exact", 1.5L, Real6Status::Ok, ExactReal6(1.5L)},
        Rounding{"NextBitSetRoundsUp", 1 + kUnit / 2, Real6Status::Ok, ExactReal6(1 + kUnit)},
        Rounding{"LowerBitsAloneDoNotRound", 1 + kUnit / 2 - 0x1p-63L, Real6Status::Ok,
                 ExactReal6(1)},
        Rounding{"HalfUnitOfNegativeGoesAwayFromZero", -(1 + kUnit / 2), Real6Status::Ok,
                 ExactReal6(-(1 + kUnit))},
        Rounding{"CarryIntoTheExponent", 2 - kUnit / 2, Real6Status::Ok, ExactReal6(2)},
        Rounding{"NegativeZeroIsPlusZero", -0.0L, Real6Status::Ok, Real6{}},
        Rounding{"SmallestReal", 0x1p-128L, Real6Status::Ok, Words(0x0001, 0, 0)},
        Rounding{"BelowSmallestIsZero", 0x1p-128L - 0x1p-192L, Real6Status::Ok, Real6{}},
        Rounding{"NegativeBelowSmallestIsZero", -0x1p-129L, Real6Status::Ok, Real6{}},
        Rounding{"LargestReal", 0x1.fffffffffep126L, Real6Status::Ok, kLargest},
        Rounding{"JustBelowTheOverflow", 0x1p127L - 0x1p86L - 0x1p63L, Real6Status::Ok, kLargest},
        Rounding{"OverflowFromRounding", 0x1p127L - 0x1p86L, Real6Status::Overflow, Real6{}},
        Rounding{"Overflow", 0x1p127L, Real6Status::Overflow, Real6{}},
        Rounding{"NegativeOverflow", -0x1p200L, Real6Status::Overflow, Real6{}},
        Rounding{"Infinity", std::numeric_limits<long double>::infinity(), Real6Status::Overflow,
                 Real6{}},
        Rounding{"NotANumber", std::numeric_limits<long double>::quiet_NaN(), Real6Status::Invalid,
                 Real6{}}),
    [](const testing::TestParamInfo<Rounding> &row) { return std::string(row.param.name); });

// One reading back from six bytes; the expected value is exact, since an extended value has room
// for all 40 bits.
struct Reading {
    const char *name;
    Real6 value;
    long double expected;
};

void PrintTo(const Reading &row, std::ostream *out) {
    *out << row.name;
}

class FromReal6Test : public testing::TestWithParam<Reading> {};

TEST_P(FromReal6Test, IsExact) {
    const long double value = FromReal6(GetParam().value);
    EXPECT_EQ(value, GetParam().expected);
    // Needed beside the comparison above, because -0.0 and 0.0 compare equal.
    EXPECT_FALSE(std::signbit(value) && value == 0) << "no negative zero";
}

// Half of pi differs from pi only by an exponent byte one lower, and the minus sets the top bit of
// the last byte. Exponent 0 reads as plain zero even when the sign and the fraction bits are set.
INSTANTIATE_TEST_SUITE_P(
    Cases, FromReal6Test,
    testing::Values(Reading{"Pi", Words(0x2182, 0xDAA2, 0x490F),
                            3.14159265358830452896654605865478515625L},
                    Reading{"MinusHalfPi", Words(0x2181, 0xDAA2, 0xC90F),
                            -1.570796326794152264483273029327392578125L},
                    Reading{"Largest", Words(0xFFFF, 0xFFFF, 0x7FFF), 0x1.fffffffffep126L},
                    Reading{"Smallest", Words(0x0001, 0, 0), 0x1p-128L},
                    Reading{"ZeroExponentWithOtherBytes", Words(0xFF00, 0xFFFF, 0xFFFF), 0}),
    [](const testing::TestParamInfo<Reading> &row) { return std::string(row.param.name); });

// The header's own reading of six bytes (FormixToLongDouble, for callers) and the engine's
// agree on every exponent, both signs and fractions from none to all bits, bit for bit; and
// both give back the value that the engine wrote.
struct HeaderFamily {
    const char *name;
    uint64_t fractionStep; // fractions 0, step, 2 step ... below 2^39, and the last one
    // Either 0 or 0x80, the top bit of the last byte.
    uint8_t signBit;
};

void PrintTo(const HeaderFamily &row, std::ostream *out) {
    *out << row.name;
}

class HeaderDecodingTest : public testing::TestWithParam<HeaderFamily> {};

// Lays a fraction of 39 bits over bytes 1 to 5, lowest byte first. The fraction must stay below
// 2^39, because its bit 39 would fall on the sign. For example, 2^39 - 1 gives FF FF FF FF 7F
// before the sign is set.
Real6 Pattern(uint8_t exponent, uint64_t fraction, uint8_t signBit) {
    Real6 value;
    value.bytes[0] = exponent;
    for (int i = 1; i <= 5; ++i) {
        value.bytes[i] = static_cast<uint8_t>(fraction >> (8 * (i - 1)));
    }
    value.bytes[5] = static_cast<uint8_t>((value.bytes[5] & 0x7F) | signBit);
    return value;
}

// Goes through each exponent byte with each fraction of the family: 63 fractions for the coarse
// step and 3201 for the fine one.
TEST_P(HeaderDecodingTest, AgreesWithTheEngine) {
    constexpr uint64_t kFractionEnd = uint64_t{1} << 39;
    std::vector<uint64_t> fractions;
    for (uint64_t fraction = 0; fraction < kFractionEnd; fraction += GetParam().fractionStep) {
        fractions.push_back(fraction);
    }
    // The steps do not land on the fraction with all bits set, so it is added by hand.
    fractions.push_back(kFractionEnd - 1);
    // An int counter, since a byte would wrap from 255 to 0 and the loop would not end.
    for (int exponent = 0; exponent <= 255; ++exponent) {
        for (const uint64_t fraction : fractions) {
            const Real6 value =
                Pattern(static_cast<uint8_t>(exponent), fraction, GetParam().signBit);
            const long double header = FormixToLongDouble(value);
            const long double engine = FromReal6(value);
            // An x87 extended value occupies 10 bytes and the rest of a long double is padding
            // with no defined content. Comparing bytes also tells -0 from +0, which == would not.
            ASSERT_EQ(std::memcmp(&header, &engine, 10), 0)
                << "exponent " << exponent << " fraction " << fraction << ": header "
                << static_cast<double>(header) << ", engine " << static_cast<double>(engine);
            // The cast loses nothing: 40 significant bits and this range of exponents fit in a
            // double.
            ASSERT_EQ(static_cast<double>(header), formix::Real6ToDouble(value));
            // Exponent 0 reads as zero and is written back as six zero bytes, so other fraction or
            // sign bits cannot return.
            if (exponent != 0) {
                Real6 back{};
                ASSERT_EQ(ToReal6(header, back), Real6Status::Ok);
                ASSERT_EQ(Bytes(back), Bytes(value));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Families, HeaderDecodingTest,
    testing::Values(HeaderFamily{"PositiveCoarse", (uint64_t{1} << 39) / 61, 0},
                    HeaderFamily{"NegativeCoarse", (uint64_t{1} << 39) / 61, 0x80},
                    // An odd step that reaches every byte of the fraction.
                    HeaderFamily{"PositiveFine", 0xA3D7A4F, 0},
                    HeaderFamily{"NegativeFine", 0xA3D7A4F, 0x80}),
    [](const testing::TestParamInfo<HeaderFamily> &row) { return std::string(row.param.name); });

// One C text and the length that its counted form must have, which is lower than the text's own
// length when it is cut.
struct CountedCase {
    const char *name;
    std::string text;
    size_t length;
};

void PrintTo(const CountedCase &row, std::ostream *out) {
    *out << row.name;
}

class HeaderCountedStringTest : public testing::TestWithParam<CountedCase> {};

TEST_P(HeaderCountedStringTest, KeepsTheFirst255Bytes) {
    const CountedString counted = FormixString(GetParam().text.c_str());
    // Stops the test on a wrong length, because the next line reads that many bytes.
    ASSERT_EQ(counted.length, GetParam().length);
    EXPECT_EQ(std::string(counted.text, counted.length), GetParam().text.substr(0, 255));
}

// Lengths count bytes: the accented letters here take one each. The cases of 255 and 300
// characters stand on the limit and beyond it.
INSTANTIATE_TEST_SUITE_P(Texts, HeaderCountedStringTest,
                         testing::Values(CountedCase{"Empty", "", 0},
                                         CountedCase{"Short", "2*X+1", 5},
                                         CountedCase{"Windows1252", "\xe9t\xe9", 3},
                                         CountedCase{"Longest", std::string(255, '1'), 255},
                                         CountedCase{"CutAt255", std::string(300, '2'), 255}),
                         [](const testing::TestParamInfo<CountedCase> &row) {
                             return std::string(row.param.name);
                         });

} // namespace
} // namespace formix_test
