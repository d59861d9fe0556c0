// The built library exports its twelve entries and nothing else.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

namespace {

// The names in the dynamic symbol table that the library defines.
std::set<std::string> DefinedDynamicSymbols(const std::string &library) {
    // The single quotes keep a path with spaces in one piece for the shell.
    const std::string command = "nm -D --defined-only '" + library + "'";
    FILE *pipe = popen(command.c_str(), "r");
    std::set<std::string> names;
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return names;
    }
    char line[512];
    while (fgets(line, sizeof line, pipe) != nullptr) {
        std::istringstream fields(line);
        std::string address;
        std::string kind;
        std::string name;
        // With --defined-only each line holds an address, a type letter and a name, so the third
        // field is the symbol.
        fields >> address >> kind >> name;
        names.insert(name);
    }
    // pclose gives the exit status of the command, so a failing nm is reported as such and not
    // only as a set of missing names.
    EXPECT_EQ(pclose(pipe), 0) << command;
    return names;
}

TEST(ExportedSymbols, AreExactlyTheTwelveEntries) {
    const std::set<std::string> expected = {
        "CALC",    "GETCALCERRORMSG", "MODERADIAN", "FORMATEREAL", "CREATEFORMULE", "DESTROYFORMUL",
        "COMPILE", "DEFVAR",          "EVAL",       "GETERRORMSG", "ISVALID",       "WEP"};
    // Comparing whole sets catches a missing entry as well as an extra one.
    EXPECT_EQ(DefinedDynamicSymbols(FORMIX_LIBRARY), expected);
}

} // namespace
