/*
 * Cuts number and name tokens out of folded text for the parser. ScanNumber first finds how far
 * the token reaches; Convert then checks it, has SplitNumber take it apart and passes the digits
 * with a decimal scale to DecimalToReal6. Both scanners leave position just after the token, even
 * when a number is refused.
 */
#include "Scanner.h"

#include "CompileError.h"
#include "DecimalConversion.h"
#include "Real6.h"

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
// Capitals are enough because the text was folded beforehand.
bool IsLetter(uint8_t c) {
    return c >= 'A' && c <= 'Z';
}

void SkipDigits(const FormulaText &text, TextPosition &position) {
    while (IsDigit(CharAt(text, position))) {
        ++position;
    }
}

// The written parts of a number token of at most kLongestNumber characters.
struct NumberToken {
    // The view points into this token and must not outlive it.
    std::string_view Digits() const { return {digits.data(), digitCount}; }

    std::array<char, kLongestNumber> digits{}; // before and after the point, in order
    size_t digitCount = 0;
    int fractionDigits = 0;
    bool hasExponent = false;
    bool exponentHasDigits = false;
    int exponent = 0; // capped far beyond the accepted range
};

// Relies on the shape that ScanNumber cuts: only digits can follow the E and its optional sign.
NumberToken SplitNumber(std::string_view token) {
    NumberToken number;
    size_t i = 0;
    for (; i < token.size() && IsDigit(token[i]); ++i) {
        number.digits[number.digitCount++] = token[i];
    }
    if (i < token.size() && token[i] == '.') {
        for (++i; i < token.size() && IsDigit(token[i]); ++i) {
            number.digits[number.digitCount++] = token[i];
            ++number.fractionDigits;
        }
    }
    if (i < token.size() && token[i] == 'E') {
        number.hasExponent = true;
        ++i;
        const bool negative = i < token.size() && token[i] == '-';
        if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
            ++i;
        }
        for (; i < token.size(); ++i) {
            number.exponentHasDigits = true;
            // Once the value passes the limit, further digits are ignored: E1000 stops at 100,
            // which cannot overflow and is still refused by Convert.
            if (number.exponent <= kLargestExponent) {
                number.exponent = number.exponent * 10 + (token[i] - '0');
            }
        }
        if (negative) {
            number.exponent = -number.exponent;
        }
    }
    return number;
}

bool Convert(std::string_view token, Real6 &value) {
    // Must come before SplitNumber, which fills an array of this size without checking its bound.
    if (token.size() > kLongestNumber) {
        return false;
    }
    const NumberToken number = SplitNumber(token);
    if (number.hasExponent && !number.exponentHasDigits) {
        return false;
    }
    if (number.exponent < -kLargestExponent || number.exponent > kLargestExponent) {
        return false;
    }
    // For 1.25E3 the digits are 125 and the scale is 3 - 2 = 1, giving 125 * 10 = 1250.
    const int scale = number.exponent - number.fractionDigits;
    if (scale < kSmallestScale || scale > kLargestScale) {
        return false;
    }
    return DecimalToReal6(number.Digits(), scale, value);
}

} // namespace

Real6 ScanNumber(const FormulaText &text, TextPosition &position) {
    const TextPosition start = position;
    SkipDigits(text, position);
    if (CharAt(text, position) == '.') {
        ++position;
        SkipDigits(text, position);
    }
    // An E directly after the number is taken as an exponent even when letters follow: 2EXP gives
    // the token 2E, refused for want of exponent digits.
    if (CharAt(text, position) == 'E') {
        ++position;
        const uint8_t sign = CharAt(text, position);
        if (sign == '+' || sign == '-') {
            ++position;
        }
        SkipDigits(text, position);
    }
    const std::string_view token(reinterpret_cast<const char *>(text.chars) + start - 1,
                                 static_cast<size_t>(position - start));
    Real6 value = kReal6Zero;
    if (!Convert(token, value)) {
        CompileErrorCode = kBadNumber;
        return kReal6Zero;
    }
    return value;
}

// The view points into text and is valid only as long as text is. The first character is not
// required to be a letter here; ParseFactor has checked that.
std::string_view ScanName(const FormulaText &text, TextPosition &position) {
    const TextPosition start = position;
    while (IsLetter(CharAt(text, position)) || IsDigit(CharAt(text, position))) {
        ++position;
    }
    return {reinterpret_cast<const char *>(text.chars) + start - 1,
            static_cast<size_t>(position - start)};
}

} // namespace formix
