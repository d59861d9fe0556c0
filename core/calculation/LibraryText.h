// Texts as the formula library reads and writes them: counted strings of Windows-1252 bytes.
#ifndef ZOLTE_LIBRARYTEXT_H
#define ZOLTE_LIBRARYTEXT_H

#include <formix.h>

#include <cstddef>
#include <string>

namespace zolte {

// The longest text the library reads.
constexpr std::size_t kLibraryTextLength = 255;

// The counted form of text, cut at kLibraryTextLength characters. A character that Windows-1252
// cannot show is sent as "?", which cannot begin an operand, so the library refuses the text
// with its own message.
CountedString ToLibraryText(const std::u32string &text);

std::u32string FromLibraryText(const CountedString &text);

} // namespace zolte

#endif
