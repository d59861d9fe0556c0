#include "compiler/Scanner.h"

#include "compiler/CompileError.h"
#include "numbers/DecimalConversion.h"
#include "numbers/Real6.h"

#include <array>

namespace formix {
namespace {

constexpr int kLongestNumber = 80;
constexpr int kLargestExponent = 63;
constexpr int kSmallestScale = -74;
constexpr int kLargestScale = 38;

bool IsDigit(uint8_t c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(uint8_t c) {
    return c >= 'A' && c <= 'Z';
}

// The written parts of a number, gathered as its characters are read.
class NumberToken {
  public:
    NumberToken(const FormulaText &text, TextPosition &position)
        : text_(text), position_(position), start_(position) {}

    // Reads the token: digits, optionally a point and digits, optionally E, a sign and digits.
    // False as soon as it is longer than kLongestNumber characters.
    bool Read() {
        if (!Digits(false)) {
            return false;
        }
        if (Peek() == '.') {
            Advance();
            if (!Digits(true)) {
                return false;
            }
        }
        if (Peek() == 'E') {
            hasExponent_ = true;
            Advance();
            const uint8_t sign = Peek();
            if (sign == '+' || sign == '-') {
                Advance();
            }
            while (IsDigit(Peek())) {
                exponentHasDigits_ = true;
                // Capped far beyond the accepted range.
                if (exponent_ <= kLargestExponent) {
                    exponent_ = exponent_ * 10 + (Peek() - '0');
                }
                Advance();
            }
            if (sign == '-') {
                exponent_ = -exponent_;
            }
        }
        return position_ - start_ <= kLongestNumber;
    }

    // The value of the token read; false when it does not convert.
    bool Convert(Real6 &value) const {
        if (hasExponent_ && !exponentHasDigits_) {
            return false;
        }
        if (exponent_ < -kLargestExponent || exponent_ > kLargestExponent) {
            return false;
        }
        const int scale = exponent_ - fractionDigits_;
        if (scale < kSmallestScale || scale > kLargestScale) {
            return false;
        }
        return DecimalToReal6({digits_.data(), digitCount_}, scale, value);
    }

  private:
    uint8_t Peek() const { return CharAt(text_, position_); }
    void Advance() { ++position_; }

    // A run of digits, kept with those before it; false once the token is too long.
    bool Digits(bool fraction) {
        while (IsDigit(Peek())) {
            if (position_ - start_ >= kLongestNumber) {
                return false;
            }
            digits_[digitCount_++] = static_cast<char>(Peek());
            fractionDigits_ += fraction ? 1 : 0;
            Advance();
        }
        return true;
    }

    const FormulaText &text_;
    TextPosition &position_;
    const TextPosition start_;
    std::array<char, kLongestNumber> digits_; // before and after the point, in order
    size_t digitCount_ = 0;
    int fractionDigits_ = 0;
    bool hasExponent_ = false;
    bool exponentHasDigits_ = false;
    int exponent_ = 0;
};

} // namespace

Real6 ScanNumber(const FormulaText &text, TextPosition &position) {
    NumberToken token(text, position);
    Real6 value = kReal6Zero;
    if (!token.Read() || !token.Convert(value)) {
        Library.compileErrorCode = kBadNumber;
        return kReal6Zero;
    }
    return value;
}

std::string_view ScanName(const FormulaText &text, TextPosition &position) {
    const TextPosition start = position;
    while (IsLetter(CharAt(text, position)) || IsDigit(CharAt(text, position))) {
        ++position;
    }
    return {reinterpret_cast<const char *>(text.chars) + start - 1,
            static_cast<size_t>(position - start)};
}

} // namespace formix
