// The open of a file of the data folder: only a regular file directly in the folder, never
// through a link, and never with an effect on what stands in its place.
#include "LockedFile.h"
#include "ScoreFileBytes.h"

#include <filesystem>
#include <sys/stat.h>

namespace zolte::test {
namespace {

// What the test places at x.sco before the open.
enum class Entry { None, File, LinkToOutside, DanglingLink, Folder, Fifo };

struct OpenCase {
    std::string name;
    Entry entry;        // what stands at "x.sco"
    // Differs from x.sco in the rows that test the check of the name itself.
    std::string opened; // the name given to the open
    FileAccess access;
    // None means that the open must succeed.
    FileOpenFailure failure;
};

void PrintTo(const OpenCase &row, std::ostream *out) {
    *out << row.name;
}

// The NulByte row gives its length, 7, because a string built from the literal alone would end at
// the NUL and become the valid name x.sco. A dangling link gives two different failures: CreateNew
// finds the name taken and reports Exists, while CreateOrOpen accepts an existing entry and so
// reports that it is not regular.
const OpenCase kOpenCases[] = {
    {"RegularFile", Entry::File, "x.sco", FileAccess::ReadWrite, FileOpenFailure::None},
    {"NewFileCreated", Entry::None, "x.sco", FileAccess::CreateOrOpen, FileOpenFailure::None},
    {"Missing", Entry::None, "x.sco", FileAccess::Read, FileOpenFailure::Missing},
    {"ParentFolder", Entry::File, "..", FileAccess::Read, FileOpenFailure::BadName},
    {"PathInside", Entry::File, "a/x.sco", FileAccess::Read, FileOpenFailure::BadName},
    {"NulByte", Entry::File, std::string("x.sco\0y", 7), FileAccess::Read,
     FileOpenFailure::BadName},
    {"ReadThroughLink", Entry::LinkToOutside, "x.sco", FileAccess::Read,
     FileOpenFailure::NotRegular},
    {"CreateThroughLink", Entry::LinkToOutside, "x.sco", FileAccess::CreateOrOpen,
     FileOpenFailure::NotRegular},
    {"CreateThroughDanglingLink", Entry::DanglingLink, "x.sco", FileAccess::CreateOrOpen,
     FileOpenFailure::NotRegular},
    {"CreateNewOverDanglingLink", Entry::DanglingLink, "x.sco", FileAccess::CreateNew,
     FileOpenFailure::Exists},
    {"ReadFolder", Entry::Folder, "x.sco", FileAccess::Read, FileOpenFailure::NotRegular},
    {"WriteFolder", Entry::Folder, "x.sco", FileAccess::ReadWrite, FileOpenFailure::NotRegular},
    // Opening a FIFO for reading would wait for a writer that never comes.
    {"ReadFifo", Entry::Fifo, "x.sco", FileAccess::Read, FileOpenFailure::NotRegular},
    {"WriteFifo", Entry::Fifo, "x.sco", FileAccess::ReadWrite, FileOpenFailure::NotRegular},
};

class LockedFileOpenTest : public testing::TestWithParam<OpenCase> {};

TEST_P(LockedFileOpenTest, OpensOnlyARegularFileOfTheFolder) {
    const OpenCase &row = GetParam();
    const TempFolder root;
    const std::string folder = root.Path() + "Exer6/";
    // Makes the data folder and its subfolder in one call.
    std::filesystem::create_directories(folder + "a");
    const Bytes outside = Header("Secret");
    WriteFile(root.Path() + "secret.sco", outside);
    // Files named x.sco also stand one level above and one level below the data folder. The row
    // for a/x.sco therefore names a file that really exists, and must fail for its name, not
    // because the file is missing.
    WriteFile(root.Path() + "x.sco", outside);
    WriteFile(folder + "a/x.sco", outside);
    const std::string entry = folder + "x.sco";
    switch (row.entry) {
    case Entry::None:
        break;
    case Entry::File:
        WriteFile(entry, Header());
        break;
    case Entry::LinkToOutside:
        std::filesystem::create_symlink(root.Path() + "secret.sco", entry);
        break;
    case Entry::DanglingLink:
        // The target is never created here, so if it exists at the end, the open has created a
        // file through the link.
        std::filesystem::create_symlink(root.Path() + "nowhere.sco", entry);
        break;
    case Entry::Folder:
        std::filesystem::create_directory(entry);
        break;
    case Entry::Fifo:
        // Without the FIFO the row would test a missing file, so a failure ends the test.
        ASSERT_EQ(mkfifo(entry.c_str(), 0600), 0);
        break;
    }

    const LockedFile file(folder, row.opened, row.access, FileLock::Shared);

    // IsOpen and Failure must agree: a file is open exactly when no failure is recorded.
    EXPECT_EQ(file.IsOpen(), row.failure == FileOpenFailure::None);
    EXPECT_EQ(file.Failure(), row.failure);
    // The outside files are compared in successful rows too, so an open that truncated or wrote to
    // the wrong file would show.
    EXPECT_EQ(ReadFile(root.Path() + "secret.sco"), outside);
    EXPECT_EQ(ReadFile(root.Path() + "x.sco"), outside);
    EXPECT_EQ(ReadFile(folder + "a/x.sco"), outside);
    EXPECT_FALSE(std::filesystem::exists(root.Path() + "nowhere.sco"));
}

INSTANTIATE_TEST_SUITE_P(Rows, LockedFileOpenTest, testing::ValuesIn(kOpenCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

} // namespace
} // namespace zolte::test
