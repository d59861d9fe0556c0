// What recording a series costs on a local disk now that nothing is reported before it is on
// the disk: the record of the score file and the journal line, each synced (fsync), as the
// player writes them at the end of a series; the creation of a pupil, synced with its folder.
// Beside them, the same record and line written without a sync, as before, to show the cost
// of the sync alone. The folder is made under $TMPDIR (/tmp by default): run it on the disk to
// measure.
#include "PupilFileCreation.h"
#include "ScoreFile.h"
#include "SeriesJournal.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

class BenchFolder {
  public:
    BenchFolder() {
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr ? tmp : "/tmp") + "/zolte-bench-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a folder for the benchmark");
        }
        path_ = pattern + "/";
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    BenchFolder(const BenchFolder &) = delete;
    BenchFolder &operator=(const BenchFolder &) = delete;
    const std::string &Path() const { return path_; }

  private:
    std::string path_;
};

const zolte::JournalEntry kEntry{
    "2024-06-03T09:15:00+02:00", "exocalc.dat", "zolte", 80, 10, 6, 2, 1, 420};

void MakePupil(const std::string &folder) {
    if (zolte::CreatePupilFile(folder, "marie", {"Marie", "Dupont", ""}) !=
        zolte::PupilFileCreation::Created) {
        throw std::runtime_error("cannot create the pupil");
    }
}

// The end of a recorded series: the score file's record and the journal's line, both synced.
void BM_SeriesRecorded(benchmark::State &state) {
    const BenchFolder folder;
    MakePupil(folder.Path());
    const zolte::ScoreFiles files(folder.Path(), "zolte");
    for (auto _ : state) {
        const bool ok = files.RecordSeriesScore("marie", "exocalc.dat", 80).ok &&
                        zolte::AppendToJournal(folder.Path(), "marie", kEntry).ok;
        if (!ok) {
            state.SkipWithError("the series could not be recorded");
            break;
        }
    }
}
BENCHMARK(BM_SeriesRecorded)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same two writes with no sync, opened and locked as the player opens them: what the
// series cost before the sync.
void BM_SeriesWrittenWithoutSync(benchmark::State &state) {
    const BenchFolder folder;
    MakePupil(folder.Path());
    const std::string line = zolte::JournalLine(kEntry) + '\n';
    const zolte::ScoreRecordBytes record = zolte::EncodeScoreRecord({"exocalc.", "zolte", 1, 80});
    for (auto _ : state) {
        zolte::LockedFile score(folder.Path(), "marie.sco", zolte::FileAccess::ReadWrite,
                                zolte::FileLock::Exclusive);
        zolte::LockedFile journal(folder.Path(), "marie.jnl", zolte::FileAccess::CreateOrOpen,
                                  zolte::FileLock::Exclusive);
        const bool ok =
            score.WriteAt(zolte::kPupilHeaderSize, record.data(), record.size()) == 22 &&
            journal.WriteAt(journal.Size(), line.data(), line.size()) ==
                static_cast<ssize_t>(line.size()) &&
            score.Close() && journal.Close();
        if (!ok) {
            state.SkipWithError("the series could not be written");
            break;
        }
    }
}
BENCHMARK(BM_SeriesWrittenWithoutSync)->Unit(benchmark::kMillisecond)->UseRealTime();

// A new pupil: the header synced in its unnamed file, then named, then the folder synced.
void BM_PupilCreated(benchmark::State &state) {
    const BenchFolder folder;
    for (auto _ : state) {
        MakePupil(folder.Path());
        state.PauseTiming();
        unlink((folder.Path() + "marie.sco").c_str());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PupilCreated)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
