#include "TextReading.h"

#include "CodePage850.h"
#include "EightBitEncoding.h"
#include "Utf16Text.h"
#include "Utf8Text.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zolte {
namespace {

constexpr char kEndOfFile = 26;
constexpr char kCarriageReturn = 13;
constexpr char kLineFeed = 10;

// A descriptor closed when it goes out of scope.
struct FileDescriptor {
    explicit FileDescriptor(int descriptor) : fd(descriptor) {}
    ~FileDescriptor() {
        if (fd >= 0) {
            close(fd);
        }
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    bool IsOpen() const { return fd >= 0; }
    const int fd;
};

} // namespace

FileReading ReadFileBytes(const std::string &path, size_t maxSize, std::string &bytes) {
    // A device may never end (/dev/zero) and a pipe may never open: only a regular file, or a
    // link to one, is read, and O_NONBLOCK keeps the open of anything else from waiting.
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat status;
    if (!file.IsOpen() || fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        return FileReading::CannotRead;
    }
    if (static_cast<uintmax_t>(status.st_size) > maxSize) {
        return FileReading::TooLarge;
    }
    bytes.clear();
    bytes.reserve(static_cast<size_t>(status.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = read(file.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return FileReading::CannotRead;
        }
        if (n == 0) {
            return FileReading::Read;
        }
        // A file that grows while it is read is held to the same limit.
        if (static_cast<size_t>(n) > maxSize - bytes.size()) {
            bytes.clear();
            return FileReading::TooLarge;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
}

std::string_view TextBeforeEndOfFile(std::string_view bytes) {
    return bytes.substr(0, bytes.find(kEndOfFile));
}

std::string TextEncodingName(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::CodePage850:
        return "page de code 850";
    case TextEncoding::Windows1252:
        return "Windows-1252";
    case TextEncoding::Utf8:
        return "UTF-8";
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian:
        return "UTF-16";
    }
    return {};
}

// The Ctrl-Z of a UTF-16 file is a character like another, two bytes of which one is 0x1A: it
// is looked for once the text is decoded, as the Ctrl-Z of the others is looked for in the bytes.
TextEncoding EncodingOf(std::string_view bytes) {
    if (StartsWithUtf16ByteOrderMark(bytes)) {
        return bytes.starts_with("\xFF\xFE") ? TextEncoding::Utf16LittleEndian
                                             : TextEncoding::Utf16BigEndian;
    }
    const std::string_view text = TextBeforeEndOfFile(bytes);
    if (IsMultiByteUtf8(text)) {
        return TextEncoding::Utf8;
    }
    return ReadsBetterInWindows1252(text) ? TextEncoding::Windows1252 : TextEncoding::CodePage850;
}

std::string_view FileText(std::string_view bytes, TextEncoding encoding, std::string &utf8) {
    if (encoding == TextEncoding::Utf16LittleEndian || encoding == TextEncoding::Utf16BigEndian) {
        utf8 = Utf16ToUtf8(bytes);
        return TextBeforeEndOfFile(utf8);
    }
    return TextBeforeEndOfFile(bytes);
}

std::string TextToWindows1252(std::string_view bytes) {
    const TextEncoding encoding = EncodingOf(bytes);
    std::string utf8;
    const std::string_view text = FileText(bytes, encoding, utf8);
    switch (encoding) {
    case TextEncoding::CodePage850:
        return CodePage850TextToWindows1252(text);
    case TextEncoding::Windows1252:
        return std::string(text);
    default:
        return Utf8ToWindows1252(text);
    }
}

void ForEachTextLine(std::string_view text,
                     const std::function<void(size_t lineNumber, std::string_view line)> &visit) {
    size_t start = 0;
    size_t lineNumber = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        visit(++lineNumber, text.substr(start, end - start));
        start = end + 1;
        if (end < text.size() && text[end] == kCarriageReturn && start < text.size() &&
            text[start] == kLineFeed) {
            ++start;
        }
    }
}

std::vector<std::string> SplitTextLines(std::string_view text, size_t maxLength) {
    std::vector<std::string> lines;
    ForEachTextLine(text, [&](size_t, std::string_view line) {
        lines.emplace_back(line.substr(0, std::min(line.size(), maxLength)));
    });
    return lines;
}

bool ReadTextFileLines(const std::string &path, std::vector<std::string> &lines) {
    std::string bytes;
    if (ReadFileBytes(path, kMaxProblemFileSize, bytes) != FileReading::Read) {
        return false;
    }
    lines = SplitTextLines(TextToWindows1252(bytes));
    return true;
}

} // namespace zolte
