/*
 * Reads the path of the running executable from Linux, strips its folder and keeps the short name
 * for the life of the process, empty when the path cannot be read.
 */
#include "ProgramName.h"

#include "ScoreFileLayout.h"

#include <array>
#include <climits>
#include <unistd.h>

namespace zolte {

std::string FileNameWithoutFolder(const std::string &path) {
    const size_t separator = path.find_last_of("/\\:");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

const std::string &RunningProgramName() {
    static const std::string name = [] {
        std::array<char, PATH_MAX> path;
        const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
        if (length <= 0) {
            return std::string();
        }
        std::string file = FileNameWithoutFolder(std::string(path.data(), length));
        // A program file replaced while it runs is reported with this mark after its name.
        const std::string deleted = " (deleted)";
        // The mark goes before the cut to kKeyWidth: cut first at 8 bytes, "quiz (deleted)" would
        // leave "quiz (de".
        if (file.size() > deleted.size() && file.ends_with(deleted)) {
            file.resize(file.size() - deleted.size());
        }
        return file.substr(0, kKeyWidth);
    }();
    return name;
}

} // namespace zolte
