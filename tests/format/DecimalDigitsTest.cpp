// The leading decimal digits of six-byte reals, against C's correctly rounded conversion.
#include "numbers/DecimalDigits.h"
#include "numbers/Real6.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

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

} // namespace
