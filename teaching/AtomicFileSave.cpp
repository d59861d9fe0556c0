/*
 * Reads a file for editing, and saves one by writing a fresh file beside it and renaming that over
 * the old one. Reading and saving both open the path through OpenEntry, judge the open descriptor
 * and only then read from it, so the file checked is the file read. A save works in a fixed order:
 * stale temporaries go, the file in place is checked, read and compared with the caller's version,
 * the new bytes are written, the entry is looked at once more, the old bytes become the backup,
 * and the new file takes the name last. Refusals come back as French text in the result.
 */
#include "AtomicFileSave.h"

#include "UnnamedFile.h"
#include "WriteStep.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string ReasonOf(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return "le système refuse d'écrire dans ce dossier";
    case EROFS:
        return "le disque est en lecture seule";
    // A spent quota and a file above the size limit are told as a full disk too.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "le disque est plein";
    case ENOENT:
    case ENOTDIR:
        return "le dossier n'existe pas";
    // The path itself has been refused earlier if it was a folder, so a folder in the way of a
    // rename is put down to the backup's name.
    case EISDIR:
        return "un dossier porte le nom de la copie de sauvegarde (.bak)";
    default:
        return "l'écriture a échoué";
    }
}

// ok and changedOnDisk both stay false, which sets a refusal apart from what ChangedOnDisk
// returns.
SaveResult Refusal(const std::string &path, const std::string &reason) {
    SaveResult result;
    result.error =
        "impossible d'enregistrer " + path + " : " + reason + " ; le fichier reste tel qu'il était";
    return result;
}

// For errno values from the writing stage; the checks made before it word their own reasons and
// call Refusal directly.
SaveResult Failure(const std::string &path, int error) {
    return Refusal(path, ReasonOf(error));
}

std::string KindText(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "c'est un dossier";
    }
    if (S_ISFIFO(mode)) {
        return "c'est un tube nommé (FIFO)";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "c'est un périphérique";
    }
    if (S_ISSOCK(mode)) {
        return "c'est une socket";
    }
    return "ce n'est pas un fichier ordinaire";
}

// Why the opened entry is no file to edit; empty for a regular file with one name.
std::string EntryRefusal(const struct stat &status) {
    // The kind comes before the link count: a folder often counts several links and would get the
    // wrong reason.
    if (!S_ISREG(status.st_mode)) {
        return KindText(status.st_mode);
    }
    if (status.st_nlink > 1) {
        return "le fichier a d'autres noms (liens physiques), qui changeraient avec lui";
    }
    return {};
}

// Opens the entry itself, never what a link names, and never waits on a FIFO or a device.
int OpenEntry(const std::string &path) {
    int fd;
    do {
        // O_NONBLOCK lets a FIFO without a writer open at once, and O_NOFOLLOW makes a symbolic
        // link fail with ELOOP, which OpenRefusal words. Only the last part of the path is held to
        // this: links among the parent folders are still followed.
        fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

std::string OpenRefusal(int error) {
    switch (error) {
    case ELOOP:
        return "c'est un lien symbolique ; ouvrez le fichier vers lequel il mène";
    case EACCES:
    case EPERM:
        return "le système refuse de le lire";
    // What open gives for a socket, which therefore never reaches KindText from here.
    case ENXIO:
        return "ce n'est pas un fichier ordinaire";
    case ENOENT:
        return "le fichier n'existe pas";
    case ENOTDIR:
        return "un élément du chemin n'est pas un dossier";
    default:
        return "il ne peut pas être lu";
    }
}

// The effective group is tested by itself because getgroups need not list it.
bool InGroup(gid_t group) {
    if (group == getegid()) {
        return true;
    }
    // A size of 0 only asks for the number of groups. If that fails, the vector is empty, the
    // second call fails too and the answer is false.
    const int count = getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<size_t>(std::max(count, 0)));
    const int read = getgroups(count, groups.data());
    return read > 0 && std::find(groups.begin(), groups.begin() + read, group) != groups.end();
}

// Whether the file's own permissions let the user write it, as for any user: the
// administrator's account passes every check of the system, but a file that its owner made
// read-only, or another user's, must not be replaced for it either.
bool ModeAllowsWriting(const struct stat &status) {
    // The first class that fits decides alone, as in the system's own check: the owner of a file
    // with mode 0464 is refused although the group may write.
    if (status.st_uid == geteuid()) {
        return (status.st_mode & S_IWUSR) != 0;
    }
    if (InGroup(status.st_gid)) {
        return (status.st_mode & S_IWGRP) != 0;
    }
    return (status.st_mode & S_IWOTH) != 0;
}

std::string PermissionRefusal(const struct stat &status) {
    // 0222 covers the three write bits: 0444 leaves 0, read-only for everyone, while 0644 leaves
    // 0200 and goes on to the question of the owner.
    if ((status.st_mode & 0222) == 0) {
        return "le fichier est en lecture seule";
    }
    if (status.st_uid != geteuid()) {
        return "le fichier appartient à un autre utilisateur, et vous n'avez pas le droit de le "
               "modifier";
    }
    return "vous n'avez pas le droit de modifier ce fichier";
}

// Why the user may not write the file, although the folder may let the save replace it; empty
// when the user may.
std::string WriteRefusal(const std::string &path, const struct stat &status) {
    // AT_EACCESS asks for the effective user, the one that the save's own calls run as. A
    // read-only disk is told apart because the mode bits show nothing of it.
    if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        return errno == EROFS ? ReasonOf(EROFS) : PermissionRefusal(status);
    }
    // Other accounts keep the system's answer, which may rest on more than the mode bits, such as
    // access lists.
    if (geteuid() == 0 && !ModeAllowsWriting(status)) {
        return PermissionRefusal(status);
    }
    return {};
}

