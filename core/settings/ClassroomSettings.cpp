/*
 * Reads two classroom settings, with defaults when there is no settings file.
 */
#include "ClassroomSettings.h"

#include "SettingsFile.h"

#include <algorithm>

namespace zolte {

bool PupilChoiceOn(const std::string &settingsFile) {
    // Only the exact text "0" turns the choice off; "00" leaves it on.
    return settingsFile.empty() ||
           ReadProfileString(settingsFile, kClassroomSection, kPupilChoiceKey, "1") != "0";
}

std::string SchoolName(const std::string &settingsFile) {
    if (settingsFile.empty()) {
        return {};
    }
    std::string name = ReadProfileString(settingsFile, kClassroomSection, kSchoolNameKey, {});
    const bool control = std::any_of(name.begin(), name.end(), [](char c) {
        // Without the cast, where char is signed, an accented byte such as 0xE9 would be negative
        // and pass for a control character.
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
    return control ? std::string() : name;
}

} // namespace zolte
