#include "AnswerMatch.h"

#include <optional>

namespace zolte {
namespace {

bool IsDigit(const std::string &text, size_t index) {
    return index < text.size() && text[index] >= '0' && text[index] <= '9';
}

// A comma followed by a digit at index: the decimal part of a number goes on there.
bool IsDecimalComma(const std::string &text, size_t index) {
    return index < text.size() && text[index] == ',' && IsDigit(text, index + 1);
}

// The part [begin, end) of text neither begins nor ends inside one of its numbers: no digit just
// before or after it, no decimal part just after it, and, when it begins with a digit, no digit
// and comma just before it.
bool StandsAlone(const std::string &text, size_t begin, size_t end) {
    if (begin > 0 && IsDigit(text, begin - 1)) {
        return false;
    }
    if (begin > 1 && IsDigit(text, begin) && text[begin - 1] == ',' && IsDigit(text, begin - 2)) {
        return false;
    }
    return !IsDigit(text, end) && !IsDecimalComma(text, end);
}

// The end of the decimal number that starts at begin (digits, then a comma and digits, or a
// comma and digits alone), or begin when none starts there.
size_t NumberEnd(const std::string &text, size_t begin) {
    size_t end = begin;
    while (IsDigit(text, end)) {
        ++end;
    }
    if (IsDecimalComma(text, end)) {
        ++end;
        while (IsDigit(text, end)) {
            ++end;
        }
    }
    return end;
}

// A decimal number written without the zeros that do not change its value, so that two numbers
// of the same value read the same: "012,50" and "12,5" both give "12,5", ",5" gives "0,5".
std::string CanonicalNumber(const std::string &number) {
    const size_t comma = number.find(',');
    std::string whole = number.substr(0, comma);
    std::string fraction = comma == std::string::npos ? std::string() : number.substr(comma + 1);
    whole.erase(0, whole.find_first_not_of('0'));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    if (whole.empty()) {
        whole.push_back('0');
    }
    return fraction.empty() ? whole : whole + ',' + fraction;
}

// The answer as a canonical number, or nothing when it is not a decimal number as a whole.
std::optional<std::string> AnswerNumber(const std::string &answer) {
    if (answer.empty() || NumberEnd(answer, 0) != answer.size()) {
        return std::nullopt;
    }
    return CanonicalNumber(answer);
}

bool OccursAlone(const std::string &answer, const std::string &expected) {
    for (size_t at = expected.find(answer); at != std::string::npos;
         at = expected.find(answer, at + 1)) {
        if (StandsAlone(expected, at, at + answer.size())) {
            return true;
        }
    }
    return false;
}

bool HoldsNumberOfValue(const std::string &expected, const std::string &canonical) {
    for (size_t at = 0; at < expected.size();) {
        const size_t end = NumberEnd(expected, at);
        if (end == at) {
            ++at;
            continue;
        }
        if (StandsAlone(expected, at, end) &&
            CanonicalNumber(expected.substr(at, end - at)) == canonical) {
            return true;
        }
        at = end;
    }
    return false;
}

} // namespace

bool MatchesExpectedAnswer(const std::string &answer, const std::string &expected) {
    if (answer.empty()) {
        return false;
    }
    if (OccursAlone(answer, expected)) {
        return true;
    }
    const std::optional<std::string> number = AnswerNumber(answer);
    return number && HoldsNumberOfValue(expected, *number);
}

} // namespace zolte