// True only once read returns 0, the end of the file; a short read just goes round again. After a
// failure bytes may hold a part, so callers must drop it.
bool ReadAll(int fd, std::string &bytes) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return n == 0;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
}

bool SameTime(const timespec &a, const timespec &b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The bytes come last, after the cheap tests, and catch a rewrite that kept size and time. A new
// modification time alone already counts as another version.
bool SameVersion(const FileVersion &a, const FileVersion &b) {
    return a.size == b.size && SameTime(a.modified, b.modified) && a.bytes == b.bytes;
}

// The bytes are taken by value: a reading moves them in, while the save's comparison passes a copy
// and keeps its own for the backup.
FileVersion VersionOf(const struct stat &status, std::string bytes) {
    return {status.st_size, status.st_mtim, std::move(bytes)};
}

// Removes the temporary files that saves killed part way left in the folder, long enough ago
// that no save still writes them; only the user's own, and only regular files.
void RemoveStaleTemporaries(const std::string &folder) {
    // A bare file name gives an empty folder, which opendir would not accept. A folder that cannot
    // be listed only skips the cleaning, not the save.
    DIR *entries = opendir(folder.empty() ? "." : folder.c_str());
    if (entries == nullptr) {
        return;
    }
    const time_t now = time(nullptr);
    while (const dirent *entry = readdir(entries)) {
        if (!IsSaveTemporaryName(entry->d_name)) {
            continue;
        }
        struct stat status;
        // Looked up in the folder already open and without following links, so a link with such a
        // name is not a regular file and stays. A file dated in the future has a negative age and
        // stays too.
        if (fstatat(dirfd(entries), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == geteuid() &&
            now - status.st_mtime > kStaleTemporaryAge) {
            unlinkat(dirfd(entries), entry->d_name, 0);
        }
    }
    closedir(entries);
}

// The file in place, read through the descriptor that was checked.
struct CurrentFile {
    // While this is false, status and bytes hold nothing to compare or back up.
    bool exists = false;
    struct stat status {};
    std::string bytes;
};

// Whether the entry at path is still the file that was read, unchanged, or still missing.
bool StillInPlace(const std::string &path, const CurrentFile &current) {
    struct stat status;
    // lstat, so that a link put there meanwhile is seen as itself. Only ENOENT means missing;
    // another error counts as a change.
    if (lstat(path.c_str(), &status) != 0) {
        return !current.exists && errno == ENOENT;
    }
    // Device and inode reveal a file renamed into place even when its size and time match; the
    // bytes are not read again.
    return current.exists && status.st_dev == current.status.st_dev &&
           status.st_ino == current.status.st_ino && status.st_size == current.status.st_size &&
           SameTime(status.st_mtim, current.status.st_mtim);
}

SaveResult ChangedOnDisk(const std::string &path) {
    SaveResult changed;
    changed.changedOnDisk = true;
    changed.error = "impossible d'enregistrer " + path +
                    " : il a changé sur le disque depuis qu'il a été ouvert";
    return changed;
}

} // namespace

bool IsSaveTemporaryName(std::string_view name) {
    // The last marker is the one that counts, as the saved file's own name may contain it. In
    // ".a.dat.enregistrement-k3x9q2" it starts at 6, and 6 + 16 + 6 makes the 28 characters
    // required; a start below 2 would leave no name after the dot.
    const size_t marker = name.rfind(kTemporaryMarker);
    if (name.size() < 2 || name[0] != '.' || marker == std::string_view::npos || marker < 2 ||
        name.size() != marker + kTemporaryMarker.size() + 6) {
        return false;
    }
    return std::all_of(name.end() - 6, name.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

EditedFileReading ReadFileToEdit(const std::string &path, size_t maxSize) {
    EditedFileReading reading;
    const int fd = OpenEntry(path);
    if (fd < 0) {
        reading.error = "impossible d'ouvrir " + path + " : " + OpenRefusal(errno);
        return reading;
    }
    struct stat status;
    std::string bytes;
    // An empty refusal lets the next step run, so every outcome passes through the single close
    // below.
    std::string refusal = fstat(fd, &status) == 0 ? EntryRefusal(status) : "il ne peut pas être lu";
    // Tested before reading, so an oversized file is not loaded; exactly maxSize is accepted. The
    // shift gives whole mebibytes: 4194304 is told as 4.
    if (refusal.empty() && static_cast<uintmax_t>(status.st_size) > maxSize) {
        refusal = "il dépasse " + std::to_string(maxSize >> 20) + " Mio";
    }
    if (refusal.empty() && !ReadAll(fd, bytes)) {
        refusal = "erreur de lecture";
    }
    close(fd);
    if (!refusal.empty()) {
        reading.error = "impossible d'ouvrir " + path + " : " + refusal;
        return reading;
    }
    reading.ok = true;
    reading.version = VersionOf(status, std::move(bytes));
    return reading;
}

SaveResult SaveFileAtomically(const std::string &path, std::string_view bytes,
                              const std::optional<FileVersion> &read) {
    const std::filesystem::path full(path);
    // Empty for a bare name, otherwise ending in a slash: "cours/a.dat" splits into "cours/" and
    // "a.dat".
    const std::string folder =
        full.has_parent_path() ? full.parent_path().string() + '/' : std::string();
    const std::string name = full.filename().string();
    // Done before the checks, so it happens even when the save is then refused.
    RemoveStaleTemporaries(folder);

    CurrentFile current;
    if (const int fd = OpenEntry(path); fd >= 0) {
        current.exists = true;
        // Nothing is read before the entry is known to be a regular file: a device may never
        // end.
        std::string refusal = fstat(fd, &current.status) == 0 ? EntryRefusal(current.status)
                                                              : "il ne peut pas être lu";
        if (refusal.empty()) {
            refusal = WriteRefusal(path, current.status);
        }
        if (refusal.empty() && !ReadAll(fd, current.bytes)) {
            refusal = "il ne peut pas être lu";
        }
        close(fd);
        if (!refusal.empty()) {
            return Refusal(path, refusal);
        }
    } else if (errno != ENOENT) {
        // A missing entry is no refusal: the save goes on to create it.
        return Refusal(path, OpenRefusal(errno));
    }
    // Without a version from the caller nothing is compared, and the file in place is replaced
    // whatever it holds.
    if (read &&
        (!current.exists || !SameVersion(*read, VersionOf(current.status, current.bytes)))) {
        return ChangedOnDisk(path);
    }

    // The mask drops the file type and keeps the permissions with the set-id and sticky bits:
    // 0100644 becomes 0644.
    const mode_t mode = current.exists ? current.status.st_mode & 07777 : 0666;
    // Shared by the new file and the backup, and built in the form that IsSaveTemporaryName
    // recognises, so that leftovers of either can be cleaned up later.
    const std::string temporaryPrefix = "." + name + std::string(kTemporaryMarker);
    zolte::UnnamedFile fresh(folder, temporaryPrefix, mode);
    if (!fresh.IsOpen()) {
        return Failure(path, fresh.Error());
    }
    // An existing file's mode is kept whole, whatever the umask.
    if ((current.exists && fchmod(fresh.Descriptor(), mode) != 0) || !fresh.WriteAndSync(bytes)) {
        // When the new file has no error of its own, it was fchmod that failed, and errno has the
        // reason.
        return Failure(path, current.exists && fresh.Error() == 0 ? errno : fresh.Error());
    }
    zolte::ReachWriteStep(zolte::WriteStep::SaveWritten);
    // A colleague's save while the new bytes were written is not replaced either.
    if (read && !StillInPlace(path, current)) {
        return ChangedOnDisk(path);
    }
    if (current.exists) {
        // The backup is written afresh from the bytes read above instead of renaming the old file,
        // so that the path keeps naming a complete file throughout.
        zolte::UnnamedFile backup(folder, temporaryPrefix, mode);
        if (!backup.IsOpen()) {
            return Failure(path, backup.Error());
        }
        if (fchmod(backup.Descriptor(), mode) != 0 || !backup.WriteAndSync(current.bytes)) {
            return Failure(path, backup.Error() != 0 ? backup.Error() : errno);
        }
        // The backup takes its name first: a stop between the two renames leaves the old version
        // under both names.
        if (const int error = backup.ReplaceAs(name + ".bak"); error != 0) {
            return Failure(path, error);
        }
    }
    if (const int error = fresh.ReplaceAs(name); error != 0) {
        return Failure(path, error);
    }
    // A rename is a change to the folder, and could be lost in a power cut until the folder itself
    // is synced.
    if (const int error = fresh.SyncFolder(); error != 0) {
        return Failure(path, error);
    }
    SaveResult saved;
    struct stat status;
    // Asked of the descriptor, not the path, so that the version describes the bytes just written
    // even if someone has replaced the file since.
    if (fstat(fresh.Descriptor(), &status) == 0) {
        saved.saved = VersionOf(status, std::string(bytes));
    }
    saved.ok = true;
    return saved;
}
