/*
 * Converts between UTF-16 bytes and UTF-8 or code points, with the byte order mark deciding how
 * each pair of bytes is put together. Decoding goes unit by unit, joins surrogate pairs into one
 * code point and hands each result to AppendUtf8. Encoding goes the other way and writes the mark
 * first, so that its output can be recognised again by its start.
 */
#include "Utf16Text.h"

#include "Utf8Text.h"

#include <cstdint>

namespace zolte {
namespace {

constexpr std::string_view kLittleEndianMark = "\xFF\xFE";
constexpr std::string_view kBigEndianMark = "\xFE\xFF";
constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

bool StartsWithUtf16ByteOrderMark(std::string_view bytes) {
    return bytes.starts_with(kLittleEndianMark) || bytes.starts_with(kBigEndianMark);
}

std::string Utf16ToUtf8(std::string_view bytes) {
    // Without a mark the byte order is unknown, so nothing is decoded. A caller cannot tell this
    // empty result from that of a file holding only the mark.
    if (!StartsWithUtf16ByteOrderMark(bytes)) {
        return {};
    }
    const bool littleEndian = bytes.starts_with(kLittleEndianMark);
    const auto unitAt = [&](size_t pos) -> char32_t {
        const auto first = static_cast<uint8_t>(bytes[pos]);
        const auto second = static_cast<uint8_t>(bytes[pos + 1]);
        return littleEndian ? (second << 8 | first) : (first << 8 | second);
    };
    std::string utf8;
    utf8.reserve(bytes.size());
    for (size_t pos = 2; pos + 1 < bytes.size(); pos += 2) {
        char32_t unit = unitAt(pos);
        if (IsHighSurrogate(unit) && pos + 2 < bytes.size() && IsLowSurrogate(unitAt(pos + 2))) {
            // Each surrogate carries ten bits of the code point less 0x10000: D83D DE00 gives
            // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (unitAt(pos + 2) - 0xDC00);
            pos += 2;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            unit = kReplacementCharacter;
        }
        AppendUtf8(utf8, unit);
    }
    if (bytes.size() % 2 != 0) {
        AppendUtf8(utf8, kReplacementCharacter);
    }
    return utf8;
}

std::string EncodeUtf16(std::u32string_view text, bool littleEndian) {
    std::string bytes(littleEndian ? kLittleEndianMark : kBigEndianMark);
    const auto appendUnit = [&](char32_t unit) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    };
    for (const char32_t c : text) {
        if (c >= 0x10000) {
            // The reverse of the joining in Utf16ToUtf8: 0x1F600 leaves 0xF600, whose upper bits
            // 0x3D give D83D and whose lower ten bits 0x200 give DE00.
            appendUnit(0xD800 + ((c - 0x10000) >> 10));
            appendUnit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            appendUnit(c);
        }
    }
    return bytes;
}

} // namespace zolte
