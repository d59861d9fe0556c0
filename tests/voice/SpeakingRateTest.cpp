// The speed that the user sets, in percent of an adult's rate, on the engine's scale.
#include "SpeakingRate.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest finds PrintTo by argument-dependent lookup, so a failure prints the row's name and
// not its raw bytes.
struct RateCase {
    const char *name;
    int speedPercent;
    // Derived from words a minute: 80 percent of 170 is 136, and (136 - 170) / 90 is about -0.378,
    // where 90 is 170 - 80. Above normal the divisor is 449 - 170 = 279: 150 percent gives 255
    // words, hence 85 / 279, about 0.305.
    double engineRate;
};

void PrintTo(const RateCase &row, std::ostream *out) {
    *out << row.name;
}

class SpeakingRateTest : public testing::TestWithParam<RateCase> {};

TEST_P(SpeakingRateTest, OnTheEngineScale) {
    // The expected values are quotients in floating point, so they are compared with a tolerance.
    EXPECT_NEAR(zolte::EngineRate(GetParam().speedPercent), GetParam().engineRate, 1e-9);
}

// The engine reads 80, 170 and 449 words a minute at -1, 0 and 1.
INSTANTIATE_TEST_SUITE_P(Speeds, SpeakingRateTest,
                         testing::Values(RateCase{"Normal", 100, 0.0},
                                         RateCase{"ChildrensDefault", 80, (136.0 - 170.0) / 90.0},
                                         RateCase{"Slowest", 50, (85.0 - 170.0) / 90.0},
                                         RateCase{"BelowSlowestClamped", 10, (85.0 - 170.0) / 90.0},
                                         RateCase{"Faster", 150, 85.0 / 279.0},
                                         RateCase{"Fastest", 200, 170.0 / 279.0},
                                         RateCase{"AboveFastestClamped", 1000, 170.0 / 279.0}),
                         [](const testing::TestParamInfo<RateCase> &paramInfo) {
                             return paramInfo.param.name;
                         });

TEST(SpeakingRateTest, DefaultIsSlowerThanNormal) {
    EXPECT_EQ(zolte::kDefaultSpeedPercent, 80);
    EXPECT_LT(zolte::EngineRate(zolte::kDefaultSpeedPercent), 0.0);
    // A strict bound: the default must stay above the engine's slowest rate.
    EXPECT_GT(zolte::EngineRate(zolte::kDefaultSpeedPercent), -1.0);
}

} // namespace
