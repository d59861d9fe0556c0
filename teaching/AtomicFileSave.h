// Saving a file so that it is never found half written, never written through a link, and never
// over a colleague's change in silence: the new bytes go into a file of their own beside it
// (unnamed where the file system allows, so that a save killed part way leaves nothing), are
// synced to the disk and only then renamed over it; the previous version is kept beside it with
// ".bak" after its name.
#ifndef ZOLTE_TEACHING_ATOMICFILESAVE_H
#define ZOLTE_TEACHING_ATOMICFILESAVE_H

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

// What the editor read of a file, to tell at the next save whether someone changed it since.
struct FileVersion {
    off_t size = 0;
    timespec modified{};
    std::string bytes;
};

struct EditedFileReading {
    bool ok = false;
    std::string error; // in French, when not ok
    FileVersion version;
};

// Reads a file to edit: only a regular file with one name, opened without following a link and
// without waiting on a FIFO or a device; anything else is refused with its reason. A file
// larger than maxSize is refused too.
EditedFileReading ReadFileToEdit(const std::string &path, size_t maxSize);

struct SaveResult {
    bool ok = false;
    std::string error; // in French, when not ok
    // Not saved because the file on disk is not the version the editor read: its size, its
    // modification time or its bytes differ. Nothing was written.
    bool changedOnDisk = false;
    FileVersion saved; // when ok: the file as it now stands
};

// Writes bytes as the file at path. The file in place must be a regular file with one name,
// which the user may write; a link, a FIFO, a device, a folder, a file with other names (hard
// links), a read-only file or another user's are refused with the reason, and nothing is
// written. With `read`, the file on disk must still be that version (a missing one is none):
// otherwise changedOnDisk, and nothing is written. On a failure the file, and its ".bak", keep
// what they held, and no file of the save is left behind. Temporary files of an earlier save
// to the same folder that was killed part way, older than kStaleTemporaryAge, are removed.
SaveResult SaveFileAtomically(const std::string &path, std::string_view bytes,
                              const std::optional<FileVersion> &read = std::nullopt);

// The age after which a temporary file of a save is surely no save in progress.
inline constexpr time_t kStaleTemporaryAge = 24 * 3600;

// Whether a file name is that of a save's temporary file: "." then the saved file's name, then
// kTemporaryMarker and six characters.
bool IsSaveTemporaryName(std::string_view name);
inline constexpr std::string_view kTemporaryMarker = ".enregistrement-";

#endif
