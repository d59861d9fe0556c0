// Texts that a Windows program saved as "Unicode": UTF-16, little or big endian, marked by its
// byte order mark.
#ifndef ZOLTE_UTF16TEXT_H
#define ZOLTE_UTF16TEXT_H

#include <string>
#include <string_view>

namespace zolte {

// Whether the bytes begin with a UTF-16 byte order mark (FF FE or FE FF).
bool StartsWithUtf16ByteOrderMark(std::string_view bytes);

// The UTF-8 form of UTF-16 bytes that begin with their byte order mark, without the mark. A
// surrogate that stands unpaired, and an odd last byte, become U+FFFD, so that bad input stays
// visible as one unreadable character.
std::string Utf16ToUtf8(std::string_view bytes);

// The UTF-16 bytes of the code points, their byte order mark first.
std::string EncodeUtf16(std::u32string_view text, bool littleEndian);

} // namespace zolte

#endif
