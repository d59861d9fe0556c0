#include "numbers/DecimalDigits.h"

#include "numbers/DecimalInteger.h"
#include "numbers/Real6.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace formix {
namespace {

// A six-byte real's significand has 40 bits.
constexpr int kSignificandBits = 40;

// Integers of 128 bits, a GNU extension taken on purpose (__extension__ keeps -Wpedantic quiet
// here alone): a 40-bit significand times a power of ten up to 10^26 fits them.
__extension__ typedef unsigned __int128 Wide;

constexpr int kMostWideScale = 26;

constexpr std::array<Wide, kMostWideScale + 1> kWidePowersOfTen = [] {
    std::array<Wide, kMostWideScale + 1> powers{};
    Wide power = 1;
    for (Wide &each : powers) {
        each = power;
        power *= 10;
    }
    return powers;
}();

constexpr uint64_t kTwelveDigits = 1'000'000'000'000; // the first number of 13 digits

int DigitCountOf(uint64_t n) {
    int count = 1;
    while (n >= 10) {
        n /= 10;
        ++count;
    }
    return count;
}

// The twelve digits of a number of exactly twelve digits, in order.
void WriteTwelveDigits(uint64_t n, DecimalDigits &result) {
    for (int i = DecimalDigits::kCount - 1; i >= 0; --i) {
        result.digits[i] = static_cast<uint8_t>(n % 10);
        n /= 10;
    }
}

// LeadingDigits in 64 and 128-bit integers, for the magnitudes where they suffice (from about
// 10^-15 up to 2^64, every ordinary text among them): m × 2^k with m the 40-bit significand is
// an integer below 2^64 when k >= 0; otherwise the digits are floor(m × 10^q / 2^-k) for the q
// that leaves twelve of them. False, with nothing written, elsewhere.
bool LeadingDigitsInIntegers(Real6 value, DecimalDigits &result) {
    const int binaryExponent = value.bytes[0] - 129 - (kSignificandBits - 1);
    // The 39 bits of the fraction below the implicit one; the sign bit above them goes.
    uint64_t significand = 0;
    for (int i = 1; i <= 5; ++i) {
        significand |= uint64_t{value.bytes[i]} << (8 * (i - 1));
    }
    significand &= (uint64_t{1} << (kSignificandBits - 1)) - 1;
    significand |= uint64_t{1} << (kSignificandBits - 1);
    if (binaryExponent >= 0) {
        if (binaryExponent > 64 - kSignificandBits) {
            return false;
        }
        uint64_t integer = significand << binaryExponent;
        const int digitCount = DigitCountOf(integer);
        // At most 20 digits: the exact digits past the twelfth only go.
        for (int extra = digitCount - DecimalDigits::kCount; extra > 0; --extra) {
            integer /= 10;
        }
        for (int missing = DecimalDigits::kCount - digitCount; missing > 0; --missing) {
            integer *= 10;
        }
        result.exponent = digitCount - 1;
        WriteTwelveDigits(integer, result);
        return true;
    }
    // The decimal exponent is that of 2^(39 + k), or one more: the magnitude lies in
    // [2^(39 + k), 2^(40 + k)), less than a power of ten wide.
    const int lowestExponent =
        static_cast<int>(std::floor((kSignificandBits - 1 + binaryExponent) * 0.30102999566398120));
    const int scale = DecimalDigits::kCount - 1 - lowestExponent;
    const int shift = -binaryExponent;
    if (scale < 0 || scale > kMostWideScale || shift >= 128) {
        return false;
    }
    uint64_t digits = static_cast<uint64_t>((Wide{significand} * kWidePowersOfTen[scale]) >> shift);
    result.exponent = lowestExponent;
    if (digits >= kTwelveDigits) {
        digits /= 10;
        ++result.exponent;
    }
    WriteTwelveDigits(digits, result);
    return true;
}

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
    DecimalDigits result{};
    if (LeadingDigitsInIntegers(value, result)) {
        return result;
    }
    return ExactLeadingDigits(value);
}

DecimalDigits ExactLeadingDigits(Real6 value) {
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
