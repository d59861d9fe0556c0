/*
 * Converts between UTF-32 text and the counted byte strings of the formula library, one byte per
 * character in both directions.
 */
#include "LibraryText.h"

#include "Windows1252.h"

#include <algorithm>

namespace zolte {

CountedString ToLibraryText(const std::u32string &text) {
    CountedString result{};
    const std::size_t length = std::min(text.size(), kLibraryTextLength);
    for (std::size_t i = 0; i < length; ++i) {
        uint8_t byte = 0;
        if (!UnicodeToWindows1252(text[i], byte)) {
            byte = '?';
        }
        result.text[i] = static_cast<char>(byte);
    }
    // The cut above keeps length at 255 or less, so the one-byte count holds it.
    result.length = static_cast<uint8_t>(length);
    return result;
}

std::u32string FromLibraryText(const CountedString &text) {
    std::u32string result;
    for (uint8_t i = 0; i < text.length; ++i) {
        result += Windows1252ToUnicode(static_cast<uint8_t>(text.text[i]));
    }
    return result;
}

} // namespace zolte
