/*
 * Converts between the values that tests write and the bytes that the library works on. Text and
 * Shown are inverses for characters up to U+00FF, while ExactReal6 and Words build six-byte reals
 * that Bytes turns into hexadecimal, so that a failed comparison is readable. ExactReal6 reports a
 * value it cannot hold as a googletest failure, so it belongs inside a running test.
 */
#include "TestValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace formix_test {

CountedString Text(std::string_view utf8) {
    CountedString text{};
    for (size_t i = 0; i < utf8.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        // A lead byte 110xxxxx opens a two-byte sequence. "é" is C3 A9: 3 shifted left by 6,
        // joined with 0x29, gives E9.
        if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            c = static_cast<unsigned char>(((c & 0x1F) << 6) | (utf8[++i] & 0x3F));
        }
        text.text[text.length++] = static_cast<char>(c);
    }
    return text;
}

std::string Shown(const CountedString &text) {
    std::string utf8;
    for (int i = 0; i < text.length; ++i) {
        const unsigned char c = static_cast<unsigned char>(text.text[i]);
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

Real6 ExactReal6(long double value) {
    Real6 result{};
    // Zero needs its own exit: frexp would return exponent 0, which would be stored as the byte
    // 128 instead of 0.
    if (value == 0.0L) {
        return result;
    }
    int exponent = 0;
    const long double mantissa = std::frexp(std::fabs(value), &exponent); // in [0.5, 1)
    const long double scaled = std::ldexp(mantissa, 40);                  // 40 significant bits
    const uint64_t significand = static_cast<uint64_t>(scaled);
    EXPECT_EQ(static_cast<long double>(significand), scaled) << "not exact in six bytes";
    EXPECT_TRUE(exponent + 128 >= 1 && exponent + 128 <= 255) << "outside the six-byte range";
    // For 5 = 0.625 * 2^3 the exponent byte is 131, or 0x83, and the top significand byte is A0.
    result.bytes[0] = static_cast<uint8_t>(exponent + 128);
    for (int i = 1; i <= 5; ++i) {
        result.bytes[i] = static_cast<uint8_t>(significand >> (8 * (i - 1)));
    }
    // The mantissa is at least 0.5, so the top bit is known to be 1 and its place can carry the
    // sign: A0 becomes 20 for 5 and A0 for -5.
    result.bytes[5] = static_cast<uint8_t>((result.bytes[5] & 0x7F) | (value < 0 ? 0x80 : 0));
    return result;
}

Real6 Words(uint16_t w0, uint16_t w1, uint16_t w2) {
    return Real6{{static_cast<uint8_t>(w0), static_cast<uint8_t>(w0 >> 8), static_cast<uint8_t>(w1),
                  static_cast<uint8_t>(w1 >> 8), static_cast<uint8_t>(w2),
                  static_cast<uint8_t>(w2 >> 8)}};
}

std::string Bytes(Real6 value) {
    char text[32];
    std::snprintf(text, sizeof text, "%02X %02X %02X %02X %02X %02X", value.bytes[0],
                  value.bytes[1], value.bytes[2], value.bytes[3], value.bytes[4], value.bytes[5]);
    return text;
}

} // namespace formix_test
