// The filter of the teacher's tables: "elodie" finds "Élodie", "LEGER" finds "Léger". Texts are
// compared without case and without accents, as a teacher types a name in a hurry.
#ifndef ZOLTE_TEACHING_SEARCHTEXT_H
#define ZOLTE_TEACHING_SEARCHTEXT_H

#include <string>
#include <string_view>

namespace zolte::teaching {

// The UTF-8 text in lower case, its accented Latin letters without their accents ("œ" as "oe");
// other characters kept as they are.
std::string SearchFolded(std::string_view utf8);

// Whether the text holds the filter, case and accents aside; an empty filter matches all.
bool MatchesFilter(std::string_view text, std::string_view filter);

} // namespace zolte::teaching

#endif
