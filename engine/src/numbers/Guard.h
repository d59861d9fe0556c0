// The guard of a computed step: the return to six bytes, with its faults turned into codes.
#ifndef FORMIX_GUARD_H
#define FORMIX_GUARD_H

#include "formix.h"

namespace formix {

// v as a Real6. An overflow flags code 3 and an invalid result (NaN) code 1; either yields 0.
// A magnitude too small for six bytes is 0 without error.
Real6 Guarded(long double v);

} // namespace formix

#endif
