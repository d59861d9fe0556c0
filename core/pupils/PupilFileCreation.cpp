#include "PupilFileCreation.h"

#include "LockedFile.h"
#include "UnnamedFile.h"
#include "WriteStep.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace zolte {
namespace {

// An existing entry of the name: a score file, or something else in its place.
PupilFileCreation ExistingEntry(const std::string &path) {
    struct stat status;
    if (lstat(path.c_str(), &status) == 0 && (!S_ISREG(status.st_mode) || status.st_nlink > 1)) {
        return PupilFileCreation::NotRegular;
    }
    return PupilFileCreation::AlreadyExists;
}

PupilFileCreation SystemFailure(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return PupilFileCreation::NoFolder;
    case EACCES:
    case EPERM:
    case EROFS:
        return PupilFileCreation::NotAllowed;
    default:
        return PupilFileCreation::WriteFailed;
    }
}

PupilFileCreation LockedFileFailure(const LockedFile &file) {
    switch (file.Failure()) {
    case FileOpenFailure::Missing:
        return PupilFileCreation::Missing;
    case FileOpenFailure::NotRegular:
    case FileOpenFailure::BadName:
        return PupilFileCreation::NotRegular;
    case FileOpenFailure::NotAllowed:
        return PupilFileCreation::NotAllowed;
    case FileOpenFailure::LockTimeout:
        return PupilFileCreation::LockTimeout;
    case FileOpenFailure::LockFailed:
        return PupilFileCreation::LockFailed;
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
    // The header is written whole and synced before the file gets its name, which it gets only
    // where that name is free: a killed creation leaves no empty file that would block the
    // pupil, and an existing file, or one that another program creates meanwhile, is never
    // replaced.
    const PupilHeaderBytes bytes = EncodePupilHeader(header);
    UnnamedFile file(dataFolder, "." + name + ".", 0666);
    if (!file.IsOpen()) {
        return SystemFailure(file.Error());
    }
    if (!file.WriteAndSync(
            std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()))) {
        return SystemFailure(file.Error());
    }
    ReachWriteStep(WriteStep::PupilFileWritten);
    if (const int error = file.LinkAs(name); error != 0) {
        return error == EEXIST ? ExistingEntry(dataFolder + name) : SystemFailure(error);
    }
    if (file.SyncFolder() != 0) {
        // Not surely on the disk: the pupil is not reported as created, and leaves no file.
        unlink((dataFolder + name).c_str());
        return PupilFileCreation::WriteFailed;
    }
    return PupilFileCreation::Created;
}

PupilFileCreation RecreatePupilFile(const std::string &dataFolder, const std::string &id,
                                    const PupilHeader &header) {
    if (!CheckNewPupilId(id).Ok()) {
        return PupilFileCreation::BadIdentifier;
    }
    const std::string name = ScoreFileName(id);
    // In place, under the exclusive lock: a player that waits for the lock then finds the new
    // header, and no record can be appended to the file between the check and the write.
    LockedFile file(dataFolder, name, FileAccess::ReadWrite, FileLock::Exclusive);
    if (!file.IsOpen()) {
        const PupilFileCreation failure = LockedFileFailure(file);
        return failure == PupilFileCreation::Missing ? CreatePupilFile(dataFolder, id, header)
                                                     : failure;
    }
    const off_t size = file.Size();
    if (size < 0) {
        return PupilFileCreation::WriteFailed;
    }
    if (size >= kPupilHeaderSize + kScoreRecordSize) {
        return PupilFileCreation::HoldsRecords;
    }
    if (!WriteWhole(file, EncodePupilHeader(header)) || !file.Truncate(kPupilHeaderSize) ||
        !file.Sync() || !file.Close()) {
        return PupilFileCreation::WriteFailed;
    }
    return PupilFileCreation::Created;
}

} // namespace zolte
