// The file name part of a path, and the running program's own name.
#include "ScoreFile.h"

#include <gtest/gtest.h>

namespace zolte {
namespace {

// Slash, backslash and the colon after a drive letter all separate, and the last of them counts
// even when they are mixed. A path that ends in a separator gives an empty name.
TEST(FileNameWithoutFolderTest, KeepsPartAfterLastSeparator) {
    const struct {
        const char *path;
        const char *fileName;
    } rows[] = {
        {"exocalc.dat", "exocalc.dat"},
        {"/home/eleve/Exer6/exocalc.dat", "exocalc.dat"},
        {"C:\\EXER6\\EXOCALC.DAT", "EXOCALC.DAT"},
        {"A:EXOCALC.DAT", "EXOCALC.DAT"},
        {"dossier\\sous/exocalc.dat", "exocalc.dat"},
        {"/home/eleve/", ""},
        {"", ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(FileNameWithoutFolder(row.path), row.fileName);
    }
}

TEST(RunningProgramNameTest, IsFirst8CharactersOfProgramFile) {
    const std::string expected = std::string(TEST_PROGRAM_FILE_NAME).substr(0, 8);
    EXPECT_EQ(RunningProgramName(), expected);
    // Equal addresses show that both calls return a reference to the same string, not a new one
    // each time.
    EXPECT_EQ(&RunningProgramName(), &RunningProgramName());
}

} // namespace
} // namespace zolte
