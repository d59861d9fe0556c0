#include "AtomicFileSave.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string ReasonOf(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return "le système refuse d'écrire dans ce dossier";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "le disque est plein";
    case ENOENT:
    case ENOTDIR:
        return "le dossier n'existe pas";
    default:
        return "l'écriture a échoué";
    }
}

SaveResult Failure(const std::string &path, int error) {
    return {false, "impossible d'enregistrer " + path + " : " + ReasonOf(error) +
                       " ; le fichier reste tel qu'il était"};
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Writes the bytes into a new file beside target, with the given mode, synced; its name, or
// empty with errno set.
std::string WriteBeside(const std::string &target, std::string_view bytes, mode_t mode) {
    std::string name = target + ".XXXXXX";
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        return {};
    }
    const bool written = fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
    const int error = errno;
    if (close(fd) != 0 || !written) {
        unlink(name.c_str());
        errno = written ? EIO : error;
        return {};
    }
    return name;
}

bool ReadWhole(const std::string &path, std::string &bytes) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    char buffer[65536];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) != 0) {
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            const int error = errno;
            close(fd);
            errno = error;
            return false;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    return true;
}

void SyncFolderOf(const std::string &path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

} // namespace

SaveResult SaveFileAtomically(const std::string &path, std::string_view bytes) {
    std::error_code ignored;
    const std::string target = std::filesystem::weakly_canonical(path, ignored).string();
    const std::string file = target.empty() ? path : target;
    struct stat status {};
    const bool exists = stat(file.c_str(), &status) == 0;
    mode_t mode = 0666;
    if (exists) {
        mode = status.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode &= ~mask;
    }
    const std::string fresh = WriteBeside(file, bytes, mode);
    if (fresh.empty()) {
        return Failure(path, errno);
    }
    if (exists) {
        std::string previous;
        const std::string backup =
            ReadWhole(file, previous) ? WriteBeside(file, previous, mode) : std::string();
        if (backup.empty() || rename(backup.c_str(), (file + ".bak").c_str()) != 0) {
            const int error = errno;
            if (!backup.empty()) {
                unlink(backup.c_str());
            }
            unlink(fresh.c_str());
            return Failure(path, error);
        }
    }
    if (rename(fresh.c_str(), file.c_str()) != 0) {
        const int error = errno;
        unlink(fresh.c_str());
        return Failure(path, error);
    }
    SyncFolderOf(file);
    return {true, {}};
}
