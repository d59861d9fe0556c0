// Exact conversion of a decimal number into a six-byte real, independent of any locale.
#ifndef FORMIX_DECIMALCONVERSION_H
#define FORMIX_DECIMALCONVERSION_H

#include "formix.h"

#include <string_view>

namespace formix {

// The decimal digits (at most 80 of them) times 10^scale (scale from -74 to 38), rounded like
// every result: the top 40 significant bits, plus one unit when the next bit is 1. A magnitude
// below 2^-128 gives 0. False, with 0, when the exact value exceeds the largest Real6.
bool DecimalToReal6(std::string_view digits, int scale, Real6 &result);

} // namespace formix

#endif
