// Gives the demo pupil a few weeks of series on the sample problem file, as the player would
// have recorded them: each one counted in the score file and written in the journal, so that
// the teacher's window has a progress to show at once. A pupil who has a journal already is
// left as is, with the series played while trying the programs.
#include "LocalTimeText.h"
#include "ScoreFile.h"
#include "SeriesJournal.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

namespace {

struct DemoSeries {
    int daysAgo;
    int score;
    int firstTry;
    int afterWrongAnswers;
    int revealed;
    int durationSeconds;
};

constexpr DemoSeries kSeries[] = {
    {14, 46, 3, 4, 3, 540}, {11, 54, 4, 3, 3, 505}, {8, 62, 5, 2, 3, 470},
    {5, 74, 6, 3, 1, 430},  {2, 86, 8, 1, 1, 380},  {0, 96, 9, 1, 0, 350},
};

constexpr const char *kProblemFile = "exocalc.dat";
constexpr const char *kProgram = "zolte";
constexpr int kExercises = 10;

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER/ ID\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const std::string id = argv[2];
    std::error_code error;
    if (std::filesystem::exists(folder + zolte::JournalFileName(id), error)) {
        return 0;
    }
    const zolte::ScoreFiles scoreFiles(folder, kProgram);
    const auto now = std::chrono::system_clock::now();
    for (const DemoSeries &series : kSeries) {
        const auto playedAt = now - std::chrono::hours(24 * series.daysAgo + 1);
        const zolte::JournalEntry entry{zolte::LocalTimeText(playedAt),
                                        kProblemFile,
                                        kProgram,
                                        series.score,
                                        kExercises,
                                        series.firstTry,
                                        series.afterWrongAnswers,
                                        series.revealed,
                                        series.durationSeconds};
        const zolte::IoResult recorded =
            scoreFiles.RecordSeriesScore(id, kProblemFile, static_cast<int16_t>(series.score));
        if (!recorded.ok || !zolte::AppendToJournal(folder, id, entry).ok) {
            std::fprintf(stderr, "%s: cannot record the demo series of %s in %s\n", argv[0],
                         argv[2], argv[1]);
            return 1;
        }
    }
    return 0;
}
