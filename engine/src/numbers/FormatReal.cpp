#include "numbers/FormatReal.h"

#include "numbers/DecimalDigits.h"
#include "numbers/Real6.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace formix {
namespace {

// Magnitudes strictly between these two are written in ordinary notation.
constexpr Real6 kUpperBound = Real6FromWords(0x00A5, 0xB740, 0x3A43); // 10^11 exactly
constexpr Real6 kLowerBound = Real6FromWords(0xCB5C, 0xFF0B, 0x2FEB); // nearest to 10^-11

// A six-byte real carries 11 to 12 significant digits; no text shows more than 11.
constexpr int kShownDigits = 11;
constexpr int kMaxDecimals = 11;

void Append(CountedString &text, char c) {
    text.text[text.length++] = c;
}

void AppendDigit(CountedString &text, uint8_t digit) {
    Append(text, static_cast<char>('0' + digit));
}

// The digit that stands for 10^power; 0 outside the digits kept.
uint8_t DigitAtPower(const DecimalDigits &value, int power) {
    int place = value.exponent - power;
    return place >= 0 && place < DecimalDigits::kCount ? value.digits[place] : 0;
}

// The magnitude of a non-zero value as an integer that orders magnitudes as they are: the
// exponent byte above the 39 bits of the fraction.
uint64_t MagnitudeKey(Real6 value) {
    uint64_t key = value.bytes[5] & 0x7F;
    for (int i = 4; i >= 0; --i) {
        key = key << 8 | value.bytes[i];
    }
    // Bytes 1 to 5 are the fraction, least significant first; byte 0 goes on top.
    return (key >> 8) | uint64_t{value.bytes[0]} << 39;
}

bool IsInOrdinaryRange(Real6 value) {
    const uint64_t magnitude = MagnitudeKey(value);
    return magnitude > MagnitudeKey(kLowerBound) && magnitude < MagnitudeKey(kUpperBound);
}

// The value rounded to `decimals` places, halves away from zero: "-" for a negative value
// even when every digit is 0, "0" as integer part below 1, and the point only with decimals.
CountedString FixedText(Real6 value, int decimals) {
    decimals = std::min(decimals, kMaxDecimals);
    DecimalDigits digits = LeadingDigits(value);
    digits = KeepDigits(digits, std::min(decimals + digits.exponent + 1, kShownDigits));
    CountedString text{0, {}};
    if (IsNegative(value)) {
        Append(text, '-');
    }
    for (int power = std::max(digits.exponent, 0); power >= 0; --power) {
        AppendDigit(text, DigitAtPower(digits, power));
    }
    if (decimals > 0) {
        Append(text, '.');
        for (int power = -1; power >= -decimals; --power) {
            AppendDigit(text, DigitAtPower(digits, power));
        }
    }
    return text;
}

// Drops the useless zeros of a text with a point, then the point itself. The integer part is
// always written, so the only text of zero that can be left is "-0", which becomes "0".
void RemoveUselessZeros(CountedString &text) {
    if (std::find(text.text, text.text + text.length, '.') == text.text + text.length) {
        return;
    }
    while (text.text[text.length - 1] == '0') {
        --text.length;
    }
    if (text.text[text.length - 1] == '.') {
        --text.length;
    }
    if (text.length == 2 && text.text[0] == '-' && text.text[1] == '0') {
        text = CountedString{1, {'0'}};
    }
}

// Always 17 characters: sign or blank, d.dddddddddd, "E", the exponent's sign, two digits.
CountedString ScientificText(Real6 value) {
    DecimalDigits digits = KeepDigits(LeadingDigits(value), kShownDigits);
    CountedString text{0, {}};
    Append(text, IsNegative(value) ? '-' : ' ');
    AppendDigit(text, digits.digits[0]);
    Append(text, '.');
    for (int place = 1; place < kShownDigits; ++place) {
        AppendDigit(text, digits.digits[place]);
    }
    Append(text, 'E');
    Append(text, digits.exponent < 0 ? '-' : '+');
    int magnitude = std::abs(digits.exponent);
    AppendDigit(text, static_cast<uint8_t>(magnitude / 10));
    AppendDigit(text, static_cast<uint8_t>(magnitude % 10));
    return text;
}

} // namespace

CountedString FormatReal(Real6 value, uint8_t decimals) {
    if (IsZero(value)) {
        return CountedString{1, {'0'}};
    }
    if (!IsInOrdinaryRange(value)) {
        return ScientificText(value);
    }
    CountedString text = FixedText(value, decimals);
    RemoveUselessZeros(text);
    return text;
}

} // namespace formix
