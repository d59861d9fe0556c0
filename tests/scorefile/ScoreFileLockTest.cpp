// The score file's lock: an operation waits for another program's lock, and one that cannot
// have it within the timeout is an I/O error that writes nothing.
#include "LockedFile.h"
#include "ScoreFile.h"
#include "ScoreFileBytes.h"
#include "ScoreFileContents.h"

#include <chrono>
#include <functional>
#include <thread>

namespace zolte::test {
namespace {

using namespace std::chrono_literals;

// One record with one run and a best score of 50, the state that the tests start from.
const Bytes kFile = Concat({Header(), Record("exocalc.", "zolte", 1, 50)});

struct LockCase {
    std::string name;
    FileLock held; // by another open of the file
    // The name of the ScoreFiles method, which RunOperation turns into a call.
    std::string operation;
    // When true, the held lock conflicts and the operation must time out; when false, it must
    // succeed beside the lock.
    bool waitsForLock;
};

void PrintTo(const LockCase &row, std::ostream *out) {
    *out << row.name;
}

// Operations that write conflict with either kind of lock, those that only read with an exclusive
// one alone.
const LockCase kLockCases[] = {
    {"RecordWaitsForWriter", FileLock::Exclusive, "RecordSeriesScore", true},
    {"RecordWaitsForReader", FileLock::Shared, "RecordSeriesScore", true},
    {"WriteWaitsForReader", FileLock::Shared, "WriteScoreRecord", true},
    {"HeaderWaitsForWriter", FileLock::Exclusive, "ReadPupilHeader", true},
    {"LookupWaitsForWriter", FileLock::Exclusive, "ReadScoreRecord", true},
    {"HeaderBesideReader", FileLock::Shared, "ReadPupilHeader", false},
    {"LookupBesideReader", FileLock::Shared, "ReadScoreRecord", false},
};

// ReadScoreRecord is what remains after the other names, so a new operation in the table needs a
// branch of its own here.
IoResult RunOperation(const ScoreFiles &files, const std::string &operation) {
    PupilHeader header;
    ScoreRecord record{"exocalc.", "zolte", 0, 0};
    if (operation == "RecordSeriesScore") {
        // A score of 90 beats the stored 50, so a write that ignored the lock would change the run
        // count and the best score.
        return files.RecordSeriesScore("marie", "exocalc.dat", 90);
    }
    if (operation == "WriteScoreRecord") {
        return files.WriteScoreRecord("marie", ScoreRecord{"autre.da", "zolte", 1, 10});
    }
    if (operation == "ReadPupilHeader") {
        return files.ReadPupilHeader("marie", header);
    }
    return files.ReadScoreRecord("marie", record);
}

class ScoreFileLockTest : public testing::TestWithParam<LockCase> {};

TEST_P(ScoreFileLockTest, HeldLockTimesOutWithNothingWritten) {
    const LockCase &row = GetParam();
    const TempFolder folder;
    WriteFile(folder.Path() + "marie.sco", kFile);
    // The lock is taken in this same process, so it has to hold between two opens of a file and
    // not just between processes.
    const LockedFile holder(folder.Path(), "marie.sco", FileAccess::ReadWrite, row.held);
    ASSERT_TRUE(holder.IsOpen());
    // The short timeout keeps the waiting rows quick, as the holder doesn't release before the
    // test ends.
    const ScoreFiles files(folder.Path(), "zolte", 50ms);

    const IoResult result = RunOperation(files, row.operation);

    if (row.waitsForLock) {
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, IoErrorText("marie.sco"));
    } else {
        EXPECT_TRUE(result.ok) << result.message;
    }
    EXPECT_EQ(ReadFile(folder.Path() + "marie.sco"), kFile);
}

INSTANTIATE_TEST_SUITE_P(Rows, ScoreFileLockTest, testing::ValuesIn(kLockCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

// A lock released while the update waits lets the update through, on the file as the other
// program left it.
TEST(ScoreFileLockWaitTest, UpdateGoesOnWhenOtherProgramReleases) {
    const TempFolder folder;
    WriteFile(folder.Path() + "marie.sco", kFile);
    // Locked before the thread starts, so the update cannot get in first however the threads are
    // scheduled.
    LockedFile holder(folder.Path(), "marie.sco", FileAccess::ReadWrite, FileLock::Exclusive);
    ASSERT_TRUE(holder.IsOpen());
    std::thread release([&holder] {
        std::this_thread::sleep_for(100ms);
        const ScoreRecordBytes record = EncodeScoreRecord({"exocalc.", "zolte", 5, 70});
        // The record is replaced while the lock is still held. The update must then read 5 runs
        // and a best of 70, and its 60 makes that 6 runs with 70 kept. Had it used what stood
        // there before the wait, the result would be 2 runs and 60.
        holder.WriteAt(kPupilHeaderSize, record.data(), record.size());
        holder.Close();
    });
    const ScoreFiles files(folder.Path(), "zolte");

    const IoResult result = files.RecordSeriesScore("marie", "exocalc.dat", 60);
    // The thread uses holder by reference and must have ended before either goes out of scope.
    release.join();

    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_EQ(ReadFile(folder.Path() + "marie.sco"),
              Concat({Header(), Record("exocalc.", "zolte", 6, 70)}));
}

TEST(ScoreFileContentsLockTest, TeachersReadingWaitsForWriterOnly) {
    const TempFolder folder;
    WriteFile(folder.Path() + "marie.sco", kFile);
    for (const FileLock held : {FileLock::Exclusive, FileLock::Shared}) {
        SCOPED_TRACE(held == FileLock::Exclusive ? "writer" : "reader");
        // Declared inside the loop so that the exclusive lock is gone before the shared one is
        // taken.
        const LockedFile holder(folder.Path(), "marie.sco", FileAccess::ReadWrite, held);
        ASSERT_TRUE(holder.IsOpen());
        ScoreFileContents contents;
        const ScoreFileReading reading =
            ReadScoreFileContents(folder.Path(), "marie.sco", contents, 50ms);
        // This reader reports a timeout as a result of its own, not as an I/O error text.
        EXPECT_EQ(reading, held == FileLock::Exclusive ? ScoreFileReading::LockTimeout
                                                       : ScoreFileReading::Read);
    }
}

} // namespace
} // namespace zolte::test
