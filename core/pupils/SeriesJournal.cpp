#include "SeriesJournal.h"

#include "CsvLine.h"
#include "LocalTimeText.h"
#include "LockedFile.h"
#include "PupilId.h"
#include "Utf8Text.h"
#include "Windows1252.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace zolte {
namespace {

const std::vector<std::string> kTitles{"date",          "fichier",   "programme",
                                       "score",         "exercices", "premier_essai",
                                       "apres_erreurs", "reveles",   "duree_s"};

constexpr long long kMaxDuration = 100LL * 365 * 24 * 3600;

// The most bytes of a journal held at once: a whole journal of some 200 000 series.
constexpr off_t kJournalWindowSize = off_t{16} << 20;

bool IsUtf8Text(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<uint8_t>(c) < 0x80; }) ||
           IsMultiByteUtf8(text);
}

constexpr size_t kFieldCount = 9;
using JournalFields = std::array<std::string_view, kFieldCount>;

// A whole decimal number from 0 to max, digits only.
std::optional<long long> Number(std::string_view field, long long max) {
    long long value = 0;
    const char *end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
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

// Reads at most kJournalWindowSize bytes of the journal from offset into window, under a shared
// lock held for the reading only: the entries are taken after it, so that a slow reader (a
// pipe to a pager) never keeps the player from appending. An empty window is the end; false
// when the file cannot be read, a missing file at the start being no error.
bool ReadJournalWindow(const std::string &dataFolder, const std::string &id, off_t offset,
                       std::string &window, JournalScan &scan) {
    window.clear();
    const LockedFile file(dataFolder, JournalFileName(id), FileAccess::Read, FileLock::Shared);
    if (!file.IsOpen()) {
        return offset == 0 && file.Failure() == FileOpenFailure::Missing;
    }
    scan.exists = true;
    const off_t size = file.Size();
    if (size < 0) {
        return false;
    }
    const off_t left = std::max<off_t>(size - offset, 0);
    window.resize(static_cast<size_t>(std::min<off_t>(left, kJournalWindowSize)));
    size_t filled = 0;
    while (filled < window.size()) {
        const ssize_t n = file.ReadAt(offset + static_cast<off_t>(filled), window.data() + filled,
                                      window.size() - filled);
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            break;
        }
        filled += static_cast<size_t>(n);
    }
    window.resize(filled);
    return true;
}

} // namespace

std::string JournalFileName(const std::string &id) {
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
    if (!IsUtf8Text(line)) {
        return std::nullopt;
    }
    JournalFields fields;
    // Most lines quote nothing: their fields are read in place, with no copy.
    if (line.find('"') == std::string_view::npos) {
        size_t count = 0;
        for (size_t pos = 0;; ++pos) {
            const size_t next = line.find(kJournalSeparator, pos);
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
        fields[i] = (*split)[i];
    }
    return EntryOf(fields);
}

JournalContents ParseJournal(std::string_view text) {
    JournalContents contents;
    contents.exists = true;
    const std::string title = JournalTitleLine();
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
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

std::string JournalNameText(std::string_view name) {
    std::string text;
    if (IsUtf8Text(name)) {
        text = name;
    } else {
        for (const char c : name) {
            AppendUtf8(text, Windows1252ToUnicode(static_cast<uint8_t>(c)));
        }
    }
    std::replace_if(
        text.begin(), text.end(),
        [](char c) { return static_cast<uint8_t>(c) < 0x20 || c == 0x7F; }, '?');
    return text;
}

IoResult AppendToJournal(const std::string &dataFolder, const std::string &id,
                         const JournalEntry &entry) {
    if (!NamesPupil(id)) {
        return {};
    }
    const std::string name = JournalFileName(id);
    LockedFile file(dataFolder, name, FileAccess::CreateOrOpen, FileLock::Exclusive);
    if (!file.IsOpen()) {
        return IoErrorOn(name);
    }
    const off_t size = file.Size();
    char last = '\n';
    if (size < 0 || (size > 0 && file.ReadAt(size - 1, &last, 1) != 1)) {
        return IoErrorOn(name);
    }
    // A last line left without its end (by an editor, or a disk that filled up) keeps apart
    // from the new one.
    std::string text = size == 0 ? JournalTitleLine() + '\n' : last != '\n' ? "\n" : "";
    text += JournalLine(entry) + '\n';
    // The line counts as written only once it is on the disk, and a new journal once its name
    // is too.
    if (file.WriteAt(size, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
        !file.Sync() || (size == 0 && !SyncFolder(dataFolder))) {
        (void)file.Truncate(size);
        return IoErrorOn(name);
    }
    if (!file.Close()) {
        return IoErrorOn(name);
    }
    return {};
}

bool ScanJournal(const std::string &dataFolder, const std::string &id,
                 const std::function<void(JournalEntry &&)> &onEntry, JournalScan &scan) {
    scan = JournalScan{};
    if (!NamesPupil(id)) {
        return true;
    }
    const std::string title = JournalTitleLine();
    const auto takeLine = [&](std::string_view line) {
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (line.empty() || line == title) {
            return;
        }
        std::optional<JournalEntry> entry;
        if (line.size() <= kMaxJournalLineSize) {
            entry = ParseJournalLine(line);
        }
        if (entry) {
            onEntry(std::move(*entry));
        } else {
            ++scan.damagedLines;
        }
    };
    // The bytes read and not yet taken: the start of a line that the next window ends. A line
    // past kMaxJournalLineSize is counted once and skipped to its end.
    std::string pending;
    bool skippingLongLine = false;
    std::string window;
    for (off_t offset = 0;;) {
        if (!ReadJournalWindow(dataFolder, id, offset, window, scan)) {
            return false;
        }
        if (window.empty()) {
            break;
        }
        offset += static_cast<off_t>(window.size());
        std::string_view bytes(window);
        for (size_t end = bytes.find('\n'); end != std::string_view::npos; end = bytes.find('\n')) {
            if (skippingLongLine) {
                skippingLongLine = false;
            } else if (pending.empty()) {
                takeLine(bytes.substr(0, end));
            } else {
                pending.append(bytes.substr(0, end));
                takeLine(pending);
                pending.clear();
            }
            bytes.remove_prefix(end + 1);
        }
        if (!skippingLongLine) {
            pending.append(bytes);
            if (pending.size() > kMaxJournalLineSize) {
                ++scan.damagedLines;
                pending.clear();
                skippingLongLine = true;
            }
        }
    }
    if (!skippingLongLine && !pending.empty()) {
        takeLine(pending);
    }
    return true;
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
    std::rotate(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(next), ring.end());
    contents.exists = scan.exists;
    contents.entries = std::move(ring);
    contents.damagedLines = scan.damagedLines;
    contents.olderEntriesLeftOut = seen - contents.entries.size();
    return true;
}

} // namespace zolte
