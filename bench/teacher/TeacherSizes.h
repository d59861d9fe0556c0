// The sizes that the teacher's benchmarks measure, and their targets.
#ifndef BENCH_TEACHER_TEACHERSIZES_H
#define BENCH_TEACHER_TEACHERSIZES_H

namespace bench {

// Pupils of a class to a whole school, each with this many series in the journal.
inline constexpr int kClassSizes[] = {250, 1000, 2000, 4000};
inline constexpr int kJournalLines = 500;
// The school whose `resultats` is measured against `cat`.
inline constexpr int kSchoolPupils = 2000;
// One pupil's records, each with this many series in the journal.
inline constexpr int kRecordCounts[] = {100, 400, 1600, 3200};
inline constexpr int kSeriesPerRecord = 20;

inline constexpr double kFirstPaintTarget = 1.5;  // × a minimal window
inline constexpr double kTabSwitchTargetMs = 50;  // the longest freeze
inline constexpr double kLinearTarget = 1.5;      // cost of an item, largest ÷ smallest
inline constexpr double kHistoryMemoryTarget = 2; // × the data printed
inline constexpr double kResultsTarget = 4;       // × cat of the files

} // namespace bench

#endif
