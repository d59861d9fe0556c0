// What the installation's settings file says of the classroom, in its section [ZOLTE]: whether
// the player offers the class's names at start, and the school's name for printed pages.
#ifndef ZOLTE_CLASSROOMSETTINGS_H
#define ZOLTE_CLASSROOMSETTINGS_H

#include <string>

namespace zolte {

inline constexpr const char *kClassroomSection = "ZOLTE";
inline constexpr const char *kPupilChoiceKey = "ChoixEleve";
inline constexpr const char *kSchoolNameKey = "Ecole";

// Whether the player offers the names of the class when no parameter names a pupil: on unless
// ChoixEleve is 0. settingsFile is the selmanto.ini found; empty when there is none.
bool PupilChoiceOn(const std::string &settingsFile);

// The school's name as the settings file gives it (UTF-8 or Windows-1252 bytes as written, a
// control character making it empty); empty when there is none.
std::string SchoolName(const std::string &settingsFile);

} // namespace zolte

#endif
