/*
 * Narrows a long double to a six-byte real, reporting failure through EvalErrorCode; Ok leaves an
 * earlier code standing.
 */
#include "Guard.h"

#include "EvalError.h"
#include "Real6.h"

namespace formix {

Real6 Guarded(long double v) {
    Real6 result;
    switch (ToReal6(v, result)) {
    case Real6Status::Ok:
        break;
    case Real6Status::Overflow:
        EvalErrorCode = kOverflow;
        break;
    case Real6Status::Invalid:
        EvalErrorCode = kInvalidOperation;
        break;
    }
    return result;
}

} // namespace formix
