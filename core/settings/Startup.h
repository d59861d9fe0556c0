// The start-up choices of the player: where the score files live, which pupil plays and which
// problem file is loaded, from the settings value and the command line.
#ifndef ZOLTE_STARTUP_H
#define ZOLTE_STARTUP_H

#include "PupilId.h"

#include <functional>
#include <string>
#include <vector>

namespace zolte {

// The settings file shared with the installation's other programs, and the one value read.
inline constexpr const char *kSettingsFileName = "selmanto.ini";
inline constexpr const char *kSettingsSection = "Installation";
inline constexpr const char *kSettingsKey = "Dossier";

inline constexpr const char *kDefaultProblemFile = "exocalc.dat";

// The folder of the score files, always ending with '/': the installation folder followed by
// "/Exer6/" when one is set (used unchanged, so a trailing '/' doubles), else the folder of
// the program file. Empty only when both are empty.
std::string DataFolderFor(const std::string &installationFolder, const std::string &programPath);

struct StartupChoice {
    std::string pupilId;           // empty when no parameter names a pupil
    std::string problemFileName;   // handed to the loader unchanged
    bool problemFileNamed = false; // a parameter named the file; else it is the default one
};

// The roles of the command-line parameters: the pupil is the first parameter whose score file
// exists, cut to its first 8 bytes as the score files cut it; the problem file is the first
// parameter when there are two or more, or when the only one names no pupil, else the default file.
StartupChoice ChooseStartup(const std::vector<std::string> &parameters,
                            const std::function<bool(const std::string &)> &pupilFileExists);

} // namespace zolte

#endif
