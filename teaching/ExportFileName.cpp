/*
 * Builds the path first offered for the exported results from the data folder, the documents
 * folder and the day. It only looks at the folders and creates nothing.
 */
#include "ExportFileName.h"

#include <sys/stat.h>
#include <unistd.h>

namespace zolte::teaching {
namespace {

bool IsWritableFolder(const std::string &path) {
    struct stat status {};
    return !path.empty() && stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           access(path.c_str(), W_OK | X_OK) == 0;
}

// The folder that holds the given one, with its final '/'.
std::string ParentFolder(std::string folder) {
    // Final slashes go first, else the folder would be its own parent: "/srv/data/" gives "/srv/",
    // "data/" gives "./", and "/" stays "/".
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    const size_t slash = folder.rfind('/');
    if (slash == std::string::npos) {
        return "./";
    }
    return folder.substr(0, slash + 1);
}

std::string WithFinalSlash(std::string folder) {
    // An empty folder stays empty, so that it fails the check for writing instead of becoming "/".
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

} // namespace

std::string ExportFileName(const std::string &day) {
    return "resultats-" + day + ".csv";
}

std::string SuggestedExportPath(const std::string &dataFolder, const std::string &documentsFolder,
                                const std::string &day) {
    const std::string parent = ParentFolder(dataFolder);
    const std::string documents = WithFinalSlash(documentsFolder);
    const std::string folder =
        IsWritableFolder(parent) || !IsWritableFolder(documents) ? parent : documents;
    return folder + ExportFileName(day);
}

} // namespace zolte::teaching
