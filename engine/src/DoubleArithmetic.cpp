/*
 * OutsideTheRange always returns zero, recording kOverflow only from 2^127 up; GuardedExtended
 * relies on Guarded.
 */
#include "DoubleArithmetic.h"

#include "Guard.h"

namespace formix {

double OutsideTheRange(double r) {
    if (std::fabs(r) >= 0x1p127) {
        EvalErrorCode = kOverflow;
    }
    return 0.0;
}

double GuardedExtended(long double v) {
    return Real6ToDouble(Guarded(v));
}

} // namespace formix
