/*
 * Owns one descriptor, and the lock tied to it, from the constructor until Close or the
 * destructor. A failed construction leaves fd_ at -1, so IsOpen must be checked before the other
 * calls. Reads and writes take explicit offsets and share no file position.
 */
#include "JournalFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zolte {

JournalFile::JournalFile(const std::string &folder, const std::string &name, bool forAppending) {
    // O_NONBLOCK keeps open from waiting on a FIFO, since the file type is only checked
    // afterwards.
    const int flags =
        (forAppending ? O_RDWR | O_CREAT : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int fd = open((folder + name).c_str(), flags, 0666);
    if (fd < 0) {
        missing_ = errno == ENOENT;
        return;
    }
    struct stat status {};
    // Zeroed start and length cover the whole file however far it grows; OFD locks also require
    // l_pid to be zero.
    struct flock lock {};
    lock.l_type = forAppending ? F_WRLCK : F_RDLCK;
    lock.l_whence = SEEK_SET;
    int locked;
    do {
        // -2 marks a failed fstat or a non-regular file, so that only an interrupted lock call
        // repeats the loop.
        locked = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) ? fcntl(fd, F_OFD_SETLKW, &lock)
                                                                    : -2;
    } while (locked == -1 && errno == EINTR);
    if (locked != 0) {
        close(fd);
        return;
    }
    fd_ = fd;
}

JournalFile::~JournalFile() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

off_t JournalFile::Size() const {
    struct stat status {};
    return fstat(fd_, &status) == 0 ? status.st_size : -1;
}

ssize_t JournalFile::ReadAt(off_t offset, void *bytes, size_t size) const {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = pread(fd_, static_cast<char *>(bytes) + done, size - done, offset + done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return -1;
        }
        // End of file: the count returned is then smaller than size.
        if (n == 0) {
            break;
        }
        done += n;
    }
    return static_cast<ssize_t>(done);
}

ssize_t JournalFile::WriteAt(off_t offset, const void *bytes, size_t size) const {
    ssize_t n;
    do {
        // Only an interruption is retried; a short write is returned as it is, so the caller must
        // compare the count with size.
        n = pwrite(fd_, bytes, size, offset);
    } while (n < 0 && errno == EINTR);
    return n;
}

bool JournalFile::Truncate(off_t size) const {
    return ftruncate(fd_, size) == 0;
}

bool JournalFile::Close() {
    const int result = close(fd_);
    // Cleared even when close fails, so the destructor cannot close a reused descriptor number.
    fd_ = -1;
    return result == 0;
}

} // namespace zolte
