// FORMATEREAL on any six bytes and any count of decimals. The text must be at most 25
// characters, take the ordinary form exactly for magnitudes between the two bounds and the
// 17-character scientific form otherwise, and read back, with a decimal reader of this file's
// own, as close to the value as its rounding allows: half a unit of the last digit place kept,
// and one unit of the twelfth significant digit, since the text is rounded from 12 digits.
//
// The input: six bytes of the value, then the count of decimals.
#include "CountedText.h"
#include "FuzzCheck.h"
#include "formix.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using fuzz::Require;

constexpr size_t kLongestText = 25;
constexpr size_t kScientificLength = 17;
constexpr int kMostDecimals = 11;
constexpr int kShownDigits = 11;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

long double PowerOfTen(int exponent) {
    long double power = 1.0L;
    for (int i = 0; i < std::abs(exponent); ++i) {
        power *= 10.0L;
    }
    return exponent < 0 ? 1.0L / power : power;
}

// The digits from `position` on, while they last, as an integer (exact up to 19 digits).
long double ReadDigits(const std::string &text, size_t &position, int &count) {
    long double digits = 0.0L;
    count = 0;
    while (position < text.size() && IsDigit(text[position])) {
        digits = digits * 10.0L + (text[position] - '0');
        ++position;
        ++count;
    }
    return digits;
}

// "[-]digits[.digits]"; false when the text has another shape.
bool ReadFixed(const std::string &text, long double &value) {
    size_t position = text.starts_with("-") ? 1 : 0;
    int integerDigits = 0;
    int decimals = 0;
    long double digits = ReadDigits(text, position, integerDigits);
    if (integerDigits == 0) {
        return false;
    }
    if (position < text.size() && text[position] == '.') {
        ++position;
        const long double fraction = ReadDigits(text, position, decimals);
        if (decimals == 0) {
            return false;
        }
        digits = digits * PowerOfTen(decimals) + fraction;
    }
    value = digits / PowerOfTen(decimals);
    if (text.starts_with("-")) {
        value = -value;
    }
    return position == text.size() && integerDigits + decimals <= 19;
}

// "[ -]d.ddddddddddE[+-]dd"; false when the text has another shape.
bool ReadScientific(const std::string &text, long double &value, int &exponent) {
    if (text.size() != kScientificLength || (text[0] != ' ' && text[0] != '-') ||
        !IsDigit(text[1]) || text[1] == '0' || text[2] != '.' || text[13] != 'E' ||
        (text[14] != '+' && text[14] != '-') || !IsDigit(text[15]) || !IsDigit(text[16])) {
        return false;
    }
    size_t position = 3;
    int decimals = 0;
    const long double fraction = ReadDigits(text, position, decimals);
    if (decimals != kShownDigits - 1) {
        return false;
    }
    exponent = (text[15] - '0') * 10 + (text[16] - '0');
    if (text[14] == '-') {
        exponent = -exponent;
    }
    const long double mantissa = (text[1] - '0') * PowerOfTen(decimals) + fraction;
    value = mantissa * PowerOfTen(exponent - decimals);
    if (text[0] == '-') {
        value = -value;
    }
    return true;
}

// The power of ten of the first digit of a magnitude; at a power of ten that the extended
// logarithm might place one too low, the higher one, which only widens the tolerance.
int DecimalExponent(long double magnitude) {
    return static_cast<int>(std::floor(std::log10(magnitude) + 1e-12L));
}

// How far the text may lie from the value when its last digit kept stands at 10^place.
long double Tolerance(long double magnitude, int place) {
    const int exponent = DecimalExponent(magnitude);
    return 0.5L * PowerOfTen(place) + PowerOfTen(exponent - kShownDigits) + magnitude * 1e-17L;
}

void CheckFixed(const std::string &text, long double value, int decimals) {
    const int kept = std::min(decimals, kMostDecimals);
    long double read = 0.0L;
    Require(ReadFixed(text, read), "an ordinary text is [-]digits[.digits]");
    if (text.find('.') != std::string::npos) {
        Require(text.back() != '0', "an ordinary text ends with no useless zero");
    }
    Require(text != "-0" || decimals == 0, "a text with a point never stays -0");
    Require(text == "0" || text.starts_with("-") == (value < 0), "the text keeps the sign");
    const long double magnitude = std::fabs(value);
    const int place = std::max(-kept, DecimalExponent(magnitude) + 1 - kShownDigits);
    Require(std::fabs(read - value) <= Tolerance(magnitude, place),
            "an ordinary text reads back as the value rounded");
}

void CheckScientific(const std::string &text, long double value) {
    long double read = 0.0L;
    int exponent = 0;
    Require(ReadScientific(text, read, exponent), "a scientific text is [ -]d.ddddddddddE[+-]dd");
    Require((text[0] == '-') == (value < 0), "a scientific text keeps the sign");
    const long double magnitude = std::fabs(value);
    const int place = DecimalExponent(magnitude) + 1 - kShownDigits;
    Require(std::fabs(read - value) <= Tolerance(magnitude, place),
            "a scientific text reads back as the value rounded");
}

// The bounds of the ordinary form, both excluded: 10^11, and the six-byte real nearest 10^-11.
bool TakesOrdinaryForm(long double magnitude) {
    static const long double lower =
        FormixToLongDouble(Real6{{0x5C, 0xCB, 0x0B, 0xFF, 0xEB, 0x2F}});
    return magnitude > lower && magnitude < 1e11L;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 7) {
        return 0;
    }
    Real6 value;
    std::copy_n(data, 6, value.bytes);
    const int decimals = data[6];
    const std::string text = fuzz::Bytes(FORMATEREAL(value, static_cast<uint8_t>(decimals)));
    Require(text.size() <= kLongestText, "the text holds at most 25 characters");
    const long double exact = FormixToLongDouble(value);
    if (fuzz::IsZero(value)) {
        Require(text == "0", "zero is written 0");
    } else if (TakesOrdinaryForm(std::fabs(exact))) {
        CheckFixed(text, exact, decimals);
    } else {
        CheckScientific(text, exact);
    }
    return 0;
}
