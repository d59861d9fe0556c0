/*
 * Turns journal entries into CSV lines and back, and ties them to a pupil's identifier.
 * AppendToJournal formats one entry and hands the finished line to JournalFile. In the other
 * direction, ReadJournal runs on ScanJournal, whose callback passes each line through
 * ParseJournalLine to EntryOf; ParseJournal does the same for a text already in memory. The column
 * order is fixed by kTitles, JournalLine and the indexes in EntryOf, so a change to it has to be
 * made in all three.
 */
#include "SeriesJournal.h"

#include "CsvLine.h"
#include "JournalFile.h"
#include "LocalTimeText.h"
#include "PupilId.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace zolte {
namespace {

// ParseJournal recognises the title line by exact comparison, so after a change here the old title
// line of an existing journal counts as damaged.
const std::vector<std::string> kTitles{"date",          "fichier",   "programme",
                                       "score",         "exercices", "premier_essai",
                                       "apres_erreurs", "reveles",   "duree_s"};

// One hundred years of 365 days, 3 153 600 000 seconds; the LL on the first factor matters, since
// the product does not fit a signed 32-bit int.
constexpr long long kMaxDuration = 100LL * 365 * 24 * 3600;

constexpr size_t kFieldCount = 9;
using JournalFields = std::array<std::string_view, kFieldCount>;

// A whole decimal number from 0 to max, digits only.
std::optional<long long> Number(std::string_view field, long long max) {
    long long value = 0;
    const char *end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12a" is caught by stop != end. It
    // does accept a minus, and "-0" would pass as 0, hence the separate test. The empty test comes
    // first because field[0] needs a character.
    if (field.empty() || field[0] == '-' || error != std::errc() || stop != end || value > max) {
        return std::nullopt;
    }
    return value;
}

// The entry of a line's fields; none when one of them is wrong.
std::optional<JournalEntry> EntryOf(const JournalFields &f) {
    const auto score = Number(f[3], 100);
    const auto exercises = Number(f[4], INT16_MAX);
    const auto firstTry = Number(f[5], INT16_MAX);
    const auto afterWrong = Number(f[6], INT16_MAX);
    const auto revealed = Number(f[7], INT16_MAX);
    const auto duration = Number(f[8], kMaxDuration);
    // The optionals are dereferenced only after all have been found set. With 10 exercises, the
    // counts 6, 3 and 2 add up to 11 and the line is refused; a sum below 10 is accepted. The
    // program name may be empty, the problem file may not.
    if (!IsLocalTimeText(f[0]) || f[1].empty() || !score || !exercises || !firstTry ||
        !afterWrong || !revealed || !duration || *firstTry + *afterWrong + *revealed > *exercises) {
        return std::nullopt;
    }
    // The names were written safe for a spreadsheet; the entry holds them as they are.
    return JournalEntry{std::string(f[0]),
                        WithoutSpreadsheetGuard(f[1]),
                        WithoutSpreadsheetGuard(f[2]),
                        static_cast<int>(*score),
                        static_cast<int>(*exercises),
                        static_cast<int>(*firstTry),
                        static_cast<int>(*afterWrong),
                        static_cast<int>(*revealed),
                        *duration};
}

} // namespace

std::string JournalFileName(const std::string &id) {
    // Identifiers that differ only after the first kPupilIdLength bytes share one journal.
    return id.substr(0, kPupilIdLength) + ".jnl";
}

std::string JournalTitleLine() {
    return JoinCsvLine(kTitles, kJournalSeparator);
}

std::string JournalLine(const JournalEntry &entry) {
    return JoinCsvLine({entry.dateTime, entry.problemFile, entry.program,
                        std::to_string(entry.score), std::to_string(entry.exercises),
                        std::to_string(entry.firstTry), std::to_string(entry.afterWrongAnswers),
                        std::to_string(entry.revealed), std::to_string(entry.durationSeconds)},
                       kJournalSeparator);
}

