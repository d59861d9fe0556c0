// The fuzzer's bytes read as a sequence of small values; past the end every read gives zeros
// or empty texts, so that any input is a complete one.
#ifndef ZOLTE_FUZZ_FUZZINPUT_H
#define ZOLTE_FUZZ_FUZZINPUT_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

class FuzzInput {
  public:
    FuzzInput(const uint8_t *data, size_t size) : data_(data), size_(size) {}

    bool AtEnd() const { return position_ >= size_; }

    uint8_t Byte() { return AtEnd() ? 0 : data_[position_++]; }

    int16_t Int16() {
        const uint8_t low = Byte();
        return static_cast<int16_t>(low | (Byte() << 8));
    }

    // Up to `count` bytes, fewer at the end of the input.
    std::string Bytes(size_t count) {
        const size_t taken = std::min(count, size_ - position_);
        std::string bytes(reinterpret_cast<const char *>(data_) + position_, taken);
        position_ += taken;
        return bytes;
    }

    // A length byte, then that many bytes.
    std::string Text() { return Bytes(Byte()); }

    std::string Rest() { return Bytes(size_); }

  private:
    const uint8_t *data_;
    size_t size_;
    size_t position_ = 0;
};

} // namespace fuzz

#endif
