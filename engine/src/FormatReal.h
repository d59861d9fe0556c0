// The text of a six-byte real as a person reads it.
#ifndef FORMIX_FORMATREAL_H
#define FORMIX_FORMATREAL_H

#include "formix.h"

namespace formix {

CountedString FormatReal(Real6 value, uint8_t decimals);

} // namespace formix

#endif
