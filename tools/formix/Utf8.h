// UTF-8, the terminal's text encoding.
#ifndef FORMIX_CLI_UTF8_H
#define FORMIX_CLI_UTF8_H

#include <string>

// The code points of a UTF-8 text; a byte that does not belong to a valid sequence becomes
// U+FFFD, so bad input stays visible as one unreadable character.
std::u32string DecodeUtf8(const std::string &text);

std::string EncodeUtf8(const std::u32string &text);

#endif
