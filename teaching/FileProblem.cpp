/*
 * Finds a French reason for a failed file operation by probing the path afterwards with system
 * calls and passing their errno to ReasonOfError. The state may have changed since the failure, so
 * each function ends with a general reason for when its probes all succeed. IsReadOnlyFile stands
 * apart: it answers a question and gives no reason.
 */
#include "FileProblem.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zolte::teaching {
namespace {

// A bare name gives "."; "/a/b.txt" gives "/a/".
std::string FolderOf(const std::string &path) {
    std::string folder = path;
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    const size_t slash = folder.rfind('/');
    return slash == std::string::npos ? std::string(".") : folder.substr(0, slash + 1);
}

} // namespace

// The folder flag only changes the wording for ENOENT and ENOTDIR; other numbers read the same for
// both. An unlisted number is shown as it is.
std::string ReasonOfError(int error, bool folder) {
    switch (error) {
    case ENOENT:
        return folder ? "le dossier n'existe pas" : "le fichier n'existe pas";
    case ENOTDIR:
        return folder ? "ce n'est pas un dossier" : "un élément du chemin n'est pas un dossier";
    case EISDIR:
        return "c'est un dossier, pas un fichier";
    case EACCES:
    case EPERM:
        return "accès refusé par le système (droits du fichier ou du dossier)";
    case EROFS:
        return "le disque est en lecture seule";
    case EAGAIN:
    case ENOLCK:
        return "le fichier est verrouillé par un autre programme";
    case ENOSPC:
    case EDQUOT:
        return "le disque est plein";
    case ELOOP:
        return "c'est un lien symbolique, qui n'est pas suivi";
    case ENAMETOOLONG:
        return "le nom est trop long";
    case EIO:
        return "erreur du disque ou du réseau";
    default:
        return "erreur du système (" + std::to_string(error) + ")";
    }
}

std::string CannotReadReason(const std::string &path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return ReasonOfError(errno, false);
    }
    if (S_ISDIR(status.st_mode)) {
        return ReasonOfError(EISDIR, false);
    }
    // O_NONBLOCK keeps the opening of a named pipe from waiting for a writer, and O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return ReasonOfError(errno, false);
    }
    close(fd);
    return S_ISREG(status.st_mode) ? "la lecture a échoué" : "ce n'est pas un fichier ordinaire";
}

std::string CannotListReason(const std::string &path) {
    DIR *folder = opendir(path.c_str());
    if (folder == nullptr) {
        return ReasonOfError(errno, true);
    }
    closedir(folder);
    return "la lecture du dossier a échoué";
}

std::string CannotWriteReason(const std::string &path) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        return ReasonOfError(EISDIR, false);
    }
    const std::string folder = FolderOf(path);
    if (stat(folder.c_str(), &status) != 0) {
        return ReasonOfError(errno, true);
    }
    if (!S_ISDIR(status.st_mode)) {
        return ReasonOfError(ENOTDIR, true);
    }
    // Creating an entry in a folder takes both the right to write and the right to search it.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        return ReasonOfError(errno, true);
    }
    return "l'écriture a échoué (disque plein ?)";
}

// A missing path or anything but a regular file gives false.
bool IsReadOnlyFile(const std::string &path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    // The permission bits are tested apart from access(), which grants writing to root even when
    // no write bit is set. The folder counts too, since replacing a file by renaming needs rights
    // there.
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
           access(path.c_str(), W_OK) != 0 || access(FolderOf(path).c_str(), W_OK | X_OK) != 0;
}

} // namespace zolte::teaching
