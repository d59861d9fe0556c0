// A power by a small whole exponent, as the tree's RealPow and the evaluation program's power
// steps both compute it: the repeated product.
#ifndef FORMIX_REPEATEDPOWER_H
#define FORMIX_REPEATEDPOWER_H

#include "numbers/DoubleArithmetic.h"
#include "numbers/EvalError.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace formix {

// Whole exponents of at most this magnitude are applied by repeated multiplication.
inline constexpr double kLargestRepeatedExponent = 99.0;

// Whether the exponent y, a six-byte value held in a double, is applied by repeated products.
inline bool IsRepeatedExponent(double y) {
    return y == std::trunc(y) && std::fabs(y) <= kLargestRepeatedExponent;
}

// x^n on six-byte values held in doubles: |n| products, each rounded, stopping at the first
// error, which gives 0; then 1 / acc for n <= 0. The first product, 1 * x, is x itself.
inline double RepeatedPower(double x, int32_t n) {
    const int32_t count = std::abs(n);
    double acc = count == 0 ? 1.0 : x;
    for (int32_t i = 1; i < count && Library.evalErrorCode == kNoEvalError; ++i) {
        acc = MulReal6(acc, x);
    }
    if (Library.evalErrorCode != kNoEvalError) {
        return 0.0;
    }
    return n > 0 ? acc : DivReal6(1.0, acc);
}

} // namespace formix

#endif
