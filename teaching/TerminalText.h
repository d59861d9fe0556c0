// Texts between the terminal, which speaks UTF-8, and the files, which hold Windows-1252. What
// is shown from a file or from a line that was refused carries no control character to the
// terminal: each of its bytes is shown as \xNN, as is a byte that is not UTF-8.
#ifndef ZOLTE_TEACHING_TERMINALTEXT_H
#define ZOLTE_TEACHING_TERMINALTEXT_H

#include <cstdint>
#include <string>
#include <string_view>

// The UTF-8 form of Windows-1252 bytes, to show: control characters as \xNN.
std::string EscapedWindows1252(std::string_view windows1252);

// The UTF-8 form of Windows-1252 bytes, every character kept.
std::string Windows1252ToUtf8(std::string_view windows1252);

// A text meant to be UTF-8 (a file name, a field of a CSV file), to show: its control characters
// and the bytes that start no valid sequence as \xNN.
std::string EscapedUtf8(std::string_view text);

// A byte as \xNN, with two upper-case hexadecimal digits.
std::string EscapedByte(uint8_t byte);

// The UTF-8 form of one code point.
std::string CodePointUtf8(char32_t codePoint);

struct FileText {
    bool ok = false;
    std::string windows1252;
    // When not ok: the first character that Windows-1252 lacks, in UTF-8; empty when the text
    // is not valid UTF-8.
    std::string lacking;
};

// The Windows-1252 form of a UTF-8 text, refused whole when a character cannot be kept.
FileText ToFileText(std::string_view utf8);

// The number of characters of a UTF-8 text, for aligning columns.
size_t TerminalWidth(std::string_view utf8);

#endif
