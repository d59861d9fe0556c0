// Reading a text file line by line into Windows-1252 lines, the way problem files are read.
#ifndef ZOLTE_TEXTREADING_H
#define ZOLTE_TEXTREADING_H

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zolte {

// A line keeps at most this many characters; the rest of a longer line is skipped.
inline constexpr size_t kMaxLineLength = 255;

// The largest problem file read: far more than 32767 exercises of ordinary lines. A larger file
// is refused before it is read, so that no file can take the program's memory.
inline constexpr size_t kMaxProblemFileSize = size_t{16} << 20;

// The character sets in which a problem file may be written.
enum class TextEncoding { CodePage850, Windows1252, Utf8, Utf16LittleEndian, Utf16BigEndian };

// The name of the character set for the teacher, in French (UTF-8): "page de code 850",
// "Windows-1252", "UTF-8", "UTF-16".
std::string TextEncodingName(TextEncoding encoding);

enum class FileReading {
    Read,
    CannotRead, // missing, not a regular file (a folder, a device, a pipe), or a read error
    TooLarge,   // more than the bytes allowed, found before reading them
};

// The whole content of a regular file (or of a link to one) of at most maxSize bytes.
FileReading ReadFileBytes(const std::string &path, size_t maxSize, std::string &bytes);

// The bytes of a file up to its first Ctrl-Z (byte 26), or all of them.
std::string_view TextBeforeEndOfFile(std::string_view bytes);

// How a file's bytes are read: as UTF-16 when they begin with its byte order mark; else, for
// the bytes up to the first Ctrl-Z, as UTF-8 when they are multi-byte UTF-8 throughout, as
// Windows-1252 when they read as French better in it than in code page 850
// (ReadsBetterInWindows1252), else as code page 850.
TextEncoding EncodingOf(std::string_view bytes);

// The text of a file's bytes up to its first Ctrl-Z, in the file's own encoding, except that a
// UTF-16 file's text is given in UTF-8, without its byte order mark.
std::string_view FileText(std::string_view bytes, TextEncoding encoding, std::string &utf8);

// The text of a file's bytes in Windows-1252: the text up to the first Ctrl-Z, read in the
// file's encoding (EncodingOf).
std::string TextToWindows1252(std::string_view bytes);

// Calls visit(lineNumber, line) for each line of the text, numbered from 1 and split as
// SplitTextLines splits them, without cutting or copying them.
void ForEachTextLine(std::string_view text,
                     const std::function<void(size_t lineNumber, std::string_view line)> &visit);

// The lines of a text: a line ends at a CR (a LF right after it is part of the same end) or
// at a lone LF; a last line without an end is still a line. Each line is cut to its first
// maxLength characters.
std::vector<std::string> SplitTextLines(std::string_view text, size_t maxLength = kMaxLineLength);

// The converted lines of a text file; false when it is not a regular file, cannot be read or is
// larger than kMaxProblemFileSize.
bool ReadTextFileLines(const std::string &path, std::vector<std::string> &lines);

} // namespace zolte

#endif
