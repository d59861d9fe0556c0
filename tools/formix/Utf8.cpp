#include "Utf8.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The length of the sequence that a lead byte opens, 0 for a byte that cannot lead one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

// The code point of the sequence of length bytes at text[at]; false when the sequence is cut
// short, overlong, a surrogate or beyond U+10FFFF.
bool DecodeSequence(const std::string &text, std::size_t at, int length, char32_t &codePoint) {
    static constexpr unsigned char kLeadMasks[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    static constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (length == 0 || at + length > text.size()) {
        return false;
    }
    codePoint = static_cast<unsigned char>(text[at]) & kLeadMasks[length];
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if ((byte & 0xC0) != 0x80) {
            return false;
        }
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint >= kSmallest[length] && !surrogate && codePoint <= 0x10FFFF;
}

} // namespace

std::u32string DecodeUtf8(const std::string &text) {
    std::u32string result;
    std::size_t at = 0;
    while (at < text.size()) {
        const int length = SequenceLength(static_cast<unsigned char>(text[at]));
        char32_t codePoint = 0;
        if (DecodeSequence(text, at, length, codePoint)) {
            result += codePoint;
            at += static_cast<std::size_t>(length);
        } else {
            // A broken sequence costs only its first byte; the bytes after it are read anew.
            result += kReplacement;
            ++at;
        }
    }
    return result;
}

std::string EncodeUtf8(const std::u32string &text) {
    std::string result;
    for (const char32_t codePoint : text) {
        if (codePoint < 0x80) {
            result += static_cast<char>(codePoint);
        } else if (codePoint < 0x800) {
            result += static_cast<char>(0xC0 | (codePoint >> 6));
            result += static_cast<char>(0x80 | (codePoint & 0x3F));
        } else if (codePoint < 0x10000) {
            result += static_cast<char>(0xE0 | (codePoint >> 12));
            result += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            result += static_cast<char>(0x80 | (codePoint & 0x3F));
        } else {
            result += static_cast<char>(0xF0 | (codePoint >> 18));
            result += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
            result += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            result += static_cast<char>(0x80 | (codePoint & 0x3F));
        }
    }
    return result;
}
