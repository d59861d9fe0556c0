// A problem file's bytes as the teacher edits them: UTF-8 text with '\n' line ends, and the way
// the file was written (encoding, line end, byte-order mark), so that saving writes it back
// the same way.
#ifndef ZOLTE_TEACHING_PROBLEMFILETEXT_H
#define ZOLTE_TEACHING_PROBLEMFILETEXT_H

#include "TextReading.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ProblemFileText {
    std::string utf8; // lines apart by '\n'
    zolte::TextEncoding encoding = zolte::TextEncoding::Utf8;
    std::string lineEnd = "\n";
    bool byteOrderMark = false;
};

// Reads the bytes in the encoding in which the player reads them (EncodingOf). The line end is
// the file's first.
ProblemFileText DecodeProblemFile(std::string_view bytes);

// The bytes of the text in its encoding and line end (UTF-8 text that is plain ASCII with a
// byte order mark, so that it reads back as UTF-8); none when the encoding is code page 850
// or Windows-1252 and a character has no place in it, or when the player would read the bytes
// in another encoding.
std::optional<std::string> EncodeProblemFile(const ProblemFileText &text);

// The characters of the UTF-8 text that an eight-bit encoding (code page 850, Windows-1252)
// cannot hold, each once, in the order of the text; none for UTF-8 and UTF-16.
std::vector<std::string> CharactersOutsideEncoding(const std::string &utf8,
                                                   zolte::TextEncoding encoding);

#endif
