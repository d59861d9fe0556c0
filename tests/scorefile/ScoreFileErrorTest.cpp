// I/O errors on an opened score file: reported with their French text, and no byte of the file
// changed.
#include "ScoreFile.h"
#include "ScoreFileBytes.h"

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zolte::test {
namespace {

// Makes every write of this process past `limit` bytes of a file fail, as a full disk would;
// unlike file permissions, the limit holds for root too.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(off_t limit) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = static_cast<rlim_t>(limit);
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

  private:
    rlimit saved_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

const Bytes kOther = Record("autre.da", "zolte", 4, 90);
const Bytes kStored = Record("exocalc.", "zolte", 1, 90);

struct ErrorCase {
    std::string name;
    Bytes file;
    std::optional<off_t> fileSizeLimit;
};

void PrintTo(const ErrorCase &row, std::ostream *out) {
    *out << row.name;
}

const ErrorCase kErrorCases[] = {
    {"HeaderCutShort", Slice(Header(), 0, 30), std::nullopt},
    {"HeaderCutShortWithRecordBytes", Slice(Concat({Header(), kStored}), 0, 52), std::nullopt},
    {"AppendRefused", Concat({Header(), kOther}), 75},
    {"AppendCutShort", Concat({Header(), kOther}), 75 + 10},
    {"RewriteRefused", Concat({Header(), kOther, kStored}), 75},
    // The write stops after the run count's bytes: they must be put back.
    {"RewriteCutShort", Concat({Header(), kOther, kStored}), 75 + 20},
};

class ScoreFileErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(ScoreFileErrorTest, ReportsErrorAndChangesNothing) {
    const ErrorCase &row = GetParam();
    const TempFolder folder;
    const std::string path = folder.Path() + "marie.sco";
    WriteFile(path, row.file);
    const ScoreFiles files(folder.Path(), "zolte");

    IoResult result;
    {
        std::optional<FileSizeLimit> limit;
        if (row.fileSizeLimit) {
            limit.emplace(*row.fileSizeLimit);
        }
        result = files.RecordSeriesScore("marie", "exocalc.dat", 60);
    }

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, IoErrorText("marie.sco"));
    EXPECT_EQ(ReadFile(path), row.file);
}

INSTANTIATE_TEST_SUITE_P(Rows, ScoreFileErrorTest, testing::ValuesIn(kErrorCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

// A file that turns read-only between the check at start-up and the end of the series cannot be
// opened for writing any more: nothing is recorded, and that is no error.
TEST(ScoreFileReadOnlyTest, FileMadeReadOnlyAfterCheckIsLeftAlone) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root opens read-only files for writing; the refused writes are covered "
                        "by ScoreFileErrorTest's file size limit rows";
    }
    const TempFolder folder;
    const std::string path = folder.Path() + "marie.sco";
    const Bytes file = Concat({Header(), kStored});
    WriteFile(path, file);
    const ScoreFiles files(folder.Path(), "zolte");
    ASSERT_TRUE(files.PupilFileExists("marie"));
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);

    const IoResult result = files.RecordSeriesScore("marie", "exocalc.dat", 60);

    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_EQ(ReadFile(path), file);
}

} // namespace
} // namespace zolte::test
