// The pupils whom the player offers at the computer: the score files of the data folder that
// it could identify and record, each with the names it would show, in the order of those names.
#ifndef ZOLTE_CLASSLIST_H
#define ZOLTE_CLASSLIST_H

#include "ScoreFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace zolte {

struct ClassPupil {
    std::string id;   // as a parameter would give it, the score file's name before ".sco"
    std::string name; // Name1, a blank and Name2, Windows-1252, as the window shows them
};

// The pupils of the files "<id>.sco" directly in the data folder whose identifier a parameter
// could give (CheckPupilId) and whose header reads whole; a damaged file, a link or an
// unreadable file is left out. Sorted by name, case and accents aside, then by identifier.
std::vector<ClassPupil> OfferedPupils(const ScoreFiles &scoreFiles);

// Whether a pupil's name holds the typed text (Windows-1252), case and accents aside. An empty
// text matches every name.
bool NameMatches(const ClassPupil &pupil, std::string_view typed);

} // namespace zolte

#endif
