// A six-byte real held in a double. A double holds every six-byte value exactly: 40 significant
// bits and binary exponents from -128 to 126 fit its 53 bits and its range.
#ifndef FORMIX_REAL6DOUBLE_H
#define FORMIX_REAL6DOUBLE_H

#include "formix.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace formix {

namespace real6_double {

constexpr uint64_t kSignBit = uint64_t{1} << 63;
constexpr uint64_t kMagnitudeMask = ~kSignBit;
constexpr int kFractionBits = 52;
constexpr uint64_t kFractionMask = (uint64_t{1} << kFractionBits) - 1;
// The double exponent of 2^(e - 129) is e + this, for a six-byte exponent byte e.
constexpr uint64_t kBiasDifference = 1023 - 129;
// A six-byte real keeps 39 fraction bits; a double has 13 more below them.
constexpr int kSixByteFractionBits = 39;
constexpr int kDroppedBits = kFractionBits - kSixByteFractionBits;
constexpr uint64_t kSixByteFractionMask = (uint64_t{1} << kSixByteFractionBits) - 1;

} // namespace real6_double

// The six bytes as one number, byte 0 in the low bits; at run time one copy of the six bytes.
constexpr uint64_t Real6Word(const Real6 &value) {
    if (std::is_constant_evaluated()) {
        return uint64_t{value.bytes[0]} | uint64_t{value.bytes[1]} << 8 |
               uint64_t{value.bytes[2]} << 16 | uint64_t{value.bytes[3]} << 24 |
               uint64_t{value.bytes[4]} << 32 | uint64_t{value.bytes[5]} << 40;
    }
    static_assert(std::endian::native == std::endian::little);
    uint32_t low;
    uint16_t high;
    std::memcpy(&low, value.bytes, sizeof low);
    std::memcpy(&high, value.bytes + sizeof low, sizeof high);
    return uint64_t{low} | uint64_t{high} << 32;
}

// The six bytes of a number, byte 0 from the low bits. The bytes are copied from the word in
// memory, which the compiler keeps in registers, rather than stored one by one: a six-byte
// return value assembled from single bytes would be read back before the stores have landed.
inline Real6 Real6FromWord(uint64_t word) {
    static_assert(std::endian::native == std::endian::little);
    Real6 value;
    std::memcpy(value.bytes, &word, sizeof value.bytes);
    return value;
}

// The exact value of a six-byte real; an exponent byte of 0 is +0.
constexpr double Real6ToDouble(const Real6 &value) {
    using namespace real6_double;
    const uint64_t word = Real6Word(value);
    const uint64_t exponent = word & 0xFF;
    if (exponent == 0) {
        return 0.0;
    }
    const uint64_t sign = (word >> 47) << 63;
    const uint64_t fraction = (word >> 8) & kSixByteFractionMask;
    return std::bit_cast<double>(sign | ((exponent + kBiasDifference) << kFractionBits) |
                                 (fraction << kDroppedBits));
}

// The six bytes, as Real6Word gives them, of a non-zero double that holds a six-byte value (one
// that the rounding to six bytes has produced).
inline uint64_t NonZeroDoubleToReal6Word(double value) {
    using namespace real6_double;
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    const uint64_t exponent = ((bits & kMagnitudeMask) >> kFractionBits) - kBiasDifference;
    const uint64_t fraction = (bits >> kDroppedBits) & kSixByteFractionMask;
    return exponent | fraction << 8 | (bits >> 63) << 47;
}

// The same for any double that holds a six-byte value; either zero gives +0.
inline uint64_t DoubleToReal6Word(double value) {
    using namespace real6_double;
    if ((std::bit_cast<uint64_t>(value) & kMagnitudeMask) == 0) {
        return 0;
    }
    return NonZeroDoubleToReal6Word(value);
}

// The same six bytes as a six-byte real.
inline Real6 DoubleToReal6(double value) {
    return Real6FromWord(DoubleToReal6Word(value));
}

// Writes the six bytes of a word into target, with no six-byte value in between.
inline void StoreReal6Word(uint64_t word, Real6 &target) {
    static_assert(std::endian::native == std::endian::little);
    std::memcpy(target.bytes, &word, sizeof target.bytes);
}

} // namespace formix

#endif
