#include "JournalFile.h"

#include "LockedFile.h"
#include "Utf8Text.h"
#include "Windows1252.h"

#include <algorithm>

namespace zolte {
namespace {

// The most bytes of a journal held at once.
constexpr off_t kJournalWindowSize = off_t{16} << 20;

// Reads at most kJournalWindowSize bytes of the journal from offset into window, under a shared
// lock held for the reading only: the lines are taken after it, so that a slow reader (a pipe
// to a pager) never keeps the player from appending. An empty window is the end; false when the
// file cannot be read, a missing file at the start being no error.
bool ReadJournalWindow(const std::string &dataFolder, const std::string &fileName, off_t offset,
                       std::string &window, JournalScan &scan) {
    window.clear();
    const LockedFile file(dataFolder, fileName, FileAccess::Read, FileLock::Shared);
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

bool IsJournalText(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<uint8_t>(c) < 0x80; }) ||
           IsMultiByteUtf8(text);
}

namespace {

std::string WithoutControlCharacters(std::string text) {
    std::replace_if(
        text.begin(), text.end(),
        [](char c) { return static_cast<uint8_t>(c) < 0x20 || c == 0x7F; }, '?');
    return text;
}

} // namespace

std::string JournalNameText(std::string_view name) {
    return IsJournalText(name) ? WithoutControlCharacters(std::string(name))
                               : JournalTextOfWindows1252(name);
}

std::string JournalTextOfWindows1252(std::string_view text) {
    std::string utf8;
    for (const char c : text) {
        AppendUtf8(utf8, Windows1252ToUnicode(static_cast<uint8_t>(c)));
    }
    return WithoutControlCharacters(std::move(utf8));
}

IoResult AppendJournalLines(const std::string &dataFolder, const std::string &fileName,
                            const std::string &titleLine, const std::string &lines) {
    LockedFile file(dataFolder, fileName, FileAccess::CreateOrOpen, FileLock::Exclusive);
    if (!file.IsOpen()) {
        return IoErrorOn(fileName);
    }
    const off_t size = file.Size();
    char last = '\n';
    if (size < 0 || (size > 0 && file.ReadAt(size - 1, &last, 1) != 1)) {
        return IoErrorOn(fileName);
    }
    // A last line left without its end (by an editor, or a disk that filled up) keeps apart
    // from the new ones.
    std::string text = size == 0 ? titleLine + '\n' : last != '\n' ? "\n" : "";
    text += lines;
    // The lines count as written only once they are on the disk, and a new journal once its
    // name is too.
    if (file.WriteAt(size, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
        !file.Sync() || (size == 0 && !SyncFolder(dataFolder))) {
        (void)file.Truncate(size);
        return IoErrorOn(fileName);
    }
    if (!file.Close()) {
        return IoErrorOn(fileName);
    }
    return {};
}

bool ScanJournalLines(const std::string &dataFolder, const std::string &fileName,
                      const std::string &titleLine, size_t maxLineSize,
                      const std::function<bool(std::string_view)> &takeLine, JournalScan &scan) {
    scan = JournalScan{};
    const auto take = [&](std::string_view line) {
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (line.empty() || line == titleLine) {
            return;
        }
        if (line.size() > maxLineSize || !takeLine(line)) {
            ++scan.damagedLines;
        }
    };
    // The bytes read and not yet taken: the start of a line that the next window ends. A line
    // past maxLineSize is counted once and skipped to its end.
    std::string pending;
    bool skippingLongLine = false;
    std::string window;
    for (off_t offset = 0;;) {
        if (!ReadJournalWindow(dataFolder, fileName, offset, window, scan)) {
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
                take(bytes.substr(0, end));
            } else {
                pending.append(bytes.substr(0, end));
                take(pending);
                pending.clear();
            }
            bytes.remove_prefix(end + 1);
        }
        if (!skippingLongLine) {
            pending.append(bytes);
            if (pending.size() > maxLineSize) {
                ++scan.damagedLines;
                pending.clear();
                skippingLongLine = true;
            }
        }
    }
    if (!skippingLongLine && !pending.empty()) {
        take(pending);
    }
    return true;
}

} // namespace zolte
