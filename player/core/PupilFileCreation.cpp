/*
 * Creates a score file that holds only an encoded header. The identifier is checked before it
 * becomes part of a path, then the file is created exclusively, written and closed. A failure
 * after creation removes the file again, so that a retry is not answered with AlreadyExists.
 */
#include "PupilFileCreation.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace zolte {
namespace {

constexpr size_t kMaxPupilIdLength = 8;

PupilFileCreation CreationFailure(int error) {
    switch (error) {
    case EEXIST:
        return PupilFileCreation::AlreadyExists;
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

bool WriteWhole(int fd, const PupilHeaderBytes &bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the bytes: if 20 of 53 go out, the next call starts at
        // byte 20 with 33 left. An interrupted call is repeated; a result of 0 counts as failure,
        // which keeps the loop from spinning.
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += n;
    }
    return true;
}

} // namespace

PupilIdProblem CheckPupilId(const std::string &id) {
    if (id.empty()) {
        return PupilIdProblem::Empty;
    }
    if (id.size() > kMaxPupilIdLength) {
        return PupilIdProblem::TooLong;
    }
    for (const char c : id) {
        if (c == '/' || c == '\\') {
            return PupilIdProblem::FolderSign;
        }
        // Without the cast, bytes from 0x80 up would be negative where char is signed and pass for
        // blanks. A NUL byte is caught here too, so it cannot cut the path short.
        if (static_cast<unsigned char>(c) <= ' ') {
            return PupilIdProblem::Blank;
        }
    }
    if (id == "." || id == "..") {
        return PupilIdProblem::DotName;
    }
    return PupilIdProblem::None;
}

PupilFileCreation CreatePupilFile(const std::string &dataFolder, const std::string &id,
                                  const PupilHeader &header) {
    if (CheckPupilId(id) != PupilIdProblem::None) {
        return PupilFileCreation::BadIdentifier;
    }
    const std::string path = dataFolder + id + ".sco";
    // O_EXCL makes the existence test and the creation one step: an existing file, or one that
    // another program creates meanwhile, is never written.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return CreationFailure(errno);
    }
    const bool written = WriteWhole(fd, EncodePupilHeader(header));
    // Closed in its own statement so that the descriptor is released even after a failed write.
    const bool closed = close(fd) == 0;
    if (!written || !closed) {
        // Exclusive creation succeeded, so the file removed is the one made here.
        unlink(path.c_str());
        return PupilFileCreation::WriteFailed;
    }
    return PupilFileCreation::Created;
}

} // namespace zolte
