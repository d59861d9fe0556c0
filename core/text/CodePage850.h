// Code page 850, the DOS character set in which problem files were written, turned into the
// Windows-1252 set in which the player keeps its texts.
#ifndef ZOLTE_CODEPAGE850_H
#define ZOLTE_CODEPAGE850_H

#include <cstdint>
#include <string>
#include <string_view>

namespace zolte {

// The character of a code page 850 byte.
char32_t CodePage850ToUnicode(uint8_t byte);

// The Windows-1252 byte of a code page 850 byte. Bytes below 0x80 stay as they are; a character
// that Windows-1252 lacks becomes its look-alike (Windows1252OrLookAlike) or '?'.
uint8_t CodePage850ToWindows1252(uint8_t byte);

// The same, byte for byte over a whole text.
std::string CodePage850TextToWindows1252(std::string_view text);

} // namespace zolte

#endif
