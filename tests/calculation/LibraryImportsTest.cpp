// The programs that hold the calculation line (the sheet's tests, the player and formix) import
// exactly the nine library functions that it calls.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs nm on each program that holds the sheet, keeps the undefined dynamic symbols named in this
// set, and requires the result to equal kSheetImports. Symbols outside this set, such as those of
// the C library, are dropped and cannot affect the comparison. CALC, GETCALCERRORMSG and WEP stand
// here but not in kSheetImports, so a program that imports one of them fails, as does one that
// lacks any of the nine.
const std::set<std::string> kExports = {
    "CALC",    "GETCALCERRORMSG", "MODERADIAN", "FORMATEREAL", "CREATEFORMULE", "DESTROYFORMUL",
    "COMPILE", "DEFVAR",          "EVAL",       "GETERRORMSG", "ISVALID",       "WEP"};

const std::set<std::string> kSheetImports = {"MODERADIAN",    "FORMATEREAL", "CREATEFORMULE",
                                             "DESTROYFORMUL", "COMPILE",     "DEFVAR",
                                             "EVAL",          "GETERRORMSG", "ISVALID"};

struct Binary {
    const char *name;
    std::string path;
};

// The names of the library's exports among the undefined dynamic symbols of a binary.
std::set<std::string> ImportedExports(const std::string &path) {
    const std::string command = "nm -D --undefined-only '" + path + "'";
    FILE *pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr) << command;
    std::set<std::string> imports;
    if (pipe == nullptr) {
        return imports;
    }
    char line[512];
    while (fgets(line, sizeof line, pipe) != nullptr) {
        std::istringstream fields(line);
        std::string kind;
        std::string symbol;
        // nm prints no address for an undefined symbol, so the first field is its type letter and
        // the second its name.
        fields >> kind >> symbol;
        // Cuts a version suffix: EVAL@V1 becomes EVAL. Without an '@', find gives npos and substr
        // keeps the whole name.
        symbol = symbol.substr(0, symbol.find('@'));
        if (kExports.count(symbol) != 0) {
            imports.insert(symbol);
        }
    }
    // pclose gives the command's exit status, so a binary that nm cannot read is reported as such,
    // beside the mismatch of the sets.
    EXPECT_EQ(pclose(pipe), 0) << command;
    return imports;
}

std::vector<Binary> BinariesHoldingTheSheet() {
    std::vector<Binary> binaries = {{"SheetTests", SHEET_TESTS_PROGRAM},
                                    {"Formix", FORMIX_PROGRAM}};
#ifdef ZOLTE_PROGRAM
    binaries.push_back({"Zolte", ZOLTE_PROGRAM});
#endif
    return binaries;
}

void PrintTo(const Binary &binary, std::ostream *out) {
    *out << binary.name;
}

class LibraryImports : public testing::TestWithParam<Binary> {};

TEST_P(LibraryImports, AreTheNineOfTheSheet) {
    EXPECT_EQ(ImportedExports(GetParam().path), kSheetImports) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(Binaries, LibraryImports, testing::ValuesIn(BinariesHoldingTheSheet()),
                         [](const testing::TestParamInfo<Binary> &paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

} // namespace
