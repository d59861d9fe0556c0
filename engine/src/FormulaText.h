// The text that the parser reads: folded once, read by 1-based positions.
#ifndef FORMIX_FORMULATEXT_H
#define FORMIX_FORMULATEXT_H

#include "formix.h"

#include <cstdint>

namespace formix {

// A position in a formula text; the first character is at 1.
using TextPosition = int16_t;

struct FormulaText {
    uint8_t length;
    uint8_t chars[255];
};

// The text with every character folded by FoldChar.
FormulaText FoldedText(const CountedString &text);

// The character at position, or NUL past the end; the parser takes NUL as the end of the text.
uint8_t CharAt(const FormulaText &text, TextPosition position);

// Advances over space characters (code 32) only.
void SkipSpaces(const FormulaText &text, TextPosition &position);

} // namespace formix

#endif
