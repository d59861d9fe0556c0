/*
 * Converts decimal digits and a power of ten to the nearest Real6, using whole-number arithmetic
 * so that the only rounding is the last step. The value is kept as a numerator over a denominator,
 * checked against the largest Real6, scaled by a power of two, divided bit by bit and packed.
 */
#include "DecimalConversion.h"

#include "Natural.h"
#include "Real6.h"

#include <bit>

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

// Multiplies the limit by the denominator instead of dividing, so the test is exact; a value equal
// to the largest Real6 passes.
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
    // The top bit is dropped because it is always set; this leaves the highest bit of the last
    // byte clear, the sign of a positive value.
    const uint64_t fraction = significand & (kLargestSignificand >> 1);
    Real6 result;
    result.bytes[0] = static_cast<uint8_t>(exponent);
    for (int i = 1; i <= 5; ++i) {
        result.bytes[i] = static_cast<uint8_t>(fraction >> (8 * (i - 1)));
    }
    return result;
}

} // namespace

bool DecimalToReal6(std::string_view digits, int scale, Real6 &result) {
    result = kReal6Zero;
    Natural numerator = FromDigits(digits);
    Natural denominator(1);
    MultiplyByPowerOfTen(scale >= 0 ? numerator : denominator, scale >= 0 ? scale : -scale);
    // Zero must leave here: its quotient would have no bits, and the shifts by length below would
    // be negative.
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
    // For "1" with scale 0, shift is 41, the quotient 2^41 and length 42, so the exponent is 42 -
    // 1 - 41 + 129 = 129.
    int exponent = length - 1 - shift + kReal6Bias;
    // Too small a value is no failure: result stays zero.
    if (exponent <= 0) {
        return true;
    }
    uint64_t significand = quotient >> (length - kSignificandBits);
    if ((quotient >> (length - kSignificandBits - 1)) & 1) {
        ++significand;
        // Rounding up 2^40 - 1 carries to 2^40, which is halved to fit 40 bits again. The exponent
        // cannot pass 255, since larger values were refused above.
        if (significand > kLargestSignificand) {
            significand >>= 1;
            ++exponent;
        }
    }
    result = Pack(significand, exponent);
    return true;
}

} // namespace formix
