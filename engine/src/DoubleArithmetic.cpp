#include "DoubleArithmetic.h"

#include "Guard.h"

namespace formix {

double GuardedExtended(long double v) {
    return Real6ToDouble(Guarded(v));
}

} // namespace formix
