/*
 * Derives the score folder and the roles of the command-line parameters from strings alone,
 * leaving the test for a pupil's file to a function the caller supplies.
 */
#include "Startup.h"

namespace zolte {

std::string DataFolderFor(const std::string &installationFolder, const std::string &programPath) {
    std::string folder;
    if (!installationFolder.empty()) {
        folder = installationFolder + "/Exer6";
    } else {
        const size_t slash = programPath.rfind('/');
        // The slash is kept: "/opt/x/prog" gives "/opt/x/", and a bare "prog" gives an empty
        // folder.
        folder = slash == std::string::npos ? std::string() : programPath.substr(0, slash + 1);
    }
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

StartupChoice ChooseStartup(const std::vector<std::string> &parameters,
                            const std::function<bool(const std::string &)> &pupilFileExists) {
    StartupChoice choice;
    for (const std::string &parameter : parameters) {
        if (pupilFileExists(parameter)) {
            choice.pupilId = parameter.substr(0, kPupilIdLength);
            break;
        }
    }
    // This needs the pupil search above to be finished. With two or more parameters, the first can
    // be both pupil and problem file.
    const bool firstIsProblemFile =
        parameters.size() >= 2 || (parameters.size() == 1 && choice.pupilId.empty());
    choice.problemFileName = firstIsProblemFile ? parameters.front() : kDefaultProblemFile;
    choice.problemFileNamed = firstIsProblemFile;
    return choice;
}

} // namespace zolte
