// The return of extended values to six bytes: the rounding on the 41st significand bit, the
// carry, the range at both ends, and the reading back.
#include "numbers/Real6.h"
#include "TestValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace formix_test {
namespace {

using formix::FromReal6;
using formix::Real6Status;
using formix::ToReal6;

struct Rounding {
    const char *name;
    long double value;
    Real6Status status;
    Real6 expected;
};

void PrintTo(const Rounding &row, std::ostream *out) {
    *out << row.name;
}

class ToReal6Test : public testing::TestWithParam<Rounding> {};

TEST_P(ToReal6Test, RoundsOnTheNextBitOnly) {
    Real6 result = Words(0xFFFF, 0xFFFF, 0xFFFF);
    EXPECT_EQ(ToReal6(GetParam().value, result), GetParam().status);
    EXPECT_EQ(Bytes(result), Bytes(GetParam().expected));
}

constexpr long double kUnit = 0x1p-39L; // one unit of the last kept bit, at 1
const Real6 kLargest = Words(0xFFFF, 0xFFFF, 0x7FFF);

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
    EXPECT_FALSE(std::signbit(value) && value == 0) << "no negative zero";
}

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

} // namespace
} // namespace formix_test
