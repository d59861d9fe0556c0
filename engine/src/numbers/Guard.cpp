/*
 * Rounds an extended result to six bytes and records a failed conversion as an evaluation code.
 */
#include "numbers/Guard.h"

#include "numbers/EvalError.h"
#include "numbers/Real6.h"

namespace formix {

Real6 Guarded(long double v) {
    Real6 result;
    switch (ToReal6(v, result)) {
    case Real6Status::Ok:
        // The code stays untouched, so an earlier fault of the same evaluation survives.
        break;
    case Real6Status::Overflow:
        Library.evalErrorCode = kOverflow;
        break;
    case Real6Status::Invalid:
        Library.evalErrorCode = kInvalidOperation;
        break;
    }
    return result;
}

} // namespace formix
