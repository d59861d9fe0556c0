/*
 * Copies a text one code point at a time, putting an escape in place of each control character.
 */
#include "EscapedText.h"

#include "ControlCharacter.h"

std::u32string EscapeControlCharacters(std::u32string_view text) {
    constexpr char kHexDigits[] = "0123456789abcdef";
    std::u32string escaped;
    escaped.reserve(text.size());
    for (const char32_t c : text) {
        if (!zolte::IsControlCodePoint(c)) {
            escaped.push_back(c);
            continue;
        }
        escaped += U"\\x";
        // Control characters go no higher than 0x9F, so c >> 4 stays within the sixteen digits:
        // 0x1B gives 1, then b.
        escaped.push_back(static_cast<char32_t>(kHexDigits[c >> 4]));
        escaped.push_back(static_cast<char32_t>(kHexDigits[c & 0xF]));
    }
    return escaped;
}
