// A file of the shared data folder, opened so that nobody who can write into the folder can
// lead the program to another file, and locked so that programs on several machines that change
// it at once lose nothing.
//
// The file is the entry `name` directly inside `folder`: the name is one path component, its
// last component is opened without following a symbolic link (O_NOFOLLOW), and the opened file
// must be a regular file with one name (fstat: S_ISREG, st_nlink 1) before anything is read or
// written; a link, a folder, a device or a FIFO in its place is refused, and opening it has no
// effect (O_NONBLOCK while opening). A hard link counts as a link: its other name may lie
// outside the folder, where writing through it would change another file. The folder itself
// may be a link.
//
// The lock is an open-file-description lock (F_OFD_SETLK) on the whole file: shared for
// readers, exclusive for writers, taken right after the open and held until the file is closed.
// Unlike flock, such locks reach the other machines of an NFS (through lockd) or SMB mount.
// A lock that cannot be had within the timeout fails the open, with nothing read or written.
//
// Used for the pupils' score files and for any other file kind of the folder that several
// programs change: open, then read and write at offsets under the lock; closing releases it.
#ifndef ZOLTE_LOCKEDFILE_H
#define ZOLTE_LOCKEDFILE_H

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/types.h>

namespace zolte {

// How long an open waits for another program to release its lock.
inline constexpr std::chrono::milliseconds kFileLockTimeout{10'000};

enum class FileAccess {
    Read,         // an existing file, read only
    ReadWrite,    // an existing file
    CreateNew,    // a new file, read and write; an existing entry of that name is refused
    CreateOrOpen, // an existing file, or a new one when the name is free
};

enum class FileLock {
    None,
    Shared,    // needs read access
    Exclusive, // needs write access
};

enum class FileOpenFailure {
    None,
    BadName,     // empty, ".", "..", or holding '/' or a NUL byte
    Missing,     // no entry of that name, or the folder is missing
    NotRegular,  // a link (hard links too), a folder, a device, a FIFO or a socket in its place
    Exists,      // CreateNew: an entry of that name exists (a link among them)
    NotAllowed,  // the system refuses the access
    LockTimeout, // another program held its lock for the whole timeout
    LockFailed,  // the system has no lock for this file (an NFS mount without lockd)
    Failed,      // any other error of the system
};

// Waits until the entries of the folder (ending with '/', or empty for the current folder) are
// on the disk, as after a file was created in it (fsync of the folder).
bool SyncFolder(const std::string &folder);

class LockedFile {
  public:
    LockedFile() = default; // closed, with no failure
    // Opens folder + name (folder ends with '/', or is empty for the current folder) and takes
    // the lock. A failure leaves the object closed, with the reason in Failure().
    LockedFile(const std::string &folder, const std::string &name, FileAccess access, FileLock lock,
               std::chrono::milliseconds lockTimeout = kFileLockTimeout);
    ~LockedFile();
    LockedFile(LockedFile &&other) noexcept;
    LockedFile &operator=(LockedFile &&other) noexcept;
    LockedFile(const LockedFile &) = delete;
    LockedFile &operator=(const LockedFile &) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    FileOpenFailure Failure() const { return failure_; }
    // The system's error number of a failed open (errno), 0 when there is none.
    int SystemError() const { return systemError_; }

    // The file's size now; under an exclusive lock, where an append lands. -1 on an error.
    off_t Size() const;

    // Reads up to `size` bytes at `offset`, fewer only at the end of the file. Returns the count
    // read, or -1 on a read error.
    ssize_t ReadAt(off_t offset, void *bytes, size_t size) const;

    // Writes the bytes at `offset` in one call of the system, retried only when interrupted
    // before writing anything. Returns the count written (fewer when the disk is full or the
    // file reaches its size limit), or -1 on an error.
    ssize_t WriteAt(off_t offset, const void *bytes, size_t size) const;

    // Cuts the file to `size` bytes.
    bool Truncate(off_t size) const;

    // Waits until what was written is on the disk (fsync), so that a power cut keeps it.
    bool Sync() const;

    // Releases the lock and closes the file; false when the system reports a write that it
    // could only complete on closing, as a network file system may.
    bool Close();

  private:
    int fd_ = -1;
    FileOpenFailure failure_ = FileOpenFailure::None;
    int systemError_ = 0;
};

} // namespace zolte

#endif
