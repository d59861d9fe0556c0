// A pupil's journal of series, "<id>.jnl" beside the score file: what the score file cannot
// hold, when each recorded series was played and how it went. UTF-8 CSV with ';' between the
// fields and a title line; the player appends one line at the end of each recorded series and
// creates the file when it is missing.
#ifndef ZOLTE_SERIESJOURNAL_H
#define ZOLTE_SERIESJOURNAL_H

#include "JournalFile.h"
#include "ScoreFile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace zolte {

struct JournalEntry {
    std::string dateTime;    // ISO 8601 local time with its offset (LocalTimeText)
    std::string problemFile; // the whole file name without folder, UTF-8
    std::string program;     // the recording program's name, UTF-8
    int score = 0;
    int exercises = 0; // the exercises of the series
    int firstTry = 0;
    int afterWrongAnswers = 0;
    int revealed = 0;
    long long durationSeconds = 0;
};

struct JournalContents {
    bool exists = false;
    std::vector<JournalEntry> entries; // in file order: the newest kMaxKeptJournalEntries
    size_t damagedLines = 0;           // lines that are no entry, skipped
    size_t olderEntriesLeftOut = 0;    // entries before the kept ones, read but not kept
};

inline constexpr char kJournalSeparator = ';';

// The entries that ReadJournal keeps, the newest, so that no journal can take a reader's memory
// (some 16 Mio of lines); a journal of any size is read to its end.
inline constexpr size_t kMaxKeptJournalEntries = 200000;

// A line longer than this is damaged: an entry's fields take far less.
inline constexpr size_t kMaxJournalLineSize = 64 * 1024;

// The file of pupil `id` (first 8 bytes, as for the score file).
std::string JournalFileName(const std::string &id);

// The title line and the line of an entry, without line end.
std::string JournalTitleLine();
std::string JournalLine(const JournalEntry &entry);
// The entry of a line; none when it is damaged.
std::optional<JournalEntry> ParseJournalLine(std::string_view line);
// Every line of a journal's text; the title line is no entry and no damage.
JournalContents ParseJournal(std::string_view text);

// Appends the entry to the journal of `id` in the folder, under an exclusive lock, with the
// title line first when the file is new or empty. An identifier that names no pupil writes
// nothing. The line is on the disk (fsync) before this reports success; on an I/O error the
// file keeps what it held.
IoResult AppendToJournal(const std::string &dataFolder, const std::string &id,
                         const JournalEntry &entry);

// Reads the journal of `id` a window of 16 Mio at a time, each under a shared lock held while
// its bytes are read, and gives each entry to onEntry in file order: memory stays bounded
// whatever the journal's size, and onEntry runs with no lock held. A missing journal is no
// error: it has no entries. False when it cannot be read.
bool ScanJournal(const std::string &dataFolder, const std::string &id,
                 const std::function<void(JournalEntry &&)> &onEntry, JournalScan &scan);

// Reads the journal of `id` as ScanJournal does, keeping its newest kMaxKeptJournalEntries
// entries. False, with empty contents, when it cannot be read.
bool ReadJournal(const std::string &dataFolder, const std::string &id, JournalContents &contents);

} // namespace zolte

#endif
