/*
 * Packs a double into a biased exponent byte and 40 significand bits, low byte first.
 */
#include "Real6Values.h"

#include <cmath>
#include <cstdint>

namespace bench {

Real6 ToReal6(double value) {
    Real6 result{};
    if (value == 0.0) {
        return result;
    }
    int exponent = 0;
    const double mantissa = std::frexp(std::fabs(value), &exponent); // in [0.5, 1)
    const auto significand = static_cast<uint64_t>(std::ldexp(mantissa, 40));
    result.bytes[0] = static_cast<uint8_t>(exponent + 128);
    for (int i = 1; i <= 5; ++i) {
        result.bytes[i] = static_cast<uint8_t>(significand >> (8 * (i - 1)));
    }
    // For a mantissa of at least 0.5 this bit is 1, so the sign replaces it.
    result.bytes[5] = static_cast<uint8_t>((result.bytes[5] & 0x7F) | (value < 0 ? 0x80 : 0));
    return result;
}

} // namespace bench
