// Texts between the terminal, which speaks UTF-8, and the files, which hold Windows-1252.
#ifndef ZOLTE_TEACHING_TERMINALTEXT_H
#define ZOLTE_TEACHING_TERMINALTEXT_H

#include <string>
#include <string_view>

// The UTF-8 form of Windows-1252 bytes.
std::string ToTerminal(std::string_view windows1252);

// The UTF-8 form of one code point.
std::string CodePointToTerminal(char32_t codePoint);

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
