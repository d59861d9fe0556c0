// The checked operators of the expression tree, on six-byte reals computed in extended
// precision. A failing operator flags its code in Library.evalErrorCode and yields 0.
#ifndef FORMIX_ARITHMETIC_H
#define FORMIX_ARITHMETIC_H

#include "formix.h"

namespace formix {

Real6 RealAdd(Real6 a, Real6 b);
Real6 RealSub(Real6 a, Real6 b);
Real6 RealMul(Real6 a, Real6 b);
// A zero divisor flags code 2 before anything is divided.
Real6 RealDiv(Real6 a, Real6 b);
// Cannot fail; the negation of 0 is +0.
Real6 RealNeg(Real6 a);
// x to the power y: repeated multiplication for a whole y below 100 in magnitude
// (RepeatedPower.h), otherwise
// EXP(y * LN(x)), which may yield a non-zero value together with a code.
Real6 RealPow(Real6 x, Real6 y);

} // namespace formix

#endif
