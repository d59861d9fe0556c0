// The Windows-1252 character set, in which the player keeps every text.
#ifndef ZOLTE_WINDOWS1252_H
#define ZOLTE_WINDOWS1252_H

#include <cstdint>

namespace zolte {

// The Unicode code point of a Windows-1252 byte. The five bytes that the set leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control code points of the same number.
char32_t Windows1252ToUnicode(uint8_t byte);

// The Windows-1252 byte of a code point, or false when the set cannot show it.
bool UnicodeToWindows1252(char32_t codePoint, uint8_t &byte);

} // namespace zolte

#endif
