/*
 * Six-byte operators built on double ones: the operands are widened, one checked operation runs
 * and its result is narrowed back. Powers choose between repeated multiplication and logarithms.
 */
#include "numbers/Arithmetic.h"

#include "numbers/BuiltinFunctions.h"
#include "numbers/DoubleArithmetic.h"
#include "numbers/EvalError.h"
#include "numbers/Real6.h"
#include "numbers/RealConstants.h"
#include "numbers/RepeatedPower.h"

#include <cmath>
#include <cstdlib>

namespace formix {
namespace {

Real6 LogarithmicPower(Real6 x, Real6 y) {
    // When LN fails and yields 0, the product is 0 and EXP gives 1, so the code stands beside a
    // non-zero value.
    return EXP(RealMul(y, LN(x)));
}

// One checked operation on the exact values of a and b.
Real6 Operate(double (*operation)(double, double), Real6 a, Real6 b) {
    return DoubleToReal6(operation(Real6ToDouble(a), Real6ToDouble(b)));
}

} // namespace

Real6 RealAdd(Real6 a, Real6 b) {
    return Operate(AddReal6, a, b);
}

Real6 RealSub(Real6 a, Real6 b) {
    return Operate(SubReal6, a, b);
}

Real6 RealMul(Real6 a, Real6 b) {
    return Operate(MulReal6, a, b);
}

Real6 RealDiv(Real6 a, Real6 b) {
    return Operate(DivReal6, a, b);
}

Real6 RealNeg(Real6 a) {
    if constexpr (kFastPaths) {
        // The magnitude stays; only the sign bit of a non-zero value changes.
        if (IsZero(a)) {
            return kReal6Zero;
        }
        a.bytes[5] ^= 0x80;
        return a;
    }
    Real6 result;
    ToReal6(-FromReal6(a), result);
    return result;
}

Real6 RealPow(Real6 x, Real6 y) {
    const double exponent = Real6ToDouble(y);
    // An exponent of 3 multiplies, 0.5 takes the logarithm. Only whole values below 100 in
    // magnitude pass, so the cast to an integer loses nothing.
    if (IsRepeatedExponent(exponent)) {
        return DoubleToReal6(RepeatedPower(Real6ToDouble(x), static_cast<int32_t>(exponent)));
    }
    return LogarithmicPower(x, y);
}

} // namespace formix
