// Texts in UTF-16 with their byte order mark, as editors and spreadsheets save "Unicode text".
#ifndef ZOLTE_TESTS_UTF16BYTES_H
#define ZOLTE_TESTS_UTF16BYTES_H

#include <string>

namespace zolte::test {

// The bytes of a text of the Basic Multilingual Plane given in UTF-16 code units, mark first.
inline std::string Utf16(const std::u16string &text, bool littleEndian) {
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += littleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

} // namespace zolte::test

#endif
