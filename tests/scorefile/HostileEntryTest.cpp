// Entries of the data folder that stand where a pupil's score file would be but are no regular
// file of the folder: each names no pupil, and no operation reaches through it to another file.
#include "HostileEntry.h"
#include "ScoreFile.h"
#include "ScoreFileBytes.h"
#include "ScoreFileContents.h"

#include <filesystem>
#include <unistd.h>

namespace zolte::test {
namespace {

const HostileCase kHostileCases[] = {
    {"LinkToFileOutside", EntryKind::LinkToFile},
    {"HardLinkToFileOutside", EntryKind::HardLinkToFile},
    {"LinkToFolderOutside", EntryKind::LinkToFolder},
    {"DanglingLink", EntryKind::DanglingLink},
    {"FolderNamedLikeScoreFile", EntryKind::Folder},
    {"Fifo", EntryKind::Fifo},
};

// A data folder with the hostile x.sco, and beside it, outside the folder, a file that a pupil
// file's header and records could be read from and written to.
class HostileEntryTest : public testing::TestWithParam<HostileCase> {
  protected:
    void SetUp() override {
        std::filesystem::create_directory(dataFolder_);
        std::filesystem::create_directory(outsideFolder_);
        WriteFile(outsideFile_, outsideBytes_);
        WriteFile(outsideFolder_ + "x.sco", outsideBytes_);
        const std::string entry = dataFolder_ + "x.sco";
        MakeHostileEntry(GetParam().kind, entry, outsideFile_, outsideFolder_);
    }

    const TempFolder root_;
    const std::string dataFolder_ = root_.Path() + "Exer6/";
    const std::string outsideFolder_ = root_.Path() + "ailleurs/";
    const std::string outsideFile_ = root_.Path() + "secret.txt";
    const Bytes outsideBytes_ =
        Concat({Header("Secret", "Texte"), Record("exocalc.", "zolte", 3, 40)});
};

TEST_P(HostileEntryTest, NamesNoPupilAndLeavesOutsideUnchanged) {
    const ScoreFiles files(dataFolder_, "zolte");

    EXPECT_FALSE(files.PupilFileExists("x"));
    PupilHeader header{"left", "over", "names"};
    const IoResult headerRead = files.ReadPupilHeader("x", header);
    EXPECT_TRUE(headerRead.ok) << headerRead.message;
    EXPECT_EQ(header.name1, "");
    ScoreRecord record{"exocalc.", "zolte", 9, 9};
    EXPECT_TRUE(files.ReadScoreRecord("x", record).ok);
    EXPECT_EQ(record.runCount, 0);
    EXPECT_TRUE(files.WriteScoreRecord("x", ScoreRecord{"exocalc.", "zolte", 7, 70}).ok);
    EXPECT_TRUE(files.RecordSeriesScore("x", "exocalc.dat", 90).ok);

    ScoreFileContents contents;
    const ScoreFileReading reading = ReadScoreFileContents(dataFolder_, "x.sco", contents);
    EXPECT_EQ(reading, ScoreFileReading::NotRegular);
    EXPECT_EQ(contents.header.name1, "");

    EXPECT_EQ(ReadFile(outsideFile_), outsideBytes_);
    EXPECT_EQ(ReadFile(outsideFolder_ + "x.sco"), outsideBytes_);
}

INSTANTIATE_TEST_SUITE_P(Rows, HostileEntryTest, testing::ValuesIn(kHostileCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

// The data folder itself may be a link, the administrator's choice: its files are the pupils'.
TEST(DataFolderLinkTest, FolderReachedThroughLinkIsUsed) {
    const TempFolder root;
    std::filesystem::create_directory(root.Path() + "partage");
    std::filesystem::create_directory_symlink(root.Path() + "partage", root.Path() + "Exer6");
    WriteFile(root.Path() + "partage/marie.sco", Header());
    const ScoreFiles files(root.Path() + "Exer6/", "zolte");

    ASSERT_TRUE(files.PupilFileExists("marie"));
    ASSERT_TRUE(files.RecordSeriesScore("marie", "exocalc.dat", 60).ok);

    EXPECT_EQ(ReadFile(root.Path() + "partage/marie.sco"),
              Concat({Header(), Record("exocalc.", "zolte", 1, 60)}));
}

} // namespace
} // namespace zolte::test
