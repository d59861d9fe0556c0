/*
 * Lists the candidate paths of the default problem file in order, then picks the first that exists
 * as a regular file. Only the second step touches the disk.
 */
#include "DefaultProblemFile.h"

#include "Startup.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace zolte {
namespace {

void AddPlace(std::vector<std::string> &places, const std::string &place) {
    // Paths are compared as text, so two spellings of one folder both stay.
    if (std::find(places.begin(), places.end(), place) == places.end()) {
        places.push_back(place);
    }
}

} // namespace

std::vector<std::string> DefaultProblemFilePlaces(const std::string &dataFolder,
                                                  const std::string &programPath) {
    std::vector<std::string> places{kDefaultProblemFile};
    if (!dataFolder.empty()) {
        // The name is joined directly, so dataFolder must end with its separator.
        AddPlace(places, dataFolder + kDefaultProblemFile);
    }
    const size_t slash = programPath.rfind('/');
    if (slash != std::string::npos) {
        const std::filesystem::path programFolder = programPath.substr(0, slash + 1);
        AddPlace(places, (programFolder / kDefaultProblemFile).string());
        // For a program in /usr/bin/, normalising turns "/usr/bin/../share/zolte" into
        // "/usr/share/zolte".
        AddPlace(
            places,
            (programFolder / "../share/zolte" / kDefaultProblemFile).lexically_normal().string());
    }
    return places;
}

std::string LocateDefaultProblemFile(const std::vector<std::string> &places) {
    for (const std::string &place : places) {
        std::error_code error;
        // With the error code, a place that cannot be examined is passed over instead of throwing.
        if (std::filesystem::is_regular_file(place, error)) {
            return place;
        }
    }
    return {};
}

} // namespace zolte
