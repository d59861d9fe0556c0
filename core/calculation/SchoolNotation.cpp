/*
 * Rewrites a calculation in two separate passes that share the small position tests at the top.
 * InSheetNotation may shorten the text, since it drops the blanks inside grouped numbers, while
 * InLibraryNotation swaps characters one for one and keeps the length. WritesDecimalComma looks at
 * the whole text and gives a value suited to the decimalComma parameter.
 */
#include "SchoolNotation.h"

namespace zolte {
namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

constexpr std::size_t kThousandsGroup = 3;

bool IsDigitAt(std::u32string_view text, std::size_t at) {
    return at < text.size() && IsDigit(text[at]);
}

// A number's digits begin at `at`: a digit that follows no digit, point or comma.
bool BeginsNumber(std::u32string_view text, std::size_t at) {
    // In "1,5 200" the 5 follows a comma and begins no number, so the decimals do not absorb the
    // 200 after them.
    return IsDigitAt(text, at) &&
           !(at > 0 && (IsDigit(text[at - 1]) || text[at - 1] == U'.' || text[at - 1] == U','));
}

// A blank and exactly three digits at `at`.
bool IsThousandsGroup(std::u32string_view text, std::size_t at) {
    // A fourth digit refuses the group: "12 5000" keeps its blank.
    return at < text.size() && text[at] == U' ' && IsDigitAt(text, at + 1) &&
           IsDigitAt(text, at + 2) && IsDigitAt(text, at + 3) &&
           !IsDigitAt(text, at + 1 + kThousandsGroup);
}

// The position of the first character other than a blank from `at` on.
std::size_t SkipBlanksForward(std::u32string_view text, std::size_t at) {
    while (at < text.size() && text[at] == U' ') {
        ++at;
    }
    return at;
}

bool DigitBeforeBlanks(std::u32string_view text, std::size_t at) {
    while (at > 0 && text[at - 1] == U' ') {
        --at;
    }
    return at > 0 && IsDigit(text[at - 1]);
}

bool IsTimesBetweenNumbers(std::u32string_view text, std::size_t at) {
    // Reads text[at] without a bounds check, so `at` must lie inside the text; the tests on both
    // sides cope with its ends.
    return (text[at] == U'x' || text[at] == U'X') && DigitBeforeBlanks(text, at) &&
           IsDigitAt(text, SkipBlanksForward(text, at + 1));
}

bool IsCommaBetweenDigits(std::u32string_view text, std::size_t at) {
    return text[at] == U',' && at > 0 && at + 1 < text.size() && IsDigit(text[at - 1]) &&
           IsDigit(text[at + 1]);
}

} // namespace

bool WritesDecimalComma(std::u32string_view text) {
    if (text.find(U'.') != std::u32string_view::npos) {
        return false;
    }
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (IsCommaBetweenDigits(text, at)) {
            return true;
        }
    }
    return false;
}

std::u32string InLibraryNotation(std::u32string_view text, bool decimalComma) {
    std::u32string library(text);
    // Replacements keep every position, so `at` means the same place in both strings, and the
    // comma test can read the unchanged text.
    for (std::size_t at = 0; at < library.size(); ++at) {
        const char32_t c = library[at];
        if (c == U':' || c == U'÷') {
            library[at] = U'/';
        } else if (c == U'–' || c == U'−') {
            library[at] = U'-';
        } else if (c == U'×') {
            library[at] = U'*';
        } else if (decimalComma && IsCommaBetweenDigits(text, at)) {
            library[at] = U'.';
        }
    }
    return library;
}

std::u32string InSheetNotation(std::u32string_view text) {
    std::u32string sheet;
    sheet.reserve(text.size());
    // Both branches advance `at`: a number has at least one digit, and the other branch moves by
    // one.
    for (std::size_t at = 0; at < text.size();) {
        if (BeginsNumber(text, at)) {
            const std::size_t begin = at;
            while (IsDigitAt(text, at)) {
                ++at;
            }
            sheet.append(text.substr(begin, at - begin));
            // Only a first run of one to three digits opens groups: "12 500" gives "12500", but
            // "1234 500" keeps its blank.
            const bool mayHaveGroups = at - begin <= kThousandsGroup;
            while (mayHaveGroups && IsThousandsGroup(text, at)) {
                sheet.append(text.substr(at + 1, kThousandsGroup));
                at += 1 + kThousandsGroup;
            }
        } else {
            sheet.push_back(IsTimesBetweenNumbers(text, at) ? U'*' : text[at]);
            ++at;
        }
    }
    return sheet;
}

} // namespace zolte
