/*
 * Decodes, checks and writes UTF-8. DecodeUtf8At is the one judge of what is valid, and the
 * functions that walk through a text call it at each position and move on by the length it
 * reports. They differ in what they do with a bad sequence: the check stops at once, while the two
 * conversions put a substitute for one byte and try again at the next.
 */
#include "Utf8Text.h"

#include "Windows1252LookAlike.h"

#include <cstdint>

namespace zolte {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char32_t kReplacementCharacter = 0xFFFD;

// The length of the sequence that a lead byte starts, or 0 for a byte that starts none.
size_t SequenceLength(uint8_t lead) {
    if (lead < 0x80) {
        return 1;
    }
    // C0 and C1 are left out because they could only begin two-byte forms of ASCII characters,
    // which are never the shortest. That is why the overlong test in DecodeUtf8At needs no case
    // for length 2.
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

bool IsContinuation(uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

// pos must lie inside the text. After false, codePoint and length may hold partial values, and
// length may be 0, so a caller must choose its own step.
bool DecodeUtf8At(std::string_view text, size_t pos, char32_t &codePoint, size_t &length) {
    const auto lead = static_cast<uint8_t>(text[pos]);
    length = SequenceLength(lead);
    if (length == 0 || pos + length > text.size()) {
        return false;
    }
    if (length == 1) {
        codePoint = lead;
        return true;
    }
    // The shift leaves the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and
    // 4. For E2 82 AC the value grows from 0x2 to 0x82 to 0x20AC, the euro sign.
    codePoint = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<uint8_t>(text[pos + k]);
        if (!IsContinuation(next)) {
            return false;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // E0 80 AF has the right pattern of bytes but decodes to 0x2F, a plain slash, so it is
    // refused.
    const bool overlong =
        (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return !overlong && !surrogate && codePoint <= 0x10FFFF;
}

bool IsMultiByteUtf8(std::string_view text) {
    bool multiByte = false;
    size_t pos = 0;
    while (pos < text.size()) {
        char32_t codePoint = 0;
        size_t length = 0;
        if (!DecodeUtf8At(text, pos, codePoint, length)) {
            return false;
        }
        multiByte = multiByte || length > 1;
        pos += length;
    }
    return multiByte;
}

std::string Utf8ToWindows1252(std::string_view text) {
    // Removed before the loop, which would otherwise convert the mark as a character of the text.
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    std::string converted;
    converted.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        char32_t codePoint = 0;
        size_t length = 0;
        if (!DecodeUtf8At(text, pos, codePoint, length)) {
            converted.push_back('?');
            // A step of one byte, whatever length was reported: 0 would loop for ever, and a
            // longer step could skip good characters after the bad byte.
            length = 1;
        } else {
            converted.push_back(static_cast<char>(Windows1252OrLookAlike(codePoint)));
        }
        pos += length;
    }
    return converted;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    size_t pos = 0;
    while (pos < text.size()) {
        char32_t codePoint = 0;
        size_t length = 0;
        if (DecodeUtf8At(text, pos, codePoint, length)) {
            decoded += codePoint;
            pos += length;
        } else {
            // E2 82 41 gives two of these and then "A", since 82 starts no sequence either. A byte
            // order mark is valid here and stays as U+FEFF.
            decoded += kReplacementCharacter;
            ++pos;
        }
    }
    return decoded;
}

void AppendUtf8(std::string &out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // The lead byte takes the top bits and each later byte six more: U+00E9 becomes C3 A9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    for (const char32_t codePoint : text) {
        AppendUtf8(encoded, codePoint);
    }
    return encoded;
}

} // namespace zolte
