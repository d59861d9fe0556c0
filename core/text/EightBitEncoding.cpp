#include "EightBitEncoding.h"

#include "CodePage850.h"
#include "Windows1252.h"

#include <cstdint>
#include <string_view>

namespace zolte {
namespace {

// The accented letters of French, and the apostrophe of "l’élève".
constexpr std::u32string_view kFrenchLetters = U"àâäçéèêëîïôöùûüÿœÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸŒ’";

bool IsFrench(char32_t c) {
    return kFrenchLetters.find(c) != std::u32string_view::npos;
}

bool IsAsciiLetter(std::string_view text, size_t at) {
    if (at >= text.size()) {
        return false;
    }
    const char c = text[at];
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

// Only a byte that stands against a letter counts: such a byte is a letter of a word in the set
// that was used, while a frame drawn in code page 850 (╔══╗ is "ÉÍÍ»" in Windows-1252) stands
// among other signs and blanks.
bool ReadsBetterInWindows1252(std::string_view text) {
    long balance = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<uint8_t>(text[at]);
        if (byte < 0x80 ||
            !(IsAsciiLetter(text, at + 1) || (at > 0 && IsAsciiLetter(text, at - 1)))) {
            continue;
        }
        balance += IsFrench(Windows1252ToUnicode(byte)) ? 1 : 0;
        balance -= IsFrench(CodePage850ToUnicode(byte)) ? 1 : 0;
    }
    return balance > 0;
}

} // namespace zolte
