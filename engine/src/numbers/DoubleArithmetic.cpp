/*
 * Brings results outside the six-byte range to 0, and extended ones through the guard.
 */
#include "numbers/DoubleArithmetic.h"

#include "numbers/Guard.h"

namespace formix {

double OutsideTheRange(double p) {
    // RoundToReal6 keeps the magnitudes in range to itself, so one this large has overflowed.
    if (std::fabs(p) >= 0x1p-128) {
        Library.evalErrorCode = kOverflow;
    }
    return 0.0;
}

double GuardedExtended(long double v) {
    return Real6ToDouble(Guarded(v));
}

} // namespace formix
