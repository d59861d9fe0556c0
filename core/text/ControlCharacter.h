// Control characters, which a name or a key read from a file must not carry to a terminal, a
// table or a CSV line: they can move the cursor, clear the screen or start a new line.
#ifndef ZOLTE_CONTROLCHARACTER_H
#define ZOLTE_CONTROLCHARACTER_H

namespace zolte {

// C0 (U+0000 to U+001F), DEL (U+007F) and C1 (U+0080 to U+009F).
constexpr bool IsControlCodePoint(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F);
}

} // namespace zolte

#endif
