#include "AnswerMatch.h"

#include "FoldedText.h"

#include <algorithm>
#include <cstdint>

namespace zolte {
namespace {

constexpr size_t kThousandsGroup = 3;

uint8_t ByteAt(const std::string &text, size_t index) {
    return index < text.size() ? static_cast<uint8_t>(text[index]) : 0;
}

bool IsDigit(const std::string &text, size_t index) {
    const uint8_t c = ByteAt(text, index);
    return c >= '0' && c <= '9';
}

// The blank of a thousands group: a space or a no-break space.
bool IsGroupBlank(const std::string &text, size_t index) {
    const uint8_t c = ByteAt(text, index);
    return c == ' ' || c == 0xA0;
}

bool IsDecimalSeparator(const std::string &text, size_t index) {
    const uint8_t c = ByteAt(text, index);
    return (c == ',' || c == '.') && IsDigit(text, index + 1);
}

// '-', '+' and the en dash.
bool IsSign(uint8_t c) {
    return c == '-' || c == '+' || c == 0x96;
}

bool IsUnitSign(uint8_t c) {
    return c == 0x80 || c == '%' || c == 0x89 || c == 0xB0 || c == 0xA3 || c == '$' || c == 0xA2 ||
           c == 0xA5;
}

// A number's value written without the zeros that do not change it: "-012,50" gives "-12,5",
// ",5" gives "0,5", "-0" gives "0".
std::string CanonicalNumber(bool negative, std::string whole, std::string fraction) {
    whole.erase(0, whole.find_first_not_of('0'));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    if (whole.empty()) {
        whole.push_back('0');
    }
    const bool zero = whole == "0" && fraction.empty();
    return (negative && !zero ? "-" : "") + whole + (fraction.empty() ? "" : "," + fraction);
}

// The digits from at on, with the thousands groups that follow a first run of one to three
// digits; at moves past them.
std::string WholeDigits(const std::string &text, size_t &at) {
    std::string digits;
    while (IsDigit(text, at)) {
        digits.push_back(text[at++]);
    }
    if (digits.size() > kThousandsGroup) {
        return digits;
    }
    for (;;) {
        size_t next = at + 1;
        while (next < at + 1 + kThousandsGroup && IsDigit(text, next)) {
            ++next;
        }
        if (!IsGroupBlank(text, at) || next != at + 1 + kThousandsGroup || IsDigit(text, next)) {
            return digits;
        }
        digits.append(text, at + 1, kThousandsGroup);
        at = next;
    }
}

// A number starts at a digit, or at a decimal separator that follows no digit.
bool StartsNumber(const std::string &text, size_t at) {
    return IsDigit(text, at) ||
           (IsDecimalSeparator(text, at) && !(at > 0 && IsDigit(text, at - 1)));
}

// The number that starts at `at` (StartsNumber), canonical; at moves past it.
std::string ReadNumber(const std::string &text, size_t &at, bool negative) {
    const std::string whole = WholeDigits(text, at);
    std::string fraction;
    if (IsDecimalSeparator(text, at)) {
        ++at;
        while (IsDigit(text, at)) {
            fraction.push_back(text[at++]);
        }
    }
    return CanonicalNumber(negative, whole, fraction);
}

// A sign counts when it stands directly before a number and after no letter or digit: the "-"
// of "5-3" is no sign of the 3.
bool IsSignOfNumber(const std::string &text, size_t at) {
    if (!IsSign(ByteAt(text, at)) || !StartsNumber(text, at + 1)) {
        return false;
    }
    return at == 0 || (!IsDigit(text, at - 1) && FoldedLetter(ByteAt(text, at - 1)).empty());
}

// The text without its trailing blanks, then without one trailing comma and the blanks before it.
std::string WithoutTrailingBlanksAndComma(const std::string &text) {
    std::string trimmed = text.substr(0, text.find_last_not_of(' ') + 1);
    if (!trimmed.empty() && trimmed.back() == ',') {
        trimmed.pop_back();
        trimmed.erase(trimmed.find_last_not_of(' ') + 1);
    }
    return trimmed;
}

bool WordsAreAllowed(const AnswerParts &answer, const AnswerParts &expected) {
    for (size_t i = 0; i < answer.words.size(); ++i) {
        const bool expectedWord = std::find(expected.words.begin(), expected.words.end(),
                                            answer.words[i]) != expected.words.end();
        const bool freeWord = expected.words.empty() && answer.wordAfterNumber[i];
        if (!expectedWord && !freeWord) {
            return false;
        }
    }
    return true;
}

} // namespace

AnswerParts ReadAnswerParts(const std::string &text) {
    AnswerParts parts;
    size_t at = 0;
    while (at < text.size()) {
        const uint8_t c = ByteAt(text, at);
        if (IsSignOfNumber(text, at)) {
            ++at;
            parts.numbers.push_back(ReadNumber(text, at, c != '+'));
        } else if (StartsNumber(text, at)) {
            parts.numbers.push_back(ReadNumber(text, at, false));
        } else if (IsUnitSign(c)) {
            parts.words.emplace_back(1, static_cast<char>(c));
            parts.wordAfterNumber.push_back(!parts.numbers.empty());
            ++at;
        } else if (!FoldedLetter(c).empty()) {
            std::string word;
            for (std::string letter; !(letter = FoldedLetter(ByteAt(text, at))).empty(); ++at) {
                word += letter;
            }
            parts.words.push_back(word);
            parts.wordAfterNumber.push_back(!parts.numbers.empty());
        } else {
            ++at;
        }
    }
    return parts;
}

bool MatchesExpectedAnswer(const std::string &answer, const std::string &expected) {
    const std::string typed = WithoutTrailingBlanksAndComma(answer);
    if (typed.empty()) {
        return false;
    }
    const AnswerParts expectedParts = ReadAnswerParts(expected);
    if (expectedParts.numbers.empty()) {
        return expected.find(typed) != std::string::npos;
    }
    const AnswerParts typedParts = ReadAnswerParts(typed);
    return typedParts.numbers == expectedParts.numbers &&
           WordsAreAllowed(typedParts, expectedParts);
}

} // namespace zolte
