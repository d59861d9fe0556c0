// Conversions between the six-byte real and the 80-bit extended format.
#ifndef FORMIX_REAL6_H
#define FORMIX_REAL6_H

#include "formix.h"

#include <cstdint>

namespace formix {

// What the return to six bytes found besides the value.
enum class Real6Status : uint8_t { Ok, Overflow, Invalid };

// The exact extended value of a six-byte real; an exponent byte of 0 is +0.
long double FromReal6(Real6 value);

// Rounds v to six bytes: top 40 significand bits, plus one unit when the 41st bit is set (no
// other bit looked at). Magnitudes below 2^-128 give +0; from 2^127 - 2^86 on, Overflow and +0;
// a NaN gives Invalid and +0.
Real6Status ToReal6(long double v, Real6 &result);

// A constant written as three 16-bit little-endian words, first word first.
constexpr Real6 Real6FromWords(uint16_t w0, uint16_t w1, uint16_t w2) {
    return Real6{{static_cast<uint8_t>(w0 & 0xFF), static_cast<uint8_t>(w0 >> 8),
                  static_cast<uint8_t>(w1 & 0xFF), static_cast<uint8_t>(w1 >> 8),
                  static_cast<uint8_t>(w2 & 0xFF), static_cast<uint8_t>(w2 >> 8)}};
}

constexpr Real6 kReal6Zero{{0, 0, 0, 0, 0, 0}};

constexpr bool IsZero(Real6 value) {
    return value.bytes[0] == 0;
}
constexpr bool IsNegative(Real6 value) {
    return !IsZero(value) && (value.bytes[5] & 0x80) != 0;
}

} // namespace formix

#endif
