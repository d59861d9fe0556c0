// The sorted names of what a folder holds, to compare with the files that a test expects.
#ifndef ZOLTE_TESTS_FOLDERNAMES_H
#define ZOLTE_TESTS_FOLDERNAMES_H

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace zolte::test {

// Every entry, whatever it is, in byte order.
inline std::vector<std::string> SortedNames(const std::string &folder) {
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The regular files only, in byte order.
inline std::vector<std::string> SortedFileNames(const std::string &folder) {
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace zolte::test

#endif
