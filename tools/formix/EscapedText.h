// The answer's text as it may reach a terminal: a control character of the line (an escape
// that would start a terminal command, a line break that would make two answers of one line)
// is written back as \x followed by its two hexadecimal digits.
#ifndef FORMIX_CLI_ESCAPED_TEXT_H
#define FORMIX_CLI_ESCAPED_TEXT_H

#include <string>
#include <string_view>

// The text with every control character (C0, DEL, C1) escaped, the rest unchanged.
std::u32string EscapeControlCharacters(std::u32string_view text);

#endif
