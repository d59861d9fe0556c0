// The text of a six-byte real as a person reads it.
#ifndef FORMIX_FORMATREAL_H
#define FORMIX_FORMATREAL_H

#include "formix.h"

namespace formix {

// "0" for zero; ordinary notation rounded to `decimals` places (11 at most, trailing zeros and
// point dropped) for magnitudes between 10^-11 and 10^11; otherwise a 17-character scientific
// text such as " 1.0000000000E+11". Never more than 11 significant digits; locale-free.
CountedString FormatReal(Real6 value, uint8_t decimals);

} // namespace formix

#endif
