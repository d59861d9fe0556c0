// The folding of letters that makes names independent of case and of some accents.
#ifndef FORMIX_FOLD_H
#define FORMIX_FOLD_H

#include <cstdint>

namespace formix {

// A Windows-1252 character folded: a-z to A-Z, and the small accented letters à ç è é ê ë î ï ô
// ö ù û ü to their plain capitals. Every other byte is unchanged.
uint8_t FoldChar(uint8_t c);

} // namespace formix

#endif
