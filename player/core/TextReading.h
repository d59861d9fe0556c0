// Reading a text file line by line into Windows-1252 lines, the way problem files are read.
#ifndef ZOLTE_TEXTREADING_H
#define ZOLTE_TEXTREADING_H

#include <string>
#include <string_view>
#include <vector>

namespace zolte {

// A line keeps at most this many characters; the rest of a longer line is skipped.
inline constexpr size_t kMaxLineLength = 255;

// The whole content of a file; false when it cannot be opened or read (a folder among them).
bool ReadFileBytes(const std::string &path, std::string &bytes);

// The text of a file's bytes in Windows-1252: the bytes up to the first Ctrl-Z (byte 26) or
// the end, read as UTF-8 when they are multi-byte UTF-8 throughout, else as code page 850.
std::string TextToWindows1252(std::string_view bytes);

// The lines of a text: a line ends at a CR (a LF right after it is part of the same end) or
// at a lone LF; a last line without an end is still a line. Each line is cut to its first
// kMaxLineLength characters.
std::vector<std::string> SplitTextLines(std::string_view text);

// The converted lines of a text file; false when it cannot be opened or read.
bool ReadTextFileLines(const std::string &path, std::vector<std::string> &lines);

} // namespace zolte

#endif