std::optional<JournalEntry> ParseJournalLine(std::string_view line) {
    if (!IsJournalText(line)) {
        return std::nullopt;
    }
    JournalFields fields;
    // Most lines quote nothing: their fields are read in place, with no copy.
    if (line.find('"') == std::string_view::npos) {
        size_t count = 0;
        // With "a;b", the first turn finds the separator at 1 and stores "a"; pos becomes 1 and
        // the loop's increment moves it to 2, where "b" runs to the end. A trailing separator
        // gives one more, empty field.
        for (size_t pos = 0;; ++pos) {
            const size_t next = line.find(kJournalSeparator, pos);
            // Tested before storing, so that a tenth field refuses the line instead of being
            // written past the array.
            if (count == kFieldCount) {
                return std::nullopt;
            }
            fields[count++] = line.substr(pos, next == std::string_view::npos ? next : next - pos);
            if (next == std::string_view::npos) {
                break;
            }
            pos = next;
        }
        return count == kFieldCount ? EntryOf(fields) : std::nullopt;
    }
    const auto split = SplitCsvLine(line, kJournalSeparator);
    if (!split || split->size() != kFieldCount) {
        return std::nullopt;
    }
    for (size_t i = 0; i < kFieldCount; ++i) {
        // These views point into split, which must stay alive until EntryOf has copied the texts
        // into the entry.
        fields[i] = (*split)[i];
    }
    return EntryOf(fields);
}

JournalContents ParseJournal(std::string_view text) {
    JournalContents contents;
    contents.exists = true;
    const std::string title = JournalTitleLine();
    while (!text.empty()) {
        // A last line without a line feed is still parsed: substr takes everything up to the end
        // when end is npos.
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // The title is skipped wherever it stands, not only on the first line.
        if (line.empty() || line == title) {
            continue;
        }
        if (std::optional<JournalEntry> entry = ParseJournalLine(line)) {
            contents.entries.push_back(std::move(*entry));
        } else {
            ++contents.damagedLines;
        }
    }
    return contents;
}

IoResult AppendToJournal(const std::string &dataFolder, const std::string &id,
                         const JournalEntry &entry) {
    if (!NamesPupil(id)) {
        return {};
    }
    // JournalLine gives no line end, so it is added here; without it the next entry would continue
    // on the same line.
    return AppendJournalLines(dataFolder, JournalFileName(id), JournalTitleLine(),
                              JournalLine(entry) + '\n');
}

bool ScanJournal(const std::string &dataFolder, const std::string &id,
                 const std::function<void(JournalEntry &&)> &onEntry, JournalScan &scan) {
    scan = JournalScan{};
    if (!NamesPupil(id)) {
        return true;
    }
    return ScanJournalLines(
        dataFolder, JournalFileName(id), JournalTitleLine(), kMaxJournalLineSize,
        [&](std::string_view line) {
            std::optional<JournalEntry> entry = ParseJournalLine(line);
            if (entry) {
                onEntry(std::move(*entry));
            }
            // Moving the entry out leaves the optional engaged, so this still tells an entry from
            // a damaged line.
            return entry.has_value();
        },
        scan);
}

bool ReadJournal(const std::string &dataFolder, const std::string &id, JournalContents &contents) {
    contents = JournalContents{};
    // The newest entries in a ring: the oldest is overwritten once the ring is full.
    std::vector<JournalEntry> ring;
    size_t next = 0;
    size_t seen = 0;
    JournalScan scan;
    const bool read = ScanJournal(
        dataFolder, id,
        [&](JournalEntry &&entry) {
            // Until the ring is full, next stays 0; from then on it is the index of the oldest
            // entry, the one to overwrite.
            if (ring.size() < kMaxKeptJournalEntries) {
                ring.push_back(std::move(entry));
            } else {
                ring[next] = std::move(entry);
                next = (next + 1) % kMaxKeptJournalEntries;
            }
            ++seen;
        },
        scan);
    if (!read) {
        return false;
    }
    // Puts the oldest kept entry first. If the limit were 3, entries A to E would leave the ring
    // as D, E, C with next at 2, and the rotation gives C, D, E. A ring that never overflowed is
    // left as it is.
    std::rotate(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(next), ring.end());
    contents.exists = scan.exists;
    contents.entries = std::move(ring);
    contents.damagedLines = scan.damagedLines;
    // Counted from contents.entries because ring has been moved from; in the example above, 5 seen
    // less 3 kept gives 2.
    contents.olderEntriesLeftOut = seen - contents.entries.size();
    return true;
}

} // namespace zolte
