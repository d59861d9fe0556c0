/*
 * Builds the parser's text from a counted string, folding each byte once.
 */
#include "compiler/FormulaText.h"

#include "compiler/Fold.h"

namespace formix {

FormulaText FoldedText(const CountedString &text) {
    FormulaText folded;
    folded.length = text.length;
    for (int i = 0; i < text.length; ++i) {
        folded.chars[i] = FoldChar(static_cast<uint8_t>(text.text[i]));
    }
    // A length of 255 puts it at chars[255], the last element.
    folded.chars[text.length] = 0;
    return folded;
}

} // namespace formix
