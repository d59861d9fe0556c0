// A score file far larger than any pupil's (a sparse file of a gigabyte, for one): the player
// refuses it at once with the I/O error, reads nothing from it and writes nothing into it.
#include "ScoreFile.h"
#include "ScoreFileBytes.h"

#include <sys/stat.h>
#include <unistd.h>

namespace zolte::test {
namespace {

struct SizeCase {
    std::string name;
    off_t size; // the file's size, made by extending a header with a record
    bool refused;
};

void PrintTo(const SizeCase &row, std::ostream *out) {
    *out << row.name;
}

const SizeCase kSizeCases[] = {
    {"AtTheLimit", kMaxScoreFileSize, false},
    {"OneByteOver", kMaxScoreFileSize + 1, true},
    {"SparseGigabyte", off_t{1} << 30, true},
};

class ScoreFileSizeLimitTest : public testing::TestWithParam<SizeCase> {};

TEST_P(ScoreFileSizeLimitTest, LargerFileIsRefusedWithNothingWritten) {
    const SizeCase &row = GetParam();
    const TempFolder folder;
    const std::string path = folder.Path() + "marie.sco";
    WriteFile(path, Concat({Header(), Record("exocalc.", "zolte", 3, 40)}));
    ASSERT_EQ(truncate(path.c_str(), row.size), 0);
    const ScoreFiles files(folder.Path(), "zolte");

    PupilHeader header;
    const IoResult headerRead = files.ReadPupilHeader("marie", header);
    ScoreRecord record{"exocalc.", "zolte", 0, 0};
    const IoResult recordRead = files.ReadScoreRecord("marie", record);
    const IoResult recorded = files.RecordSeriesScore("marie", "autre.dat", 60);

    for (const IoResult &result : {headerRead, recordRead, recorded}) {
        EXPECT_EQ(result.ok, !row.refused) << result.message;
        if (row.refused) {
            EXPECT_EQ(result.message, IoErrorText("marie.sco"));
        }
    }
    EXPECT_EQ(header.name1, row.refused ? "" : "Marie");
    EXPECT_EQ(record.runCount, row.refused ? 0 : 3);
    struct stat status;
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    // A sparse file keeps its few blocks: nothing was written into it.
    EXPECT_EQ(status.st_size, row.refused ? row.size : RecordGridEnd(row.size) + 22);
    if (row.refused) {
        EXPECT_LE(status.st_blocks * 512, 64 * 1024);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ScoreFileSizeLimitTest, testing::ValuesIn(kSizeCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

} // namespace
} // namespace zolte::test
