// A pupil's journal of exercises, "<id>.exo" beside the score file and the journal of series:
// for each exercise shown in a recorded series, what it asked, what the pupil answered, how it
// ended, how long it was on show and what the pupil computed in the sheet meanwhile. UTF-8 CSV
// with ';' between the fields and a title line; a field that holds a list (the statement's
// lines, the wrong answers, the calculations) holds its items as a CSV line of its own with
// '|' between them. The player appends the lines of a series at its end, after its line in
// the journal of series.
#ifndef ZOLTE_EXERCISEJOURNAL_H
#define ZOLTE_EXERCISEJOURNAL_H

#include "JournalFile.h"
#include "ScoreFile.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolte {

// How an exercise of a series ended.
enum class ExerciseOutcome {
    FirstTry,          // solved without a wrong answer
    AfterWrongAnswers, // solved after wrong answers (a reveal among them or not)
    Revealed,          // its answer shown, and not solved afterwards
    Unsolved,          // left without a right answer and without a reveal
};

// The journal's word for an outcome, and the outcome of a word.
std::string_view ExerciseOutcomeWord(ExerciseOutcome outcome);
std::optional<ExerciseOutcome> ExerciseOutcomeOfWord(std::string_view word);

// One exercise of a recorded series. Every text is UTF-8.
struct ExerciseEntry {
    std::string dateTime;    // the end of the series, ISO 8601 local time with its offset
    std::string problemFile; // the whole file name without folder
    int number = 0;          // the exercise's place in the file, from 1
    std::string theme;
    std::vector<std::string> statement; // the lines as the pupil saw them
    std::string expectedAnswer;
    std::vector<std::string> wrongAnswers; // in the order given
    ExerciseOutcome outcome = ExerciseOutcome::Unsolved;
    long long seconds = 0;                 // on show, all its showings together
    std::vector<std::string> calculations; // the sheet's lines computed while it was on show
};

// The bounds of what an entry keeps, so that no journal line grows without end: texts are cut
// at kMaxJournalTextSize bytes (on a character's boundary), and lists keep their first items.
inline constexpr size_t kMaxJournalTextSize = 255;
inline constexpr size_t kMaxStatementLines = 40;
inline constexpr size_t kMaxWrongAnswersKept = 50;
inline constexpr size_t kMaxCalculationsKept = 100;

// A line longer than this is damaged: the bounds above keep an entry far below it.
inline constexpr size_t kMaxExerciseLineSize = 128 * 1024;

// The file of pupil `id` (first 8 bytes, as for the score file).
std::string ExerciseJournalFileName(const std::string &id);

// The entry within the bounds above.
ExerciseEntry BoundedEntry(ExerciseEntry entry);

// The title line and the line of an entry, without line end.
std::string ExerciseJournalTitleLine();
std::string ExerciseJournalLine(const ExerciseEntry &entry);
// The entry of a line; none when it is damaged.
std::optional<ExerciseEntry> ParseExerciseJournalLine(std::string_view line);

// Appends the entries, in order and in one write, to the journal of `id` in the folder, under
// an exclusive lock, with the title line first when the file is new or empty. An identifier
// that names no pupil, or no entry, writes nothing. On an I/O error the file keeps what it held.
IoResult AppendToExerciseJournal(const std::string &dataFolder, const std::string &id,
                                 const std::vector<ExerciseEntry> &entries);

// Reads the journal of `id` as the journal of series is read (windows under shared locks,
// bounded memory, damaged lines counted in scan) and gives each entry to onEntry in file
// order. A missing journal has no entries. False when it cannot be read.
bool ScanExerciseJournal(const std::string &dataFolder, const std::string &id,
                         const std::function<void(ExerciseEntry &&)> &onEntry, JournalScan &scan);

} // namespace zolte

#endif
