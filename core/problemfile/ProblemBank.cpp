/*
 * Finds the bank on disk and lists it from the top down: the candidates of ProblemBankPlaces go to
 * LocateProblemBank, the folder found to ProblemBankLevels, and a level folder to
 * ProblemBankFiles. Both listings filter through Entries, then sort, because a directory is read
 * in no set order. File system errors come back as codes, so a missing or unreadable folder gives
 * an empty result instead of an exception.
 */
#include "ProblemBank.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace zolte {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 6> kSchoolLevels = {"CP", "CE1", "CE2", "CM1", "CM2", "6e"};

// The rank of a level folder's name: its place among the school levels, after them when it is
// none of them.
size_t LevelRank(const std::string &name) {
    // A failed search returns the end, so an unknown name ranks 6, just after "6e" at 5. Case
    // counts: "ce1" is unknown too.
    const auto found = std::find(kSchoolLevels.begin(), kSchoolLevels.end(), name);
    return static_cast<size_t>(found - kSchoolLevels.begin());
}

bool IsHidden(const fs::path &path) {
    const std::string name = path.filename().string();
    return name.empty() || name.front() == '.';
}

bool HasProblemFileExtension(const fs::path &path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".dat";
}

// The entries of a folder that pass the test, full paths; empty when it cannot be read.
template <typename Keep> std::vector<fs::path> Entries(const std::string &folder, Keep keep) {
    std::vector<fs::path> kept;
    std::error_code error;
    // Opening and advancing share one error: a failure partway ends the loop, and the return then
    // drops the entries already kept instead of giving a partial list.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // An error of its own for each entry, so that one whose type cannot be read is left out
        // without ending the listing. The test sets it, hence the check after keep.
        std::error_code statusError;
        if (!IsHidden(it->path()) && keep(*it, statusError) && !statusError) {
            kept.push_back(it->path());
        }
    }
    return error ? std::vector<fs::path>() : kept;
}

std::vector<std::string> Strings(const std::vector<fs::path> &paths) {
    std::vector<std::string> strings;
    strings.reserve(paths.size());
    for (const fs::path &path : paths) {
        strings.push_back(path.string());
    }
    return strings;
}

} // namespace

std::vector<std::string> ProblemBankPlaces(const std::string &programPath) {
    const size_t slash = programPath.rfind('/');
    if (slash == std::string::npos) {
        return {};
    }
    const fs::path programFolder = programPath.substr(0, slash + 1);
    // "/opt/z/bin/zolte" gives "/opt/z/bin/problemes", then "/opt/z/share/zolte/problemes": the
    // ".." is folded in the text alone, without reading the disk.
    return {(programFolder / kProblemBankFolder).lexically_normal().string(),
            (programFolder / "../share/zolte" / kProblemBankFolder).lexically_normal().string()};
}

std::string LocateProblemBank(const std::vector<std::string> &places) {
    for (const std::string &place : places) {
        std::error_code error;
        if (fs::is_directory(place, error)) {
            return fs::path(place).lexically_normal().string();
        }
    }
    return {};
}

std::vector<std::string> ProblemBankLevels(const std::string &bankFolder) {
    std::vector<fs::path> levels =
        Entries(bankFolder, [](const fs::directory_entry &entry, std::error_code &error) {
            return entry.is_directory(error);
        });
    std::sort(levels.begin(), levels.end(), [](const fs::path &a, const fs::path &b) {
        const std::string nameA = a.filename().string();
        const std::string nameB = b.filename().string();
        const size_t rankA = LevelRank(nameA);
        const size_t rankB = LevelRank(nameB);
        return rankA != rankB ? rankA < rankB : nameA < nameB;
    });
    return Strings(levels);
}

std::vector<std::string> ProblemBankFiles(const std::string &levelFolder) {
    std::vector<fs::path> files =
        Entries(levelFolder, [](const fs::directory_entry &entry, std::error_code &error) {
            return HasProblemFileExtension(entry.path()) && entry.is_regular_file(error);
        });
    // The paths share their folder, so this compares names, with case: "B.dat" comes before
    // "a.dat".
    std::sort(files.begin(), files.end());
    return Strings(files);
}

} // namespace zolte
