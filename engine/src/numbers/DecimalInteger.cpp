/*
 * Holds a whole number as base 10^9 limbs, so that its decimal digits can be read without a long
 * division. A caller builds it from a 64-bit value, multiplies it up, then asks for the digit
 * count and single digits from the top. These reads rely on a non-zero top limb, which a non-zero
 * factor preserves.
 */
#include "numbers/DecimalInteger.h"

#include <cassert>
#include <limits>

namespace formix {

DecimalInteger::DecimalInteger(uint64_t value) {
    for (; value != 0; value /= kLimbBase) {
        limbs_[size_++] = static_cast<uint32_t>(value % kLimbBase);
    }
}

void DecimalInteger::MultiplyBy(uint32_t factor) {
    // A limb times a 32-bit factor plus the carry stays below 10^9 × 2^32 + 2^32 < 2^64.
    uint64_t carry = 0;
    for (int i = 0; i < size_; ++i) {
        uint64_t product = uint64_t{limbs_[i]} * factor + carry;
        limbs_[i] = static_cast<uint32_t>(product % kLimbBase);
        carry = product / kLimbBase;
    }
    // The carry can still reach 10^9 or more here, so it may fill two new limbs.
    for (; carry != 0; carry /= kLimbBase) {
        assert(size_ < kCapacity);
        limbs_[size_++] = static_cast<uint32_t>(carry % kLimbBase);
    }
}

void DecimalInteger::MultiplyByPower(uint32_t base, int exponent) {
    // The power goes in as few 32-bit factors as fit, to keep the passes over the limbs few.
    constexpr uint64_t kLargestFactor = std::numeric_limits<uint32_t>::max();
    while (exponent > 0) {
        uint64_t factor = 1;
        // For base 5 a factor stops at 5^13 = 1220703125, so 5^30 goes in as 5^13, 5^13 and 5^4.
        for (; exponent > 0 && factor * base <= kLargestFactor; --exponent) {
            factor *= base;
        }
        MultiplyBy(static_cast<uint32_t>(factor));
    }
}

int DecimalInteger::DigitCount() const {
    if (size_ == 0) {
        return 0;
    }
    int topDigits = 0;
    for (uint32_t top = limbs_[size_ - 1]; top != 0; top /= 10) {
        ++topDigits;
    }
    return (size_ - 1) * kLimbDigits + topDigits;
}

uint8_t DecimalInteger::DigitFromTop(int place) const {
    // In 1234567890, place 3 is 6 from the bottom: limb 0 is 234567890, and six divisions leave
    // 234, whose last digit is 4.
    int fromBottom = DigitCount() - 1 - place;
    if (fromBottom < 0) {
        return 0;
    }
    uint32_t limb = limbs_[fromBottom / kLimbDigits];
    for (int i = fromBottom % kLimbDigits; i > 0; --i) {
        limb /= 10;
    }
    return static_cast<uint8_t>(limb % 10);
}

} // namespace formix
