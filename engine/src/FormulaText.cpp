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

uint8_t CharAt(const FormulaText &text, TextPosition position) {
    if (position < 1 || position > text.length) {
        return 0;
    }
    return text.chars[position - 1];
}

void SkipSpaces(const FormulaText &text, TextPosition &position) {
    while (CharAt(text, position) == ' ') {
        ++position;
    }
}

} // namespace formix
