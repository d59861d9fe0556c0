#include "SchoolNotation.h"

namespace zolte {
namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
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
    for (std::size_t at = 0; at < library.size(); ++at) {
        const char32_t c = library[at];
        if (c == U':' || c == U'÷') {
            library[at] = U'/';
        } else if (c == U'×') {
            library[at] = U'*';
        } else if (decimalComma && IsCommaBetweenDigits(text, at)) {
            library[at] = U'.';
        }
    }
    return library;
}

} // namespace zolte
