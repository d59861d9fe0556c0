/*
 * Computes on six-byte reals by widening to long double and passing the result through Guarded;
 * negation goes straight to ToReal6. Failures are left in EvalErrorCode, which RepeatedPower tests
 * between products.
 */
#include "Arithmetic.h"

#include "BuiltinFunctions.h"
#include "EvalError.h"
#include "Guard.h"
#include "Real6.h"
#include "RealConstants.h"

#include <cmath>
#include <cstdlib>

namespace formix {
namespace {

// Exponents of at most this magnitude, when whole, are applied by repeated multiplication.
constexpr long double kLargestRepeatedExponent = 99.0L;

Real6 RepeatedPower(Real6 x, int n) {
    Real6 acc = kOne;
    for (int i = 0; i < std::abs(n) && EvalErrorCode == kNoEvalError; ++i) {
        acc = RealMul(acc, x);
    }
    if (EvalErrorCode != kNoEvalError) {
        return kReal6Zero;
    }
    // An exponent of 0 also divides, giving 1 / 1; a zero base with a negative exponent sets
    // kDivisionByZero here.
    return n > 0 ? acc : RealDiv(kOne, acc);
}

Real6 LogarithmicPower(Real6 x, Real6 y) {
    return EXP(RealMul(y, LN(x)));
}

} // namespace

Real6 RealAdd(Real6 a, Real6 b) {
    return Guarded(FromReal6(a) + FromReal6(b));
}

Real6 RealSub(Real6 a, Real6 b) {
    return Guarded(FromReal6(a) - FromReal6(b));
}

Real6 RealMul(Real6 a, Real6 b) {
    return Guarded(FromReal6(a) * FromReal6(b));
}

Real6 RealDiv(Real6 a, Real6 b) {
    if (IsZero(b)) {
        EvalErrorCode = kDivisionByZero;
        return kReal6Zero;
    }
    return Guarded(FromReal6(a) / FromReal6(b));
}

Real6 RealNeg(Real6 a) {
    Real6 result;
    ToReal6(-FromReal6(a), result);
    return result;
}

Real6 RealPow(Real6 x, Real6 y) {
    const long double exponent = FromReal6(y);
    // A whole y such as -3 becomes 1 / (((1 * x) * x) * x), which needs no logarithm of x; 2.5 or
    // 100 goes through LN and EXP.
    if (IsZero(FRAC(y)) && std::fabs(exponent) <= kLargestRepeatedExponent) {
        return RepeatedPower(x, static_cast<int>(exponent));
    }
    return LogarithmicPower(x, y);
}

} // namespace formix
