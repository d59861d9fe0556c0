#include "numbers/BuiltinFunctions.h"

#include "numbers/AngleMode.h"
#include "numbers/Arithmetic.h"
#include "numbers/DoubleArithmetic.h"
#include "numbers/DoubleBodies.h"
#include "numbers/EvalError.h"
#include "numbers/Guard.h"
#include "numbers/Random.h"
#include "numbers/Real6.h"
#include "numbers/RealConstants.h"

#include <cmath>
#include <cstdint>

namespace formix {
namespace {

// A result that always fits six bytes (a part of x, its magnitude).
Real6 Fitting(long double v) {
    Real6 result;
    ToReal6(v, result);
    return result;
}

// Only the fast paths use it: a build with the plain paths alone does not.
[[maybe_unused]] Real6 Fitting(double v) {
    return DoubleToReal6(RoundToReal6(v));
}

bool Equals(Real6 x, double value) {
    return Real6ToDouble(x) == value;
}

// 1 - x * x, the radicand of the inverse circular functions.
Real6 OneMinusSquare(Real6 x) {
    return RealSub(kOne, CAR(x));
}

// A body on doubles applied to the exact value of x.
Real6 OnDouble(DoubleFunction body, Real6 x) {
    return DoubleToReal6(body(Real6ToDouble(x)));
}

} // namespace

// FRAC, ENT, ABS and ARRONDI compute exactly in either format; the double one is the faster.
Real6 FRAC(Real6 x) {
    if constexpr (kFastPaths) {
        const double v = Real6ToDouble(x);
        return Fitting(v - std::trunc(v));
    }
    const long double v = FromReal6(x);
    return Fitting(v - std::trunc(v));
}

Real6 ENT(Real6 x) {
    if constexpr (kFastPaths) {
        const double v = Real6ToDouble(x);
        const double whole = std::trunc(v);
        return Fitting(v < 0.0 && whole != v ? whole - 1.0 : whole);
    }
    const long double v = FromReal6(x);
    long double whole = std::trunc(v);
    if (v < 0.0L && whole != v) {
        whole -= 1.0L;
    }
    return Fitting(whole);
}

Real6 ABS(Real6 x) {
    if constexpr (kFastPaths) {
        return Fitting(std::fabs(Real6ToDouble(x)));
    }
    return Fitting(std::fabs(FromReal6(x)));
}

Real6 ARRONDI(Real6 x) {
    // Halves go to the even neighbour in the default rounding mode.
    const long double nearest =
        kFastPaths ? std::nearbyint(Real6ToDouble(x)) : std::nearbyint(FromReal6(x));
    if (nearest < static_cast<long double>(INT32_MIN) ||
        nearest > static_cast<long double>(INT32_MAX)) {
        Library.evalErrorCode = kInvalidOperation;
        return kReal6Zero;
    }
    return Guarded(static_cast<long double>(static_cast<int32_t>(nearest)));
}

Real6 HASARD(Real6 x) {
    return RealMul(x, NextRandom());
}

Real6 CAR(Real6 x) {
    const double v = Real6ToDouble(x);
    return DoubleToReal6(MulReal6(v, v));
}

Real6 RAC(Real6 x) {
    return OnDouble(SquareRootBody, x);
}

Real6 SIN(Real6 x) {
    return OnDouble(SineBody, x);
}

Real6 COS(Real6 x) {
    return OnDouble(CosineBody, x);
}

Real6 TAN(Real6 x) {
    return OnDouble(TangentBody, x);
}

// The steps of the composed bodies below run in the order written (hence the named
// intermediates): a failing step's code replaces the one before it.

Real6 ARCSIN(Real6 x) {
    if (Equals(x, 1.0)) {
        return InDegrees() ? kNinety : kHalfPi;
    }
    if (Equals(x, -1.0)) {
        return InDegrees() ? kMinusNinety : kMinusHalfPi;
    }
    return ARCTAN(RealDiv(x, RAC(OneMinusSquare(x))));
}

Real6 ARCCOS(Real6 x) {
    if (IsZero(x)) {
        return InDegrees() ? kNinety : kHalfPi;
    }
    const Real6 t = ARCTAN(RealDiv(RAC(OneMinusSquare(x)), x));
    if (IsNegative(x)) {
        return RealAdd(InDegrees() ? kHundredEighty : kPi, t);
    }
    return t;
}

Real6 ARCTAN(Real6 x) {
    return OnDouble(ArcTangentBody, x);
}

Real6 SH(Real6 x) {
    const Real6 up = EXP(x);
    const Real6 down = EXP(RealNeg(x));
    return RealDiv(RealSub(up, down), kTwo);
}

Real6 CH(Real6 x) {
    const Real6 up = EXP(x);
    const Real6 down = EXP(RealNeg(x));
    return RealDiv(RealAdd(up, down), kTwo);
}

// Four calls of EXP, the numerator's first.
Real6 TH(Real6 x) {
    const Real6 upForNumerator = EXP(x);
    const Real6 downForNumerator = EXP(RealNeg(x));
    const Real6 numerator = RealSub(upForNumerator, downForNumerator);
    const Real6 upForDenominator = EXP(x);
    const Real6 downForDenominator = EXP(RealNeg(x));
    const Real6 denominator = RealAdd(upForDenominator, downForDenominator);
    return RealDiv(numerator, denominator);
}

Real6 ARGSH(Real6 x) {
    const Real6 s = RAC(RealAdd(CAR(x), kOne));
    if (IsNegative(x)) {
        // The logarithm taken on the positive side avoids the cancellation in x + s.
        return RealNeg(LN(RealSub(s, x)));
    }
    return LN(RealAdd(x, s));
}

Real6 ARGCH(Real6 x) {
    return LN(RealAdd(x, RAC(RealSub(CAR(x), kOne))));
}

Real6 ARGTH(Real6 x) {
    const Real6 above = RealAdd(kOne, x);
    const Real6 below = RealSub(kOne, x);
    return RealMul(kHalf, LN(RealDiv(above, below)));
}

Real6 EXP(Real6 x) {
    return OnDouble(ExponentialBody, x);
}

Real6 LN(Real6 x) {
    return OnDouble(LogarithmBody, x);
}

Real6 LOG(Real6 x) {
    const Real6 logarithm = LN(x);
    return RealDiv(logarithm, LN(kTen));
}

} // namespace formix
