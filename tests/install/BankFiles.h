// The files of the problem bank of the source tree, as paths below the bank's folder
// ("CE1/ce1-monnaie.dat"), which the installation and the package must hold under
// share/zolte/problemes.
#ifndef ZOLTE_TESTS_INSTALL_BANKFILES_H
#define ZOLTE_TESTS_INSTALL_BANKFILES_H

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

inline std::vector<std::string> SourceBankFiles() {
    std::vector<std::string> files;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(PROBLEM_BANK)) {
        if (entry.is_regular_file() && entry.path().extension() == ".dat") {
            files.push_back(std::filesystem::relative(entry.path(), PROBLEM_BANK).string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// A test name of a bank file: "CE1/ce1-monnaie.dat" gives "CE1_ce1_monnaie_dat".
inline std::string BankFileTestName(std::string path) {
    std::replace_if(
        path.begin(), path.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return path;
}

#endif
