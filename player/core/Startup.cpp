/*
 * Works out where the data lies and what the command line asks for.
 */
#include "Startup.h"

namespace zolte {

std::string DataFolderFor(const std::string &installationFolder, const std::string &programPath) {
    std::string folder;
    if (!installationFolder.empty()) {
        folder = installationFolder + "/Exer6";
    } else {
        const size_t slash = programPath.rfind('/');
        // A program path without a slash gives an empty folder, which leaves file names relative
        // to the current directory.
        folder = slash == std::string::npos ? std::string() : programPath.substr(0, slash + 1);
    }
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

std::string FirstCharacters(const std::string &text, size_t count) {
    size_t end = 0;
    for (size_t characters = 0; end < text.size() && characters < count; ++characters) {
        ++end;
        // Takes in the UTF-8 continuation bytes (10xxxxxx), so a character is never split: one
        // character of "éa" is two bytes.
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            ++end;
        }
    }
    return text.substr(0, end);
}

StartupChoice ChooseStartup(const std::vector<std::string> &parameters,
                            const std::function<bool(const std::string &)> &pupilFileExists) {
    StartupChoice choice;
    for (const std::string &parameter : parameters) {
        if (pupilFileExists(parameter)) {
            choice.pupilId = FirstCharacters(parameter, kPupilIdLength);
            break;
        }
    }
    // With two or more parameters the first is the problem file, even if it also matched a pupil.
    // A single parameter that names a pupil leaves the default problem file.
    const bool firstIsProblemFile =
        parameters.size() >= 2 || (parameters.size() == 1 && choice.pupilId.empty());
    choice.problemFileName = firstIsProblemFile ? parameters.front() : kDefaultProblemFile;
    return choice;
}

} // namespace zolte
