// The one value that the programs read from the installation's shared settings file: the
// installation folder, key "Dossier" of section "Installation" of selmanto.ini, found in the
// configuration folders. The player and the teacher's tools take it from here alone.
#ifndef ZOLTE_INSTALLATIONSETTING_H
#define ZOLTE_INSTALLATIONSETTING_H

#include "SettingsLocation.h"

#include <string>

namespace zolte {

struct InstallationSetting {
    std::string settingsFile; // the selmanto.ini found; empty when there is none
    std::string folder;       // the value; empty when missing or refused
    // A value that holds a control character (a NUL among them, which would cut the path short
    // and name another folder) is refused and counts as missing; these are its first such
    // character's bytes. Empty when nothing was refused.
    std::string refusedCharacter;

    bool Refused() const { return !refusedCharacter.empty(); }
};

InstallationSetting ReadInstallationSetting(const EnvironmentLookup &environment);

} // namespace zolte

#endif
