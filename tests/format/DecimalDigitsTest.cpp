// The leading decimal digits of six-byte reals, against C's correctly rounded conversion.
#include "numbers/DecimalDigits.h"
#include "numbers/Real6.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using formix::DecimalDigits;

// The first 12 digits and the exponent of v from 31 correctly rounded digits; they differ
// from the exact ones only if digits 13 to 31 are all 9, which this set of values avoids.
DecimalDigits ReferenceDigits(long double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.30Le", std::fabs(v));
    std::string s(text);
    DecimalDigits result{};
    std::string digits = s.substr(0, 1) + s.substr(2, DecimalDigits::kCount - 1);
    for (int i = 0; i < DecimalDigits::kCount; ++i) {
        result.digits[i] = static_cast<uint8_t>(digits[i] - '0');
    }
    result.exponent = std::stoi(s.substr(s.find('e') + 1));
    return result;
}

std::string Shown(const DecimalDigits &value) {
    std::string text;
    for (uint8_t digit : value.digits) {
        text += static_cast<char>('0' + digit);
    }
    return text + "E" + std::to_string(value.exponent);
}

// Every binary exponent, each with the smallest and largest fraction and mixed ones between.
TEST(LeadingDigits, AreExactAcrossTheRange) {
    constexpr uint64_t kFractionMask = (uint64_t{1} << 39) - 1;
    std::mt19937_64 generator(20240611);
    for (int exponent = 1; exponent <= 255; ++exponent) {
        for (int sample = 0; sample < 10; ++sample) {
            uint64_t fraction = sample == 0   ? 0
                                : sample == 1 ? kFractionMask
                                              : generator() & kFractionMask;
            uint16_t sign = sample % 2 == 0 ? 0 : 0x8000;
            Real6 value = formix::Real6FromWords(
                static_cast<uint16_t>(exponent | (fraction & 0xFF) << 8),
                static_cast<uint16_t>(fraction >> 8), static_cast<uint16_t>(fraction >> 24 | sign));
            SCOPED_TRACE(testing::Message() << "exponent " << exponent << ", fraction " << fraction
                                            << ", sign " << sign);
            EXPECT_EQ(Shown(formix::LeadingDigits(value)),
                      Shown(ReferenceDigits(formix::FromReal6(value))));
        }
    }
}

// The integer path against the unbounded one, digit for digit, over ranges of exponents that
// cross its limits, with the values next to each power of ten, where the decimal exponent
// changes, on top of spread ones.
struct DigitRange {
    const char *name;
    int firstExponent; // exponent bytes, 1 to 255
    int lastExponent;
};

void PrintTo(const DigitRange &row, std::ostream *out) {
    *out << row.name;
}

class IntegerDigitsTest : public testing::TestWithParam<DigitRange> {};

Real6 WithBits(int exponent, uint64_t fraction, bool negative) {
    return formix::Real6FromWords(
        static_cast<uint16_t>(exponent | (fraction & 0xFF) << 8),
        static_cast<uint16_t>(fraction >> 8),
        static_cast<uint16_t>((fraction >> 24) | (negative ? 0x8000 : 0)));
}

TEST_P(IntegerDigitsTest, AgreeWithTheExactDigits) {
    constexpr uint64_t kFractionMask = (uint64_t{1} << 39) - 1;
    std::mt19937_64 generator(20261225);
    std::vector<Real6> values;
    for (int exponent = GetParam().firstExponent; exponent <= GetParam().lastExponent; ++exponent) {
        for (int sample = 0; sample < 2000; ++sample) {
            const uint64_t fraction = sample == 0   ? 0
                                      : sample == 1 ? kFractionMask
                                                    : generator() & kFractionMask;
            values.push_back(WithBits(exponent, fraction, sample % 2 == 1));
        }
    }
    // The six-byte values around each power of ten in the range.
    for (int power = -40; power <= 40; ++power) {
        Real6 nearest{};
        if (formix::ToReal6(std::pow(10.0L, power), nearest) != formix::Real6Status::Ok ||
            nearest.bytes[0] < GetParam().firstExponent ||
            nearest.bytes[0] > GetParam().lastExponent) {
            continue;
        }
        uint64_t fraction = 0;
        for (int i = 5; i >= 1; --i) {
            fraction = fraction << 8 | nearest.bytes[i];
        }
        fraction &= kFractionMask;
        for (int step = -3; step <= 3; ++step) {
            const uint64_t near = (fraction + static_cast<uint64_t>(step)) & kFractionMask;
            values.push_back(WithBits(nearest.bytes[0], near, false));
        }
    }
    for (const Real6 &value : values) {
        const std::string integer = Shown(formix::LeadingDigits(value));
        const std::string exact = Shown(formix::ExactLeadingDigits(value));
        if (integer != exact) {
            FAIL() << "exponent byte " << int{value.bytes[0]} << ": " << integer << " instead of "
                   << exact;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, IntegerDigitsTest,
                         testing::Values(DigitRange{"SmallestMagnitudes", 1, 40},
                                         // Around 10^-15, where the integer path starts.
                                         DigitRange{"WhereIntegersStart", 70, 90},
                                         DigitRange{"OrdinaryTexts", 90, 166},
                                         // Around 2^39 and 2^64, where the integers end.
                                         DigitRange{"WholeNumbers", 160, 200},
                                         DigitRange{"LargestMagnitudes", 200, 255}),
                         [](const testing::TestParamInfo<DigitRange> &row) {
                             return std::string(row.param.name);
                         });

} // namespace
