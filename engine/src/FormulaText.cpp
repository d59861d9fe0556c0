/*
 * Copies a formula's text with each character folded, so that later scanning tests capitals only.
 */
#include "FormulaText.h"

#include "Fold.h"

namespace formix {

FormulaText FoldedText(const CountedString &text) {
    FormulaText folded{};
    folded.length = text.length;
    for (int i = 0; i < text.length; ++i) {
        folded.chars[i] = FoldChar(static_cast<uint8_t>(text.text[i]));
    }
    return folded;
}

} // namespace formix
