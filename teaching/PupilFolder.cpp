#include "PupilFolder.h"

#include "PupilId.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

const std::string kScoreFileExtension(zolte::kScoreFileExtension);

} // namespace

bool IsFolder(const std::string &path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

std::optional<std::vector<std::string>> PupilIdsIn(const std::string &folder) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        return std::nullopt;
    }
    std::vector<std::string> ids;
    for (const auto &entry : entries) {
        const std::string name = entry.path().filename().string();
        // Whatever has the name, a link or a folder too: the commands say why it is no
        // pupil's file.
        if (name.size() > kScoreFileExtension.size() && name.ends_with(kScoreFileExtension)) {
            ids.push_back(name.substr(0, name.size() - kScoreFileExtension.size()));
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}
