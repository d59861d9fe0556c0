// An exact unsigned integer in decimal limbs, for the digits of a six-byte real.
#ifndef FORMIX_DECIMALINTEGER_H
#define FORMIX_DECIMALINTEGER_H

#include <array>
#include <cstdint>

namespace formix {

// Limbs of nine decimal digits, least significant first. The room is fixed: the largest
// integer the digits of a six-byte real need is below 2^40 × 5^167, which has 129 digits.
class DecimalInteger {
  public:
    explicit DecimalInteger(uint64_t value);

    void MultiplyBy(uint32_t factor);
    void MultiplyByPower(uint32_t base, int exponent);

    int DigitCount() const;
    // The digit at `place` (0 or more), counted from the most significant one; 0 past the end.
    uint8_t DigitFromTop(int place) const;

  private:
    static constexpr uint32_t kLimbBase = 1000000000;
    static constexpr int kLimbDigits = 9;
    static constexpr int kCapacity = 15;

    std::array<uint32_t, kCapacity> limbs_{};
    int size_ = 0; // limbs in use; the top one is non-zero, none are in use for 0
};

} // namespace formix

#endif
