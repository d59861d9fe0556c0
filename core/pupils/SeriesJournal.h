// A pupil's journal of series, "<id>.jnl" beside the score file: what the score file cannot
// hold, when each recorded series was played and how it went. UTF-8 CSV with ';' between the
// fields and a title line; the player appends one line at the end of each recorded series and
// creates the file when it is missing.
#ifndef ZOLTE_SERIESJOURNAL_H
#define ZOLTE_SERIESJOURNAL_H

#include "ScoreFile.h"

#include <cstdint>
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
    std::vector<JournalEntry> entries; // in file order
    size_t damagedLines = 0;           // lines that are no entry, skipped
};

inline constexpr char kJournalSeparator = ';';

// A journal is read whole only up to this size (some 200 000 series), so that no file can
// take a reader's memory.
inline constexpr off_t kMaxJournalSize = off_t{16} << 20;

// The file of pupil `id` (first 8 bytes, as for the score file).
std::string JournalFileName(const std::string &id);

// The title line and the line of an entry, without line end.
std::string JournalTitleLine();
std::string JournalLine(const JournalEntry &entry);
// The entry of a line; none when it is damaged.
std::optional<JournalEntry> ParseJournalLine(std::string_view line);
// Every line of a journal's text; the title line is no entry and no damage.
JournalContents ParseJournal(std::string_view text);

// A system name (a file or program name) as UTF-8 for the journal: kept when it is UTF-8, read
// as Windows-1252 otherwise; a control character, which would split the line, becomes '?'.
std::string JournalNameText(std::string_view name);

// Appends the entry to the journal of `id` in the folder, under an exclusive lock, with the
// title line first when the file is new or empty. An identifier that names no pupil writes
// nothing. The line is on the disk (fsync) before this reports success; on an I/O error the
// file keeps what it held.
IoResult AppendToJournal(const std::string &dataFolder, const std::string &id,
                         const JournalEntry &entry);

// Reads the journal of `id` under a shared lock. A missing journal is no error: it has no
// entries. False, with empty contents, when it cannot be read or is larger than
// kMaxJournalSize.
bool ReadJournal(const std::string &dataFolder, const std::string &id, JournalContents &contents);

} // namespace zolte

#endif
