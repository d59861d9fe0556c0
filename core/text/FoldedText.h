// A Windows-1252 text as it compares when neither case nor accents count: the way a pupil who
// types "elodie" finds "Élodie", and a teacher's "Prénom" heading matches "prenom".
#ifndef ZOLTE_FOLDEDTEXT_H
#define ZOLTE_FOLDEDTEXT_H

#include <cstdint>
#include <string>
#include <string_view>

namespace zolte {

// The small letter or letters without accent of a letter ("É" gives "e", "œ" gives "oe"); the
// signs that stand inside a unit's word (µ, ², ³) are kept as they are; empty for any other byte.
std::string_view FoldedLetter(uint8_t c);

// Small letters without accents, each ligature spelt out ("œ" gives "oe", "ß" gives "ss");
// any byte that is no letter is kept.
std::string FoldedText(std::string_view windows1252);

} // namespace zolte

#endif
