// The score file when the disk is full, and when the file goes away or turns read-only between
// the check at start-up and the record at the end of the series: an update that cannot be
// made is reported and changes no byte; a file that cannot be opened any more is left alone
// without a word.
#include "PupilFileCreation.h"
#include "ScoreFile.h"
#include "ScoreFileBytes.h"
#include "TmpfsMount.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace zolte::test {
namespace {

// A header and 183 records of other problem files (4079 bytes), the one at index `stored`
// replaced by the record of exocalc.dat when `stored` is not negative, then `trailing` bytes.
Bytes ScoreFileOf(int stored, size_t trailing) {
    Bytes file = Header();
    for (int i = 0; i < 183; ++i) {
        const Bytes record = i == stored ? Record("exocalc.", "zolte", 1, 90)
                                         : Record("e" + std::to_string(i) + ".dat", "zolte", 2, 40);
        file.insert(file.end(), record.begin(), record.end());
    }
    file.insert(file.end(), trailing, 0x5A);
    return file;
}

Bytes WithRecordAt(Bytes file, int index, const Bytes &record) {
    std::copy(record.begin(), record.end(), file.begin() + kPupilHeaderSize + index * 22);
    return file;
}

struct FullDiskCase {
    std::string name;
    Bytes file;
    bool recorded;
    Bytes expected;
};

void PrintTo(const FullDiskCase &row, std::ostream *out) {
    *out << row.name;
}

const FullDiskCase kFullDiskCases[] = {
    // The appended record would need a page of its own.
    {"AppendAtPageEnd", ScoreFileOf(-1, 17), false, ScoreFileOf(-1, 17)},
    // Its first 6 bytes fit in the last page and are written: they must be cut off again.
    {"AppendAcrossPageEnd", ScoreFileOf(-1, 11), false, ScoreFileOf(-1, 11)},
    // A record written over needs no room.
    {"RewriteInPlace", ScoreFileOf(100, 0), true,
     WithRecordAt(ScoreFileOf(100, 0), 100, Record("exocalc.", "zolte", 2, 90))},
};

class ScoreFileFullDiskTest : public testing::TestWithParam<FullDiskCase> {};

TEST_P(ScoreFileFullDiskTest, RecordsInPlaceOrReportsAndChangesNothing) {
    const FullDiskCase &row = GetParam();
    const TmpfsMount disk(64 * 1024);
    if (!disk.Mounted()) {
        GTEST_SKIP() << "no full file system to test on: " << disk.Refusal();
    }
    const std::string path = disk.Path() + "marie.sco";
    WriteFile(path, row.file);
    const ScoreFiles files(disk.Path(), "zolte");
    ASSERT_TRUE(files.PupilFileExists("marie"));
    ASSERT_TRUE(disk.Fill());

    const IoResult result = files.RecordSeriesScore("marie", "exocalc.dat", 60);

    EXPECT_EQ(result.ok, row.recorded) << result.message;
    if (!row.recorded) {
        EXPECT_EQ(result.message, IoErrorText("marie.sco"));
    }
    EXPECT_EQ(ReadFile(path), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, ScoreFileFullDiskTest, testing::ValuesIn(kFullDiskCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

// What stands at the file's place after the record.
enum class Left { NoFile, Folder, SameBytes };

// What happens to the file between the check and the record.
struct ChangeCase {
    std::string name;
    void (*change)(const std::string &path);
    Left left;
    bool needsOrdinaryUser; // root opens a read-only file for writing all the same
};

void PrintTo(const ChangeCase &row, std::ostream *out) {
    *out << row.name;
}

const ChangeCase kChangeCases[] = {
    {"Removed", [](const std::string &path) { ASSERT_EQ(unlink(path.c_str()), 0); }, Left::NoFile,
     false},
    {"ReplacedByFolder",
     [](const std::string &path) {
         ASSERT_EQ(unlink(path.c_str()), 0);
         ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
     },
     Left::Folder, false},
    {"MadeReadOnly", [](const std::string &path) { ASSERT_EQ(chmod(path.c_str(), 0444), 0); },
     Left::SameBytes, true},
};

class ScoreFileChangeTest : public testing::TestWithParam<ChangeCase> {};

TEST_P(ScoreFileChangeTest, FileThatCannotBeOpenedIsLeftAlone) {
    const ChangeCase &row = GetParam();
    if (row.needsOrdinaryUser && geteuid() == 0) {
        GTEST_SKIP() << "root opens read-only files for writing; ScoreFileReadOnlyDiskTest "
                        "covers the read-only case for root";
    }
    const TempFolder folder;
    const std::string path = folder.Path() + "marie.sco";
    const Bytes file = Concat({Header(), Record("exocalc.", "zolte", 1, 90)});
    WriteFile(path, file);
    const ScoreFiles files(folder.Path(), "zolte");
    ASSERT_TRUE(files.PupilFileExists("marie"));
    row.change(path);

    const IoResult result = files.RecordSeriesScore("marie", "exocalc.dat", 60);

    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_TRUE(result.message.empty());
    switch (row.left) {
    case Left::NoFile:
        EXPECT_FALSE(std::filesystem::exists(path)) << "a score file was created";
        break;
    case Left::Folder:
        EXPECT_TRUE(std::filesystem::is_directory(path));
        break;
    case Left::SameBytes:
        EXPECT_EQ(ReadFile(path), file);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ScoreFileChangeTest, testing::ValuesIn(kChangeCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

// The disk itself turns read-only after start-up: the file cannot be opened for writing, even
// by root, so nothing is recorded and nothing is said.
TEST(ScoreFileReadOnlyDiskTest, FileOnDiskTurnedReadOnlyIsLeftAlone) {
    const TmpfsMount disk(64 * 1024);
    if (!disk.Mounted()) {
        GTEST_SKIP() << "no file system to turn read-only: " << disk.Refusal();
    }
    const std::string path = disk.Path() + "marie.sco";
    const Bytes file = Concat({Header(), Record("exocalc.", "zolte", 1, 90)});
    WriteFile(path, file);
    const ScoreFiles files(disk.Path(), "zolte");
    ASSERT_TRUE(files.PupilFileExists("marie"));
    ASSERT_TRUE(disk.RemountReadOnly());

    const IoResult result = files.RecordSeriesScore("marie", "exocalc.dat", 60);

    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_EQ(ReadFile(path), file);
}

// A new pupil on a full disk: the creation fails and leaves no file, neither the pupil's, which
// would block the pupil, nor one of its own; once there is room again, it succeeds.
TEST(PupilCreationFullDiskTest, LeavesNothingThenSucceedsWithRoom) {
    const TmpfsMount disk(64 * 1024);
    if (!disk.Mounted()) {
        GTEST_SKIP() << "no full file system to test on: " << disk.Refusal();
    }
    ASSERT_TRUE(disk.Fill());

    EXPECT_NE(CreatePupilFile(disk.Path(), "marie", {"Marie", "Dupont", ""}),
              PupilFileCreation::Created);
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(disk.Path())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"filler"});

    ASSERT_EQ(unlink((disk.Path() + "filler").c_str()), 0);
    EXPECT_EQ(CreatePupilFile(disk.Path(), "marie", {"Marie", "Dupont", ""}),
              PupilFileCreation::Created);
    EXPECT_EQ(AsString(ReadFile(disk.Path() + "marie.sco")),
              PupilHeaderBytes("Marie", "Dupont", ""));
}

} // namespace
} // namespace zolte::test
