// The folding of letters that makes names independent of case and of some accents.
#ifndef FORMIX_FOLD_H
#define FORMIX_FOLD_H

#include <array>
#include <cstdint>

namespace formix {

// Every byte folded, indexed by the byte: the parser folds every character of a formula.
extern const std::array<uint8_t, 256> kFoldedChars;

// A Windows-1252 character folded: a-z to A-Z, and the small accented letters à ç è é ê ë î ï ô
// ö ù û ü to their plain capitals. Every other byte is unchanged.
inline uint8_t FoldChar(uint8_t c) {
    return kFoldedChars[c];
}

} // namespace formix

#endif
