/*
 * Does whole-number arithmetic on a fixed row of 32-bit limbs, least significant first. No length
 * in use is kept: unused high limbs are simply zero, and the arithmetic passes over the whole row.
 * Bits pushed beyond the top limb are lost, so callers must leave room before multiplying or
 * shifting left.
 */
#include "numbers/Natural.h"

#include <bit>

namespace formix {

Natural::Natural(uint64_t value) {
    limbs_[0] = static_cast<uint32_t>(value);
    limbs_[1] = static_cast<uint32_t>(value >> 32);
}

void Natural::MultiplyAdd(uint32_t factor, uint32_t addend) {
    uint64_t carry = addend;
    for (uint32_t &limb : limbs_) {
        // Even with the largest limb, factor and carry this stays below 2^64.
        const uint64_t product = uint64_t{limb} * factor + carry;
        limb = static_cast<uint32_t>(product);
        carry = product >> 32;
    }
}

void Natural::ShiftLeft(int bits) {
    const int limbShift = bits / 32;
    const int bitShift = bits % 32;
    // Going down from the top reads each source limb before it is overwritten.
    for (int i = kLimbs - 1; i >= 0; --i) {
        const int from = i - limbShift;
        uint32_t limb = 0;
        if (from >= 0) {
            limb = limbs_[from] << bitShift;
            // Without a bit shift there is nothing to bring in, and shifting a 32-bit limb by 32
            // would be undefined.
            if (bitShift != 0 && from >= 1) {
                limb |= limbs_[from - 1] >> (32 - bitShift);
            }
        }
        limbs_[i] = limb;
    }
}

void Natural::ShiftRightOne() {
    for (int i = 0; i < kLimbs; ++i) {
        const uint32_t high = i + 1 < kLimbs ? limbs_[i + 1] << 31 : 0;
        limbs_[i] = (limbs_[i] >> 1) | high;
    }
}

void Natural::Subtract(const Natural &other) {
    int64_t borrow = 0;
    for (int i = 0; i < kLimbs; ++i) {
        int64_t difference = int64_t{limbs_[i]} - other.limbs_[i] - borrow;
        borrow = difference < 0 ? 1 : 0;
        // A negative difference gets 2^32 back: 0 - 1 leaves 0xFFFFFFFF and borrows 1 from the
        // next limb.
        limbs_[i] = static_cast<uint32_t>(difference + (borrow << 32));
    }
}

bool Natural::IsZero() const {
    return BitLength() == 0;
}

int Natural::BitLength() const {
    for (int i = kLimbs - 1; i >= 0; --i) {
        if (limbs_[i] != 0) {
            // For 2^32 the top limb is limb 1 with 31 leading zeros: 32 + 32 - 31 = 33 bits.
            return 32 * i + 32 - std::countl_zero(limbs_[i]);
        }
    }
    return 0;
}

int Compare(const Natural &a, const Natural &b) {
    // The highest limb that differs decides, whatever lies below it.
    for (int i = Natural::kLimbs - 1; i >= 0; --i) {
        if (a.limbs_[i] != b.limbs_[i]) {
            return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
    }
    return 0;
}

} // namespace formix
