/*
 * Explains in French why the settings file at a path cannot be used, or gives an empty text when
 * it finds nothing wrong. SettingsFileProblem looks at the entry itself, ReadProblem then opens,
 * checks and reads the file, and NoTextProblem goes through the text that zolte::SettingsText
 * makes of its bytes. Each step runs only when the one before it found no problem.
 */
#include "SettingsFileProblem.h"

#include "SettingsFile.h"
#include "TerminalText.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string KindText(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "un dossier";
    }
    if (S_ISFIFO(mode)) {
        return "un tube nommé (FIFO)";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "un périphérique";
    }
    if (S_ISSOCK(mode)) {
        return "une socket";
    }
    return "autre chose qu'un fichier";
}

bool IsTextByte(uint8_t byte) {
    // Bytes from 0x80 up pass as text, so accented letters are accepted without checking their
    // encoding.
    return byte >= 0x20 || byte == '\t' || byte == '\r' || byte == '\n' || byte == 0x1A;
}

bool IsText(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return IsTextByte(static_cast<uint8_t>(c)); });
}

// The first line that is neither text nor a setting: bytes that are no text, outside the value
// of a key=value line (a value with a control character is refused on its own, as the player
// refuses it). Empty when there is none.
std::string NoTextProblem(std::string_view text) {
    size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const size_t end = text.find('\n');
        // On a last line without a line end, end is npos and substr takes all that remains.
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const size_t equals = line.find('=');
        // A line without '=' is examined whole; in "a=b" only "a" is.
        const std::string_view outsideValue =
            equals == std::string_view::npos ? line : line.substr(0, equals);
        if (!IsText(outsideValue)) {
            const auto wrong = std::find_if(outsideValue.begin(), outsideValue.end(), [](char c) {
                return !IsTextByte(static_cast<uint8_t>(c));
            });
            return "la ligne " + std::to_string(lineNumber) + " n'est pas du texte (octet " +
                   EscapedByte(static_cast<uint8_t>(*wrong)) + ")";
        }
    }
    return {};
}

std::string ReadProblem(const std::string &path, std::string &bytes) {
    // O_NONBLOCK keeps open from waiting for a writer when the path is a FIFO, and O_NOCTTY keeps
    // a terminal from becoming the process's controlling one. Both matter because the kind of file
    // is checked only after opening.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return errno == EACCES || errno == EPERM ? "accès refusé" : "il ne peut pas être ouvert";
    }
    struct stat status;
    std::string problem;
    // Asking the descriptor rather than the path describes the very file that will be read, even
    // if the path is replaced meanwhile.
    if (fstat(fd, &status) != 0) {
        problem = "il ne peut pas être lu";
    } else if (!S_ISREG(status.st_mode)) {
        problem = "c'est " + KindText(status.st_mode);
    } else if (static_cast<uintmax_t>(status.st_size) > zolte::kMaxSettingsFileSize) {
        problem = "il fait " + std::to_string(status.st_size) + " octets, plus que les " +
                  std::to_string(zolte::kMaxSettingsFileSize) +
                  " qu'un fichier de réglages peut avoir";
    } else {
        bytes.resize(static_cast<size_t>(status.st_size));
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
            // A signal interrupted the call before it read anything, so the same read is tried
            // again.
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                problem = "erreur de lecture";
                break;
            }
            // The file became shorter after fstat gave its size. What was read is kept, and the
            // resize below drops the unfilled end of the buffer.
            if (n == 0) {
                break;
            }
            done += static_cast<size_t>(n);
        }
        bytes.resize(done);
    }
    close(fd);
    return problem;
}

} // namespace

std::string SettingsFileProblem(const std::string &path) {
    struct stat entry;
    // lstat does not follow links, so a link to nothing passes here and gets its own message from
    // the stat below.
    if (lstat(path.c_str(), &entry) != 0) {
        return "il n'existe pas";
    }
    struct stat target;
    if (S_ISLNK(entry.st_mode) && stat(path.c_str(), &target) != 0) {
        return "c'est un lien vers un fichier qui n'existe pas";
    }
    std::string bytes;
    if (std::string problem = ReadProblem(path, bytes); !problem.empty()) {
        return problem;
    }
    return NoTextProblem(zolte::SettingsText(bytes));
}
