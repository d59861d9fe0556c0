// Several players recording into one pupil's file at once, each in its own process as on the
// classroom's machines: every series is counted, and every record stands once.
#include "ScoreFile.h"
#include "ScoreFileBytes.h"
#include "ScoreFileContents.h"

#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace zolte::test {
namespace {

constexpr int kProcesses = 8;
constexpr int kSeriesEach = 200;

struct ConcurrencyCase {
    std::string name;
    bool ownRecordEach; // each process plays its own problem file, whose record is new
};

void PrintTo(const ConcurrencyCase &row, std::ostream *out) {
    *out << row.name;
}

std::string ProblemFileOf(const ConcurrencyCase &row, int process) {
    return row.ownRecordEach ? "serie" + std::to_string(process) + ".dat" : "exocalc.dat";
}

// The score of one series: the best of them all is known, and differs between processes.
int16_t ScoreOf(int process, int series) {
    return static_cast<int16_t>(1 + (process * 7 + series) % 90);
}

// Records the process's series once the parent lets every process go; the exit status is the
// number of failed recordings.
[[noreturn]] void RecordInChild(const ConcurrencyCase &row, const std::string &folder, int process,
                                int startPipe) {
    char go;
    const bool started = read(startPipe, &go, 1) == 0;
    int failures = started ? 0 : 1;
    const ScoreFiles files(folder, "zolte");
    for (int series = 0; series < kSeriesEach; ++series) {
        failures +=
            !files.RecordSeriesScore("marie", ProblemFileOf(row, process), ScoreOf(process, series))
                 .ok;
    }
    _exit(std::min(failures, 100));
}

class ScoreFileConcurrencyTest : public testing::TestWithParam<ConcurrencyCase> {};

TEST_P(ScoreFileConcurrencyTest, LosesNoRecord) {
    const ConcurrencyCase &row = GetParam();
    const TempFolder folder;
    WriteFile(folder.Path() + "marie.sco", Header());
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> children;
    for (int process = 0; process < kProcesses; ++process) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(start[1]);
            RecordInChild(row, folder.Path(), process, start[0]);
        }
        children.push_back(child);
    }
    close(start[0]);
    close(start[1]); // every child reads the end of the pipe and starts
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }

    ScoreFileContents contents;
    ASSERT_EQ(ReadScoreFileContents(folder.Path(), "marie.sco", contents), ScoreFileReading::Read);
    EXPECT_EQ(contents.trailingBytes, 0u);
    std::map<std::string, ScoreRecord> byKey;
    for (const ScoreRecord &record : contents.records) {
        EXPECT_TRUE(byKey.emplace(record.exerciseFile, record).second)
            << record.exerciseFile << " stands twice";
    }
    std::map<std::string, ScoreRecord> expected;
    for (int process = 0; process < kProcesses; ++process) {
        const std::string key = ProblemFileOf(row, process).substr(0, kKeyWidth);
        ScoreRecord &record =
            expected.try_emplace(key, ScoreRecord{key, "zolte", 0, 0}).first->second;
        for (int series = 0; series < kSeriesEach; ++series) {
            ++record.runCount;
            record.bestScore = std::max(record.bestScore, ScoreOf(process, series));
        }
    }
    ASSERT_EQ(byKey.size(), expected.size());
    for (const auto &[key, record] : expected) {
        SCOPED_TRACE(key);
        ASSERT_EQ(byKey.count(key), 1u);
        EXPECT_EQ(byKey[key].runCount, record.runCount);
        EXPECT_EQ(byKey[key].bestScore, record.bestScore);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ScoreFileConcurrencyTest,
                         testing::Values(ConcurrencyCase{"OneRecord", false},
                                         ConcurrencyCase{"EightNewRecords", true}),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

} // namespace
} // namespace zolte::test
