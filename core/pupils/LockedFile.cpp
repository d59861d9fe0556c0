#include "LockedFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace zolte {
namespace {

using Clock = std::chrono::steady_clock;

// The first wait for a lock, and the longest: short waits first, since a score file is held for
// a few system calls only; longer ones later, so that a program that holds its lock long is not
// asked thousands of times.
constexpr std::chrono::microseconds kFirstLockWait{200};
constexpr std::chrono::microseconds kLongestLockWait{20'000};

// One path component naming an entry of the folder itself.
bool IsEntryName(const std::string &name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

int OpenFlags(FileAccess access) {
    // O_NONBLOCK: opening a FIFO or a device must neither wait nor act before it is refused.
    const int common = O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    switch (access) {
    case FileAccess::Read:
        return O_RDONLY | common;
    case FileAccess::ReadWrite:
        return O_RDWR | common;
    case FileAccess::CreateNew:
        return O_RDWR | O_CREAT | O_EXCL | common;
    case FileAccess::CreateOrOpen:
        return O_RDWR | O_CREAT | common;
    }
    return O_RDONLY | common;
}

FileOpenFailure OpenFailure(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileOpenFailure::Missing;
    case ELOOP:  // the last component is a symbolic link
    case EISDIR: // a folder opened for writing
    case ENXIO:  // a socket, or a device without its driver
        return FileOpenFailure::NotRegular;
    case EEXIST:
        return FileOpenFailure::Exists;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return FileOpenFailure::NotAllowed;
    default:
        return FileOpenFailure::Failed;
    }
}

// Takes the lock on the whole file, waiting up to the timeout for another holder to release it.
// Returns 0, or the error that stopped it (EAGAIN when the time ran out).
int TakeLock(int fd, FileLock lock, std::chrono::milliseconds timeout) {
    if (lock == FileLock::None) {
        return 0;
    }
    struct flock range {};
    range.l_type = lock == FileLock::Shared ? F_RDLCK : F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = 0;
    range.l_len = 0; // to the end of the file, however far it grows
    const Clock::time_point deadline = Clock::now() + timeout;
    std::chrono::microseconds wait = kFirstLockWait;
    // F_OFD_SETLKW has no timeout of its own, and breaking it off with a signal would disturb
    // the program that uses this file; so the lock is asked for again after short waits.
    for (;;) {
        if (fcntl(fd, F_OFD_SETLK, &range) == 0) {
            return 0;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EAGAIN && errno != EACCES) {
            return errno;
        }
        const Clock::time_point now = Clock::now();
        if (now >= deadline) {
            return EAGAIN;
        }
        std::this_thread::sleep_for(std::min<Clock::duration>(wait, deadline - now));
        wait = std::min(wait * 2, kLongestLockWait);
    }
}

} // namespace

bool SyncFolder(const std::string &folder) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = fsync(fd) == 0;
    close(fd);
    return synced;
}

LockedFile::LockedFile(const std::string &folder, const std::string &name, FileAccess access,
                       FileLock lock, std::chrono::milliseconds lockTimeout) {
    if (!IsEntryName(name)) {
        failure_ = FileOpenFailure::BadName;
        return;
    }
    const std::string path = folder + name;
    int fd;
    do {
        fd = open(path.c_str(), OpenFlags(access), 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        systemError_ = errno;
        failure_ = OpenFailure(systemError_);
        return;
    }
    struct stat status;
    if (fstat(fd, &status) != 0) {
        systemError_ = errno;
        failure_ = FileOpenFailure::Failed;
        close(fd);
        return;
    }
    if (!S_ISREG(status.st_mode) || status.st_nlink > 1) {
        failure_ = FileOpenFailure::NotRegular;
        close(fd);
        return;
    }
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) {
        (void)fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    if (const int error = TakeLock(fd, lock, lockTimeout); error != 0) {
        systemError_ = error;
        failure_ = error == EAGAIN ? FileOpenFailure::LockTimeout : FileOpenFailure::LockFailed;
        close(fd);
        return;
    }
    fd_ = fd;
}

LockedFile::~LockedFile() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

LockedFile::LockedFile(LockedFile &&other) noexcept
    : fd_(std::exchange(other.fd_, -1)), failure_(other.failure_),
      systemError_(other.systemError_) {}

LockedFile &LockedFile::operator=(LockedFile &&other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
        failure_ = other.failure_;
        systemError_ = other.systemError_;
    }
    return *this;
}

off_t LockedFile::Size() const {
    struct stat status;
    return fstat(fd_, &status) == 0 ? status.st_size : -1;
}

ssize_t LockedFile::ReadAt(off_t offset, void *bytes, size_t size) const {
    auto *into = static_cast<uint8_t *>(bytes);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = pread(fd_, into + done, size - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return -1;
        }
        if (n == 0) {
            break;
        }
        done += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

ssize_t LockedFile::WriteAt(off_t offset, const void *bytes, size_t size) const {
    ssize_t n;
    do {
        n = pwrite(fd_, bytes, size, offset);
    } while (n < 0 && errno == EINTR);
    return n;
}

bool LockedFile::Truncate(off_t size) const {
    int result;
    do {
        result = ftruncate(fd_, size);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

bool LockedFile::Sync() const {
    int result;
    do {
        result = fsync(fd_);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

bool LockedFile::Close() {
    if (fd_ < 0) {
        return true;
    }
    const int result = close(std::exchange(fd_, -1));
    return result == 0;
}

} // namespace zolte
