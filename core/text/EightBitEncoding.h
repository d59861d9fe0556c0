// Which of the two eight-bit character sets of French schools a text was saved in: code page
// 850 (DOS) or Windows-1252 (Notepad's "ANSI"). They put the accented letters on other bytes:
// é is 0x82 in one and 0xE9 in the other.
#ifndef ZOLTE_EIGHTBITENCODING_H
#define ZOLTE_EIGHTBITENCODING_H

#include <string_view>

namespace zolte {

// Whether the text reads as French in Windows-1252 better than in code page 850: more of its
// bytes above 0x7F that stand next to a letter are French letters in Windows-1252 than in code
// page 850. A text that fits neither better is code page 850's, the set of the older files.
bool ReadsBetterInWindows1252(std::string_view text);

} // namespace zolte

#endif
