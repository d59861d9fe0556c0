// The leading decimal digits of a six-byte real, taken exactly from its binary value.
#ifndef FORMIX_DECIMALDIGITS_H
#define FORMIX_DECIMALDIGITS_H

#include "formix.h"

#include <array>
#include <cstdint>

namespace formix {

// The first significant digits of a magnitude and the power of ten of the first one.
struct DecimalDigits {
    static constexpr int kCount = 12;
    std::array<uint8_t, kCount> digits; // digit values 0 to 9, first significant digit first
    int exponent;                       // 1 <= magnitude / 10^exponent < 10
};

// The first 12 significant digits of the magnitude of a non-zero value, truncated. Computed
// in machine integers where they hold the value's digits exactly, else as ExactLeadingDigits.
DecimalDigits LeadingDigits(Real6 value);

// The same in unbounded decimal integers, for any value: the reference of the integer path.
DecimalDigits ExactLeadingDigits(Real6 value);

// Keeps the first `kept` digits (0 to 11): the next digit rounds them half away from zero, a
// carry out of the first digit gives 1 and zeros one power higher, and the digits after the
// kept ones become 0. A negative `kept` makes every digit 0 without rounding.
DecimalDigits KeepDigits(DecimalDigits value, int kept);

} // namespace formix

#endif
