// The data folder of the installation, found as the player finds it: the installation folder
// that the settings file names, followed by "Exer6", else the folder of the program file.
#ifndef ZOLTE_TEACHING_INSTALLATIONDATAFOLDER_H
#define ZOLTE_TEACHING_INSTALLATIONDATAFOLDER_H

#include "SettingsLocation.h"

#include <optional>
#include <string>
#include <vector>

struct InstallationDataFolder {
    std::string path;         // ends with '/'
    std::string settingsFile; // the settings file that named it; empty for the program's folder
    // For the program's folder: the settings file found without a usable value, or none; and
    // the folders where it was looked for, in lookup order.
    std::string settingsFileWithoutValue;
    std::vector<std::string> searchedFolders;
    // When the settings file's value was refused for a control character: that file, and the
    // character's bytes; the folder is then the program's.
    std::string refusedIn;
    std::string refusedCharacter;
    // When the first settings file found cannot be read: that file (or what stands in its
    // place), and why, in French. The path is then the one the player would take, which the
    // tools must not use in silence.
    std::string unreadableSettingsFile;
    std::string unreadableReason;

    bool SettingsUnreadable() const { return !unreadableSettingsFile.empty(); }
};

// The refusal of an unreadable settings file, in French.
std::string UnreadableSettingsText(const InstallationDataFolder &folder);

// None when neither the settings nor the program's path give a folder (a refused value and an
// unreadable settings file aside).
std::optional<InstallationDataFolder>
FindInstallationDataFolder(const zolte::EnvironmentLookup &environment,
                           const std::string &programPath);

// How the folder was found, in French: the settings file's value, or the program's folder and
// why: no settings file in the folders searched, or none with a usable value.
std::string OriginText(const InstallationDataFolder &folder);

#endif
