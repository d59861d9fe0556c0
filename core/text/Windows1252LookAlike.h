// The Windows-1252 byte that shows a code point, or shows most like it.
#ifndef ZOLTE_WINDOWS1252LOOKALIKE_H
#define ZOLTE_WINDOWS1252LOOKALIKE_H

#include <cstdint>

namespace zolte {

// The code point's own Windows-1252 byte; for one that the set cannot show, the byte that looks
// most like it (box-drawing lines become '-', '=' or '|', their corners and crossings '+',
// dotless i 'i', the typographic dashes and minus '-', the special spaces a blank), else '?'.
uint8_t Windows1252OrLookAlike(char32_t codePoint);

} // namespace zolte

#endif
