#include "numbers/DecimalConversion.h"

#include "numbers/DoubleArithmetic.h"
#include "numbers/FastPaths.h"
#include "numbers/Natural.h"
#include "numbers/Real6.h"
#include "numbers/Real6Double.h"

#include <array>
#include <bit>
#include <cmath>

namespace formix {
namespace {

constexpr int kSignificandBits = 40;
constexpr uint64_t kLargestSignificand = (uint64_t{1} << kSignificandBits) - 1;
// The largest Real6 is kLargestSignificand * 2^87.
constexpr int kLargestShift = 87;
constexpr int kReal6Bias = 129;

Natural FromDigits(std::string_view digits) {
    Natural n;
    for (char digit : digits) {
        n.MultiplyAdd(10, static_cast<uint32_t>(digit - '0'));
    }
    return n;
}

void MultiplyByPowerOfTen(Natural &n, int power) {
    for (int i = 0; i < power; ++i) {
        n.MultiplyAdd(10, 0);
    }
}

bool ExceedsLargest(const Natural &numerator, const Natural &denominator) {
    Natural limit = denominator;
    limit.ShiftLeft(kSignificandBits);
    limit.Subtract(denominator);
    limit.ShiftLeft(kLargestShift);
    return Compare(numerator, limit) > 0;
}

// floor(numerator / denominator) for a quotient below 2^(bits + 1).
uint64_t Quotient(Natural numerator, Natural denominator, int bits) {
    denominator.ShiftLeft(bits);
    uint64_t quotient = 0;
    for (int bit = bits; bit >= 0; --bit) {
        if (Compare(numerator, denominator) >= 0) {
            numerator.Subtract(denominator);
            quotient |= uint64_t{1} << bit;
        }
        denominator.ShiftRightOne();
    }
    return quotient;
}

// A positive Real6 from a significand of 40 bits (top bit set) and a biased exponent from 1 to
// 255.
Real6 Pack(uint64_t significand, int exponent) {
    const uint64_t fraction = significand & (kLargestSignificand >> 1);
    Real6 result;
    result.bytes[0] = static_cast<uint8_t>(exponent);
    for (int i = 1; i <= 5; ++i) {
        result.bytes[i] = static_cast<uint8_t>(fraction >> (8 * (i - 1)));
    }
    return result;
}

// The powers of ten that a double holds exactly.
constexpr int kExactPowersOfTen = 22;

constexpr std::array<double, kExactPowersOfTen + 1> PowersOfTen() {
    std::array<double, kExactPowersOfTen + 1> powers{};
    double power = 1.0;
    for (double &entry : powers) {
        entry = power;
        power *= 10.0;
    }
    return powers;
}

constexpr std::array<double, kExactPowersOfTen + 1> kPowersOfTen = PowersOfTen();

// The conversion in double, for up to 53 bits of digits and a scale within the exact powers of
// ten: the product or quotient p of two exact doubles is correctly rounded, and fma gives the
// sign of its error exactly. When p is not a rounding boundary (DoubleArithmetic.h), the exact
// value rounds as p; when it is one, the exact value below it rounds as the double below it.
// The values are between 1e-22 and 1e38, far inside the six-byte range. False when the digits
// or the scale are outside the fast path. Only the fast paths use it.
[[maybe_unused]] bool DecimalToReal6InDouble(std::string_view digits, int scale, Real6 &result) {
    uint64_t n = 0;
    for (char digit : digits) {
        n = n * 10 + static_cast<uint64_t>(digit - '0');
        if (n >> 53 != 0) {
            return false;
        }
    }
    if (scale < -kExactPowersOfTen || scale > kExactPowersOfTen) {
        return false;
    }
    const auto whole = static_cast<double>(n);
    const double power = kPowersOfTen[static_cast<size_t>(std::abs(scale))];
    double p = 0.0;
    bool below = false;
    if (scale >= 0) {
        p = whole * power;
        below = std::fma(whole, power, -p) < 0.0;
    } else {
        p = whole / power;
        below = std::fma(-p, power, whole) < 0.0;
    }
    if (below && OnRoundingBoundary(p)) {
        p = std::bit_cast<double>(std::bit_cast<uint64_t>(p) - 1);
    }
    result = DoubleToReal6(RoundToReal6(p));
    return true;
}

} // namespace

bool DecimalToReal6(std::string_view digits, int scale, Real6 &result) {
    if constexpr (kFastPaths) {
        if (DecimalToReal6InDouble(digits, scale, result)) {
            return true;
        }
    }
    result = kReal6Zero;
    Natural numerator = FromDigits(digits);
    Natural denominator(1);
    MultiplyByPowerOfTen(scale >= 0 ? numerator : denominator, scale >= 0 ? scale : -scale);
    if (numerator.IsZero()) {
        return true;
    }
    if (ExceedsLargest(numerator, denominator)) {
        return false;
    }
    // Scale by 2^shift so that the quotient has 41 or 42 bits: 40 kept and the rounding bit.
    const int shift = kSignificandBits + 1 - (numerator.BitLength() - denominator.BitLength());
    if (shift >= 0) {
        numerator.ShiftLeft(shift);
    } else {
        denominator.ShiftLeft(-shift);
    }
    const uint64_t quotient = Quotient(numerator, denominator, kSignificandBits + 2);
    const int length = std::bit_width(quotient);
    int exponent = length - 1 - shift + kReal6Bias;
    if (exponent <= 0) {
        return true;
    }
    uint64_t significand = quotient >> (length - kSignificandBits);
    if ((quotient >> (length - kSignificandBits - 1)) & 1) {
        ++significand;
        if (significand > kLargestSignificand) {
            significand >>= 1;
            ++exponent;
        }
    }
    result = Pack(significand, exponent);
    return true;
}

} // namespace formix
