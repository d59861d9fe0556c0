#include "FoldedText.h"

#include <cstdint>

namespace zolte {
namespace {

// The folded form of a letter of 0x80 to 0xFF; empty for a byte that is no letter.
std::string_view FoldedHighLetter(uint8_t c) {
    switch (c) {
    case 0x83:
        return "f";
    case 0x8A:
    case 0x9A:
        return "s";
    case 0x8C:
    case 0x9C:
        return "oe";
    case 0x8E:
    case 0x9E:
        return "z";
    case 0x9F:
    case 0xDD:
    case 0xFD:
    case 0xFF:
        return "y";
    case 0xC6:
    case 0xE6:
        return "ae";
    case 0xC7:
    case 0xE7:
        return "c";
    case 0xD0:
    case 0xF0:
        return "d";
    case 0xD1:
    case 0xF1:
        return "n";
    case 0xD8:
    case 0xF8:
        return "o";
    case 0xDE:
    case 0xFE:
        return "th";
    case 0xDF:
        return "ss";
    case 0xAA:
        return "a";
    case 0xBA:
        return "o";
    case 0xB2:
        return "\xB2";
    case 0xB3:
        return "\xB3";
    case 0xB5:
        return "\xB5";
    default:
        break;
    }
    // The accented vowels of 0xC0 to 0xFC, capitals then small letters, in the set's order.
    static constexpr std::string_view kVowels = "aaaaaa--eeeeiiii--ooooo--uuuu";
    if (c >= 0xC0 && c <= 0xDC && kVowels[c - 0xC0] != '-') {
        return kVowels.substr(c - 0xC0, 1);
    }
    if (c >= 0xE0 && c <= 0xFC && kVowels[c - 0xE0] != '-') {
        return kVowels.substr(c - 0xE0, 1);
    }
    return {};
}

// The 26 small letters, each the folded form of itself and of its capital.
constexpr std::string_view kSmallLetters = "abcdefghijklmnopqrstuvwxyz";

} // namespace

std::string_view FoldedLetter(uint8_t c) {
    if (c >= 'A' && c <= 'Z') {
        return kSmallLetters.substr(c - 'A', 1);
    }
    if (c >= 'a' && c <= 'z') {
        return kSmallLetters.substr(c - 'a', 1);
    }
    return c < 0x80 ? std::string_view() : FoldedHighLetter(c);
}

std::string FoldedText(std::string_view windows1252) {
    std::string folded;
    folded.reserve(windows1252.size());
    for (const char byte : windows1252) {
        if (const std::string_view letter = FoldedLetter(static_cast<uint8_t>(byte));
            !letter.empty()) {
            folded.append(letter);
        } else {
            folded.push_back(byte);
        }
    }
    return folded;
}

} // namespace zolte
