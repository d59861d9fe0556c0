// Problem files written today in UTF-8, recognised and turned into Windows-1252.
#ifndef ZOLTE_UTF8TEXT_H
#define ZOLTE_UTF8TEXT_H

#include <string>
#include <string_view>

namespace zolte {

// Decodes the sequence at text[pos] into its code point and length; false when it is not a
// valid, shortest-form sequence.
bool DecodeUtf8At(std::string_view text, size_t pos, char32_t &codePoint, size_t &length);

// Whether the text is valid UTF-8 from end to end (shortest forms only, no surrogates, nothing
// past U+10FFFF) and holds at least one multi-byte sequence. Plain ASCII is not counted as UTF-8.
bool IsMultiByteUtf8(std::string_view text);

// The Windows-1252 form of a valid UTF-8 text, without the byte-order mark at its start; a code
// point that Windows-1252 lacks becomes its look-alike (Windows1252OrLookAlike) or '?'.
std::string Utf8ToWindows1252(std::string_view text);

// The code points of a UTF-8 text; a byte that starts no valid sequence becomes U+FFFD, so bad
// input stays visible as one unreadable character and the bytes after it are read anew.
std::u32string DecodeUtf8(std::string_view text);

// Appends the UTF-8 form of one code point.
void AppendUtf8(std::string &out, char32_t codePoint);

std::string EncodeUtf8(std::u32string_view text);

} // namespace zolte

#endif
