/*
 * Works out from the program's own path where the installed problem files lie, and lists that
 * folder after the data folder.
 */
#include "ProblemFileFolders.h"

#include <filesystem>
#include <system_error>

namespace zolte::teaching {

std::string InstalledProblemFileFolder(const std::string &programPath) {
    const size_t slash = programPath.rfind('/');
    if (slash == std::string::npos) {
        return {};
    }
    // "/opt/zolte/bin/zolte" gives "/opt/zolte/bin/../share/zolte/", which normalises to
    // "/opt/zolte/share/zolte/". Nothing is looked up on disk here.
    const std::filesystem::path folder =
        (std::filesystem::path(programPath.substr(0, slash + 1)) / "../share/zolte/")
            .lexically_normal();
    return folder.string();
}

std::vector<std::string> ProblemFileFolders(const std::string &dataFolder,
                                            const std::string &programPath) {
    std::vector<std::string> folders;
    if (!dataFolder.empty()) {
        folders.push_back(dataFolder);
    }
    const std::string installed = InstalledProblemFileFolder(programPath);
    std::error_code error;
    // Compares the folders themselves, so two spellings of one folder count as the same. With the
    // error argument a failed lookup gives false instead of throwing.
    if (!installed.empty() && std::filesystem::is_directory(installed, error) &&
        !std::filesystem::equivalent(installed, dataFolder, error)) {
        folders.push_back(installed);
    }
    return folders;
}

} // namespace zolte::teaching
