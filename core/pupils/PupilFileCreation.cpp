#include "PupilFileCreation.h"

#include "LockedFile.h"

#include <sys/stat.h>
#include <unistd.h>

namespace zolte {
namespace {

// An existing entry of the name: a score file, or something else in its place.
PupilFileCreation ExistingEntry(const std::string &path) {
    struct stat status;
    if (lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        return PupilFileCreation::NotRegular;
    }
    return PupilFileCreation::AlreadyExists;
}

PupilFileCreation CreationFailure(const LockedFile &file, const std::string &path) {
    switch (file.Failure()) {
    case FileOpenFailure::Exists:
        return ExistingEntry(path);
    case FileOpenFailure::Missing:
        return PupilFileCreation::NoFolder;
    case FileOpenFailure::NotAllowed:
        return PupilFileCreation::NotAllowed;
    case FileOpenFailure::LockTimeout:
    case FileOpenFailure::LockFailed:
        // O_EXCL created the file before the lock failed: it is this program's to remove.
        unlink(path.c_str());
        return PupilFileCreation::WriteFailed;
    default:
        return PupilFileCreation::WriteFailed;
    }
}

bool WriteWhole(const LockedFile &file, const PupilHeaderBytes &bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            file.WriteAt(static_cast<off_t>(done), bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

PupilFileCreation CreatePupilFile(const std::string &dataFolder, const std::string &id,
                                  const PupilHeader &header) {
    if (!CheckNewPupilId(id).Ok()) {
        return PupilFileCreation::BadIdentifier;
    }
    const std::string name = ScoreFileName(id);
    const std::string path = dataFolder + name;
    // O_EXCL makes the existence test and the creation one step: an existing file, or one that
    // another program creates meanwhile, is never written. The lock keeps a player that finds
    // the new file from reading its header before it is whole.
    LockedFile file(dataFolder, name, FileAccess::CreateNew, FileLock::Exclusive);
    if (!file.IsOpen()) {
        return CreationFailure(file, path);
    }
    const bool written = WriteWhole(file, EncodePupilHeader(header));
    if (!written) {
        unlink(path.c_str());
        file.Close();
        return PupilFileCreation::WriteFailed;
    }
    if (!file.Close()) {
        unlink(path.c_str());
        return PupilFileCreation::WriteFailed;
    }
    return PupilFileCreation::Created;
}

} // namespace zolte
