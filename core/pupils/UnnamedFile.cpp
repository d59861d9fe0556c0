/*
 * Creates a file in a folder and names it as the last step. The constructor opens the folder and
 * then the new file, and later naming goes through the folder's descriptor. A non-empty
 * temporaryName_ marks an entry in the folder that the destructor still has to remove. Callers
 * check IsOpen, call WriteAndSync, then LinkAs or ReplaceAs, and SyncFolder last, since syncing
 * the file does not cover its name.
 */
#include "UnnamedFile.h"

#include "WriteStep.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace zolte {
namespace {

constexpr int kTemporaryNameTries = 100;

std::string RandomSuffix() {
    static constexpr char kCharacters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    // sizeof counts the terminating zero: 37 bytes for 36 characters, so the last index to pick is
    // 35.
    std::uniform_int_distribution<size_t> pick(0, sizeof kCharacters - 2);
    std::string suffix;
    for (int i = 0; i < 6; ++i) {
        suffix += kCharacters[pick(device)];
    }
    return suffix;
}

// The file systems that have no unnamed files refuse them with one of these.
bool NoUnnamedFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

} // namespace

UnnamedFile::UnnamedFile(const std::string &folder, std::string temporaryPrefix, mode_t mode)
    : temporaryPrefix_(std::move(temporaryPrefix)) {
    folderFd_ = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ < 0) {
        error_ = errno;
        return;
    }
    fd_ = openat(folderFd_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    // Only an error that means "no unnamed files here" leads to a temporary name; another one,
    // such as a folder without write permission, is final.
    if (fd_ >= 0 || !NoUnnamedFiles(errno)) {
        error_ = fd_ < 0 ? errno : 0;
        return;
    }
    for (int i = 0; i < kTemporaryNameTries && fd_ < 0; ++i) {
        const std::string name = temporaryPrefix_ + RandomSuffix();
        // O_EXCL makes a name already in use fail with EEXIST, which costs one try, so another
        // program's file is never opened.
        fd_ = openat(folderFd_, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                     mode);
        if (fd_ >= 0) {
            temporaryName_ = name;
        } else if (errno != EEXIST) {
            break;
        }
    }
    error_ = fd_ < 0 ? errno : 0;
}

UnnamedFile::~UnnamedFile() {
    // Must come before folderFd_ is closed, as the name is relative to it. LinkAs and ReplaceAs
    // clear the name on success, so a file that got its own name stays.
    if (!temporaryName_.empty()) {
        unlinkat(folderFd_, temporaryName_.c_str(), 0);
    }
    if (fd_ >= 0) {
        close(fd_);
    }
    if (folderFd_ >= 0) {
        close(folderFd_);
    }
}

bool UnnamedFile::WriteAndSync(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            error_ = n == 0 ? ENOSPC : errno;
            return false;
        }
        // A write may take fewer bytes than asked: if 4 of 10 are taken, the next turn writes the
        // remaining 6.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    if (fsync(fd_) != 0) {
        error_ = errno;
        return false;
    }
    return true;
}

int UnnamedFile::LinkUnder(const std::string &name) const {
    // Linking an unnamed file through /proc needs no privilege; AT_EMPTY_PATH, where /proc is
    // missing, needs CAP_DAC_READ_SEARCH.
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    if (linkat(AT_FDCWD, self.c_str(), folderFd_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return 0;
    }
    // ENOENT is taken as a sign that /proc is missing; other errors, EEXIST among them, go
    // straight to the caller.
    if (errno != ENOENT) {
        return errno;
    }
    return linkat(fd_, "", folderFd_, name.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

int UnnamedFile::LinkUnderTemporaryName() {
    for (int i = 0; i < kTemporaryNameTries; ++i) {
        const std::string name = temporaryPrefix_ + RandomSuffix();
        const int error = LinkUnder(name);
        if (error == 0) {
            temporaryName_ = name;
            return 0;
        }
        if (error != EEXIST) {
            return error;
        }
    }
    return EEXIST;
}

int UnnamedFile::LinkAs(const std::string &name) {
    if (temporaryName_.empty()) {
        return LinkUnder(name);
    }
    if (renameat2(folderFd_, temporaryName_.c_str(), folderFd_, name.c_str(), RENAME_NOREPLACE) ==
        0) {
        temporaryName_.clear();
        return 0;
    }
    // A taken name returns here with EEXIST, and the temporary name is kept for the destructor to
    // remove.
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // A file system without the renaming that refuses to replace: a second name, then the
    // temporary one goes.
    if (linkat(folderFd_, temporaryName_.c_str(), folderFd_, name.c_str(), 0) != 0) {
        return errno;
    }
    unlinkat(folderFd_, temporaryName_.c_str(), 0);
    temporaryName_.clear();
    return 0;
}

int UnnamedFile::ReplaceAs(const std::string &name) {
    // linkat cannot replace an existing entry but a rename can, so an unnamed file first needs a
    // name to be renamed from.
    if (temporaryName_.empty()) {
        if (const int error = LinkUnderTemporaryName(); error != 0) {
            return error;
        }
    }
    ReachWriteStep(WriteStep::SaveNamed);
    if (renameat(folderFd_, temporaryName_.c_str(), folderFd_, name.c_str()) != 0) {
        // The file that had the name before is untouched, and temporaryName_ stays set, so a
        // second call goes straight to the rename.
        return errno;
    }
    temporaryName_.clear();
    return 0;
}

int UnnamedFile::SyncFolder() const {
    return fsync(folderFd_) == 0 ? 0 : errno;
}

} // namespace zolte
