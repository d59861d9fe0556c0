// The files of the problem bank of the source tree, found as the program finds an installed
// bank: every level folder, every problem file of it.
#ifndef ZOLTE_TESTS_BANKFILES_H
#define ZOLTE_TESTS_BANKFILES_H

#include "ProblemBank.h"
#include "Utf8Text.h"
#include "Windows1252.h"

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace zolte::test {

struct BankFile {
    std::string level; // the folder's name: CE1, CE2 ...
    std::string name;  // the file's name: ce1-monnaie.dat
    std::string path;
};

// Rows show by file name in the test list.
inline void PrintTo(const BankFile &file, std::ostream *out) {
    *out << file.level << "/" << file.name;
}

// A test name of the file: its name with the characters that a test name cannot hold turned
// into '_' ("ce1-monnaie.dat" gives "ce1_monnaie").
inline std::string BankFileTestName(const BankFile &file) {
    std::string name = file.name.substr(0, file.name.rfind('.'));
    for (char &c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

// A Windows-1252 text of an exercise in UTF-8, for the messages of a failed test.
inline std::string Readable(const std::string &windows1252) {
    std::string utf8;
    for (const char c : windows1252) {
        AppendUtf8(utf8, Windows1252ToUnicode(static_cast<uint8_t>(c)));
    }
    return utf8;
}

inline std::vector<BankFile> BankFiles() {
    std::vector<BankFile> files;
    for (const std::string &level : ProblemBankLevels(PROBLEM_BANK)) {
        for (const std::string &path : ProblemBankFiles(level)) {
            files.push_back({std::filesystem::path(level).filename().string(),
                             std::filesystem::path(path).filename().string(), path});
        }
    }
    return files;
}

} // namespace zolte::test

#endif
