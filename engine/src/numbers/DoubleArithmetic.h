// The checked operations on six-byte values held in doubles (Real6Double.h), with the results
// that extended precision followed by ToReal6 gives, bit for bit.
//
// Why a double result decides the rounding: ToReal6 keeps the top 40 significand bits of the
// extended result and adds one unit when the 41st is set, so its outcome changes only at the
// "boundaries", the values with no significand bit below the 41st (the zero and overflow
// thresholds 2^-128 and 2^127 - 2^86 are boundaries too). A boundary has 41 bits, so it is a
// double. When the double result p = RN53(x) is not a boundary, no boundary lies between the
// exact x and p (it would be a nearer double), nor can RN64(x) reach one (RN53(x) would then be
// that boundary): p, RN64(x) and x round alike. When p is a boundary and the operation was
// exact, RN64(x) = x = p. Only a boundary p of an inexact operation, about one case in 4096 of
// inexact results, is computed again in extended precision.
#ifndef FORMIX_DOUBLEARITHMETIC_H
#define FORMIX_DOUBLEARITHMETIC_H

#include "numbers/EvalError.h"
#include "numbers/FastPaths.h"
#include "numbers/Real6Double.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <emmintrin.h>

namespace formix {

// v brought back to six bytes under the guard (Guard.h), held in a double.
double GuardedExtended(long double v);

namespace double_rounding {

using namespace real6_double;

constexpr uint64_t kImplicitBit = uint64_t{1} << kFractionBits;
// The rounding bit, the 41st of the significand, and the bits below it.
constexpr uint64_t kRoundingBit = uint64_t{1} << (kDroppedBits - 1);
constexpr uint64_t kBelowRoundingBit = kRoundingBit - 1;
constexpr uint64_t kNotKept = (kRoundingBit << 1) - 1;

// The 128-bit product of two significands, a GNU extension taken on purpose: __extension__
// keeps -Wpedantic quiet about it.
__extension__ typedef unsigned __int128 WideProduct;

// The significand of a non-zero v as a whole number, without its trailing zero bits.
inline uint64_t OddSignificand(double v) {
    const uint64_t bits = std::bit_cast<uint64_t>(v);
    const uint64_t significand = (bits & kFractionMask) | kImplicitBit;
    return significand >> std::countr_zero(significand);
}

// The trailing zero bits of the 53-bit significand of a non-zero v.
inline int SignificandTrailingZeros(double v) {
    return std::countr_zero(std::bit_cast<uint64_t>(v) | kImplicitBit);
}

// Whether the product of a and b, both non-zero, is exact in a double: their significands'
// odd parts have 53 - tz bits each, so together at most 53 bits when the trailing zeros add up
// to 53. (With exactly 52 the product may still fit; such a product is only reported inexact.)
inline bool ProductIsExact(double a, double b) {
    return SignificandTrailingZeros(a) + SignificandTrailingZeros(b) >= 53;
}

} // namespace double_rounding

// Whether p lies on a boundary of the rounding to six bytes.
inline bool OnRoundingBoundary(double p) {
    using namespace double_rounding;
    return (std::bit_cast<uint64_t>(p) & kBelowRoundingBit) == 0;
}

// The six-byte result of a p outside the six-byte range: 0, flagging code 3 when the magnitude
// is too large. Out of line, so that the compiler keeps the range test a branch.
[[gnu::noinline, gnu::cold]] double OutsideTheRange(double p);

// p rounded to six bytes as ToReal6 rounds, under the guard: from 2^127 - 2^86 on (what rounds
// to 2^127 or more) an overflow, which flags code 3 and gives 0; below 2^-128, +0. The
// rounding adds the rounding bit and clears it and the bits below: a carry rounds up, into the
// exponent when it must. It works in the vector unit, where p already is, while one unsigned
// comparison of p's bits steers the range test: the value goes from one operation to the next
// in three instructions.
inline double RoundToReal6(double p) {
    using namespace double_rounding;
    constexpr uint64_t kSmallest = uint64_t{1023 - 128} << kFractionBits;       // 2^-128
    constexpr uint64_t kOverflowing = (uint64_t{1023 + 126} << kFractionBits) | // 2^127 - 2^86
                                      (kFractionMask & ~kBelowRoundingBit);
    const uint64_t magnitude = std::bit_cast<uint64_t>(p) & kMagnitudeMask;
    if (magnitude - kSmallest >= kOverflowing - kSmallest) [[unlikely]] {
        return OutsideTheRange(p);
    }
    const __m128i bits = _mm_castpd_si128(_mm_set_sd(p));
    const __m128i rounded =
        _mm_and_si128(_mm_add_epi64(bits, _mm_set1_epi64x(static_cast<int64_t>(kRoundingBit))),
                      _mm_set1_epi64x(static_cast<int64_t>(~kNotKept)));
    return _mm_cvtsd_f64(_mm_castsi128_pd(rounded));
}

// A sum or difference tests whether it needs the extended computation with one branch, taken
// only then; the other operations test exactness, which costs more, only on a boundary.

// Whether p = a + b is exact: an exact sum gives both operands back. An inexact one does not
// give back the smaller: the sum minus the larger is then exact, so it is the smaller plus the
// rounding error.
inline bool SumIsExact(double p, double a, double b) {
    return (p - a == b) & (p - b == a);
}

// Whether p = a - b is exact, as the sum of a and -b.
inline bool DifferenceIsExact(double p, double a, double b) {
    return (p + b == a) & (a - p == b);
}

inline double AddReal6(double a, double b) {
    if constexpr (kFastPaths) {
        const double p = a + b;
        const bool exact = SumIsExact(p, a, b);
        if (!(OnRoundingBoundary(p) & !exact)) [[likely]] {
            return RoundToReal6(p);
        }
    }
    return GuardedExtended(static_cast<long double>(a) + static_cast<long double>(b));
}

inline double SubReal6(double a, double b) {
    if constexpr (kFastPaths) {
        const double p = a - b;
        const bool exact = DifferenceIsExact(p, a, b);
        if (!(OnRoundingBoundary(p) & !exact)) [[likely]] {
            return RoundToReal6(p);
        }
    }
    return GuardedExtended(static_cast<long double>(a) - static_cast<long double>(b));
}

inline double MulReal6(double a, double b) {
    if constexpr (kFastPaths) {
        using namespace double_rounding;
        const double p = a * b;
        if (!OnRoundingBoundary(p) || p == 0.0 || ProductIsExact(a, b)) [[likely]] {
            return RoundToReal6(p);
        }
    }
    return GuardedExtended(static_cast<long double>(a) * static_cast<long double>(b));
}

// Whether a * b is exact for every six-byte a: b's significand has at most 13 bits, a's at
// most 40.
inline bool MakesExactProducts(double b) {
    return double_rounding::SignificandTrailingZeros(b) >= 40;
}

// MulReal6 by a b that makes exact products: no rounding boundary can mislead.
inline double MulReal6ByExact(double a, double b) {
    if constexpr (kFastPaths) {
        return RoundToReal6(a * b);
    }
    return GuardedExtended(static_cast<long double>(a) * static_cast<long double>(b));
}

// A zero divisor flags code 2 and gives 0 before anything is divided.
inline double DivReal6(double a, double b) {
    if (b == 0.0) [[unlikely]] {
        Library.evalErrorCode = kDivisionByZero;
        return 0.0;
    }
    if constexpr (kFastPaths) {
        using namespace double_rounding;
        const double p = a / b;
        // Exact when p * b is a: the odd significands multiply up, and p within a rounding of a / b
        // leaves no room for another power of two.
        if (!OnRoundingBoundary(p) || p == 0.0 ||
            static_cast<WideProduct>(OddSignificand(p)) * OddSignificand(b) == OddSignificand(a))
            [[likely]] {
            return RoundToReal6(p);
        }
    }
    return GuardedExtended(static_cast<long double>(a) / static_cast<long double>(b));
}

// The square root of a >= 0.
inline double SqrtReal6(double a) {
    if constexpr (kFastPaths) {
        using namespace double_rounding;
        const double p = std::sqrt(a);
        // Exact when p * p is a, as for the quotient.
        if (!OnRoundingBoundary(p) || p == 0.0 ||
            static_cast<WideProduct>(OddSignificand(p)) * OddSignificand(p) == OddSignificand(a))
            [[likely]] {
            return RoundToReal6(p);
        }
    }
    return GuardedExtended(std::sqrt(static_cast<long double>(a)));
}

} // namespace formix

#endif
