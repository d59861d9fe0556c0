/*
 * Writes a library real as school text: it bounds the magnitude, has the library format the value,
 * then splits that text at its point and rebuilds it with grouped digits and a comma. It takes no
 * lock itself, so callers hold FormixLock() around it.
 */
#include "DrawnNumberText.h"

#include <cmath>

namespace zolte {
namespace {

constexpr long double kLargestWritten = 1e11L;
constexpr long double kSmallestWritten = 1e-11L;
constexpr size_t kGroupedFrom = 5;
constexpr size_t kGroupSize = 3;

// Digits of an integer part, in groups of three from the right when there are five or more.
std::string Grouped(const std::string &digits) {
    if (digits.size() < kGroupedFrom) {
        return digits;
    }
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A space goes in where the digits left are a multiple of three: in "12500", i = 2 leaves
        // 3, which gives "12 500".
        if (i != 0 && (digits.size() - i) % kGroupSize == 0) {
            grouped += ' ';
        }
        grouped += digits[i];
    }
    return grouped;
}

} // namespace

std::optional<std::string> DrawnNumberText(Real6 value, std::optional<int> decimals) {
    const long double magnitude = std::fabs(FormixToLongDouble(value));
    if (magnitude >= kLargestWritten) {
        return std::nullopt;
    }
    if (magnitude < kSmallestWritten) {
        value = Real6{};
    }
    const int count = decimals.value_or(kFieldDecimals);
    const CountedString formatted = FORMATEREAL(value, static_cast<uint8_t>(count));
    std::string text(formatted.text, formatted.length);
    const bool negative = !text.empty() && text.front() == '-';
    // The sign must go before grouping, which counts characters: "-1500" has five and would become
    // "-1 500".
    if (negative) {
        text.erase(0, 1);
    }
    const size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    if (decimals) {
        // For two decimals "5" is padded to "50"; a count of 0 empties the fraction, so no comma
        // is written.
        fraction.resize(static_cast<size_t>(*decimals), '0');
    }
    // A value that rounds to zero is written without its sign: "-0" is no school number.
    const bool zero = whole.find_first_not_of('0') == std::string::npos &&
                      fraction.find_first_not_of('0') == std::string::npos;
    std::string written;
    if (negative && !zero) {
        written.push_back('-');
    }
    written.append(Grouped(whole));
    if (!fraction.empty()) {
        written.push_back(',');
        written.append(fraction);
    }
    return written;
}

} // namespace zolte
