#include "numbers/DecimalDigits.h"

#include "numbers/DecimalInteger.h"
#include "numbers/Real6.h"

#include <algorithm>
#include <cmath>

namespace formix {
namespace {

// A six-byte real's significand has 40 bits.
constexpr int kSignificandBits = 40;

// Adds one unit at `place` and carries toward the first digit; a carry out of the first digit
// (or a unit added before it, at place -1) leaves 1 and zeros one power higher.
void AddUnit(DecimalDigits &value, int place) {
    for (int i = place; i >= 0; --i) {
        if (value.digits[i] < 9) {
            ++value.digits[i];
            return;
        }
        value.digits[i] = 0;
    }
    value.digits[0] = 1;
    ++value.exponent;
}

} // namespace

DecimalDigits LeadingDigits(Real6 value) {
    // The magnitude is m × 2^k with m a 40-bit integer; with k below 0 it is m × 5^-k / 10^-k,
    // so an integer times a power of ten either way, and its decimal digits are exact.
    int binaryExponent = 0;
    long double fraction = std::frexp(std::fabs(FromReal6(value)), &binaryExponent);
    DecimalInteger integer(static_cast<uint64_t>(std::ldexp(fraction, kSignificandBits)));
    binaryExponent -= kSignificandBits;
    int decimalScale = 0;
    if (binaryExponent >= 0) {
        integer.MultiplyByPower(2, binaryExponent);
    } else {
        integer.MultiplyByPower(5, -binaryExponent);
        decimalScale = -binaryExponent;
    }
    DecimalDigits result{};
    result.exponent = integer.DigitCount() - 1 - decimalScale;
    for (int i = 0; i < DecimalDigits::kCount; ++i) {
        result.digits[i] = integer.DigitFromTop(i);
    }
    return result;
}

DecimalDigits KeepDigits(DecimalDigits value, int kept) {
    if (kept < 0) {
        value.digits.fill(0);
        return value;
    }
    bool roundsUp = value.digits[kept] >= 5;
    std::fill(value.digits.begin() + kept, value.digits.end(), 0);
    if (roundsUp) {
        AddUnit(value, kept - 1);
    }
    return value;
}

} // namespace formix
