// The text that the parser reads: folded once, read by 1-based positions, ended by a NUL.
#ifndef FORMIX_FORMULATEXT_H
#define FORMIX_FORMULATEXT_H

#include "formix.h"

#include <cstdint>

namespace formix {

// A position in a formula text; the first character is at 1.
using TextPosition = int16_t;

struct FormulaText {
    uint8_t length;
    // The folded characters and a NUL after them.
    uint8_t chars[256];
};

// The text with every character folded by FoldChar.
FormulaText FoldedText(const CountedString &text);

// The character at position, from 1 to one past the end, where the NUL is; the parser takes NUL
// as the end of the text, and so never reads past it. Inline, as the next function: the parser
// calls them for every character it reads.
inline uint8_t CharAt(const FormulaText &text, TextPosition position) {
    return text.chars[position - 1];
}

// Advances over space characters (code 32) only.
inline void SkipSpaces(const FormulaText &text, TextPosition &position) {
    while (CharAt(text, position) == ' ') {
        ++position;
    }
}

} // namespace formix

#endif
