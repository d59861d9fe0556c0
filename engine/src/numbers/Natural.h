// A whole number of up to 512 bits, for exact decimal conversion. No allocation; the callers
// keep their numbers well inside the capacity.
#ifndef FORMIX_NATURAL_H
#define FORMIX_NATURAL_H

#include <array>
#include <cstdint>

namespace formix {

class Natural {
  public:
    static constexpr int kBits = 512;

    Natural() = default;
    explicit Natural(uint64_t value);

    // this * factor + addend.
    void MultiplyAdd(uint32_t factor, uint32_t addend);
    void ShiftLeft(int bits);
    void ShiftRightOne();
    // this - other, for other not above this.
    void Subtract(const Natural &other);

    bool IsZero() const;
    int BitLength() const;
    friend int Compare(const Natural &a, const Natural &b);

  private:
    static constexpr int kLimbs = kBits / 32;

    std::array<uint32_t, kLimbs> limbs_{}; // least significant first
};

int Compare(const Natural &a, const Natural &b);

} // namespace formix

#endif
