/*
 * Converts between six-byte reals and extended values by moving bit fields, with no floating-point
 * arithmetic. Both directions go through ExtendedParts: FromReal6 builds the fields and Join packs
 * them, while ToReal6 takes them from Split, then range-checks, rounds and stores them. The byte
 * order is the little-endian one of x86.
 */
#include "numbers/Real6.h"

#include <cstring>

namespace formix {
namespace {

// The extended format's fields: 64-bit significand with its integer bit, then sign and a
// 15-bit exponent with bias 16383.
struct ExtendedParts {
    uint64_t significand;
    uint16_t signAndExponent;
};

ExtendedParts Split(long double v) {
    unsigned char raw[sizeof(long double)];
    std::memcpy(raw, &v, sizeof raw);
    ExtendedParts parts{};
    for (int i = 7; i >= 0; --i) {
        parts.significand = (parts.significand << 8) | raw[i];
    }
    parts.signAndExponent = static_cast<uint16_t>(raw[8] | (raw[9] << 8));
    return parts;
}

long double Join(ExtendedParts parts) {
    // Zeroed so that the padding after the ten value bytes is defined.
    unsigned char raw[sizeof(long double)] = {};
    for (int i = 0; i < 8; ++i) {
        raw[i] = static_cast<unsigned char>(parts.significand >> (8 * i));
    }
    raw[8] = static_cast<unsigned char>(parts.signAndExponent & 0xFF);
    raw[9] = static_cast<unsigned char>(parts.signAndExponent >> 8);
    long double v;
    std::memcpy(&v, raw, sizeof v);
    return v;
}

// Extended bias minus the six-byte bias.
constexpr int kBiasDifference = 16383 - 129;
constexpr uint64_t kFractionMask = (uint64_t{1} << 39) - 1;

} // namespace

long double FromReal6(Real6 value) {
    if (IsZero(value)) {
        return 0.0L;
    }
    uint64_t fraction = 0;
    for (int i = 5; i >= 1; --i) {
        fraction = (fraction << 8) | value.bytes[i];
    }
    fraction &= kFractionMask;
    ExtendedParts parts;
    // The 39 fraction bits go just below the explicit integer bit. For 10, byte 0 is 132 and the
    // fraction a quarter: exponent 132 + 16254 = 16386, so 1.25 * 2^3.
    parts.significand = (uint64_t{1} << 63) | (fraction << 24);
    parts.signAndExponent = static_cast<uint16_t>((value.bytes[0] + kBiasDifference) |
                                                  ((value.bytes[5] & 0x80) ? 0x8000 : 0));
    return Join(parts);
}

Real6Status ToReal6(long double v, Real6 &result) {
    result = kReal6Zero;
    ExtendedParts parts = Split(v);
    int biased = parts.signAndExponent & 0x7FFF;
    if (biased == 0x7FFF) {
        // Shifting out the integer bit leaves zero for an infinity only.
        return (parts.significand << 1) != 0 ? Real6Status::Invalid : Real6Status::Overflow;
    }
    int e = biased - kBiasDifference;
    // Tested before rounding, so a value just below 2^-128 is not rounded up to it.
    if (e <= 0) {
        return Real6Status::Ok;
    }
    if (e >= 256) {
        return Real6Status::Overflow;
    }
    uint64_t kept = parts.significand >> 24;
    if ((parts.significand >> 23) & 1) {
        ++kept;
        // A carry out of 40 one bits leaves the significand 1.0 and raises the exponent, which may
        // then no longer fit its byte.
        if (kept == (uint64_t{1} << 40)) {
            kept = uint64_t{1} << 39;
            ++e;
            if (e >= 256) {
                return Real6Status::Overflow;
            }
        }
    }
    // Clears the integer bit, whose place in byte 5 the sign takes.
    uint64_t fraction = kept & kFractionMask;
    result.bytes[0] = static_cast<uint8_t>(e);
    for (int i = 1; i <= 5; ++i) {
        result.bytes[i] = static_cast<uint8_t>(fraction >> (8 * (i - 1)));
    }
    if (parts.signAndExponent & 0x8000) {
        result.bytes[5] |= 0x80;
    }
    return Real6Status::Ok;
}

} // namespace formix
