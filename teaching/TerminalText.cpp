/*
 * Converts text one character at a time, with the lookups left to the zolte functions. Towards the
 * terminal, each character is decoded to a code point, then written as UTF-8 or, where control
 * characters must not pass, as the escape of its original bytes. Towards a file, the first
 * character that fails ends the work, and the part already converted is not returned. The
 * functions share no state.
 */
#include "TerminalText.h"

#include "ControlCharacter.h"
#include "Utf8Text.h"
#include "Windows1252.h"

namespace {

std::string EscapedBytes(std::string_view bytes) {
    std::string escaped;
    for (const char c : bytes) {
        escaped += EscapedByte(static_cast<uint8_t>(c));
    }
    return escaped;
}

} // namespace

std::string EscapedWindows1252(std::string_view windows1252) {
    std::string utf8;
    utf8.reserve(windows1252.size());
    for (const char c : windows1252) {
        const char32_t codePoint = zolte::Windows1252ToUnicode(static_cast<uint8_t>(c));
        utf8 += zolte::IsControlCodePoint(codePoint) ? EscapedByte(static_cast<uint8_t>(c))
                                                     : CodePointUtf8(codePoint);
    }
    return utf8;
}

std::string Windows1252ToUtf8(std::string_view windows1252) {
    std::string utf8;
    utf8.reserve(windows1252.size());
    for (const char c : windows1252) {
        utf8 += CodePointUtf8(zolte::Windows1252ToUnicode(static_cast<uint8_t>(c)));
    }
    return utf8;
}

std::string EscapedUtf8(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    size_t length = 1;
    for (size_t pos = 0; pos < text.size(); pos += length) {
        char32_t codePoint = 0;
        if (!zolte::DecodeUtf8At(text, pos, codePoint, length)) {
            // After a failed decode the step is set back to one byte, so that the bad byte alone
            // is escaped and the next one gets its own try.
            length = 1;
            shown += EscapedByte(static_cast<uint8_t>(text[pos]));
        } else if (zolte::IsControlCodePoint(codePoint)) {
            shown += EscapedBytes(text.substr(pos, length));
        } else {
            shown += text.substr(pos, length);
        }
    }
    return shown;
}

std::string EscapedByte(uint8_t byte) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    // The shift keeps the high four bits and the mask the low four: 0x9C gives the digits 9 and C.
    return {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 0xF]};
}

std::string CodePointUtf8(char32_t c) {
    std::string utf8;
    zolte::AppendUtf8(utf8, c);
    return utf8;
}

FileText ToFileText(std::string_view utf8) {
    std::string windows1252;
    size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t codePoint = 0;
        size_t length = 0;
        if (!zolte::DecodeUtf8At(utf8, pos, codePoint, length)) {
            return {};
        }
        uint8_t byte = 0;
        if (!zolte::UnicodeToWindows1252(codePoint, byte)) {
            return {
                .ok = false, .windows1252 = {}, .lacking = std::string(utf8.substr(pos, length))};
        }
        windows1252 += static_cast<char>(byte);
        pos += length;
    }
    return {.ok = true, .windows1252 = windows1252, .lacking = {}};
}

size_t TerminalWidth(std::string_view utf8) {
    size_t width = 0;
    for (const char c : utf8) {
        // Bytes of the form 10xxxxxx continue a character and add nothing, so "é" (C3 A9) counts
        // as 1.
        width += (static_cast<uint8_t>(c) & 0xC0) != 0x80;
    }
    return width;
}
