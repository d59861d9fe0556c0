/*
 * Turns a problem file's bytes into UTF-8 text with '\n' line ends for the editor, and back into
 * bytes for saving. Decoding notes the encoding, the byte order mark and the line end beside the
 * text, and encoding uses these notes to write the file in the same form. Saving in an eight-bit
 * set can fail, and then gives no bytes at all; the characters without a place in the set can be
 * listed separately.
 */
#include "ProblemFileText.h"

#include "CodePage850.h"
#include "Utf16Text.h"
#include "Utf8Text.h"
#include "Windows1252.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The reverse of CodePage850ToUnicode, built on the first call by asking it for all 256 bytes, and
// kept for later calls. If two bytes gave one character, emplace would keep the lower byte.
const std::map<char32_t, char> &CodePage850Bytes() {
    static const std::map<char32_t, char> bytes = [] {
        std::map<char32_t, char> table;
        for (int byte = 0; byte < 256; ++byte) {
            table.emplace(zolte::CodePage850ToUnicode(static_cast<uint8_t>(byte)),
                          static_cast<char>(byte));
        }
        return table;
    }();
    return bytes;
}

std::string WithLineEnds(std::string_view text, const std::string &lineEnd) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') {
            out += lineEnd;
        } else {
            out += c;
        }
    }
    return out;
}

bool IsUtf16(zolte::TextEncoding encoding) {
    return encoding == zolte::TextEncoding::Utf16LittleEndian ||
           encoding == zolte::TextEncoding::Utf16BigEndian;
}

// The bytes in an eight-bit set; none when a character has no place in it.
std::optional<std::string> EightBitBytes(const std::string &text, zolte::TextEncoding encoding) {
    std::string bytes;
    for (const char32_t c : zolte::DecodeUtf8(text)) {
        uint8_t byte = 0;
        // The replacement character is refused before either set is asked, so it never reaches the
        // file as some other byte.
        if (c == 0xFFFD) {
            return std::nullopt;
        }
        if (encoding == zolte::TextEncoding::Windows1252) {
            if (!zolte::UnicodeToWindows1252(c, byte)) {
                return std::nullopt;
            }
        } else {
            const auto found = CodePage850Bytes().find(c);
            if (found == CodePage850Bytes().end()) {
                return std::nullopt;
            }
            byte = static_cast<uint8_t>(found->second);
        }
        bytes += static_cast<char>(byte);
    }
    // The player must read the bytes back in the same set; plain ASCII reads the same in all.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<uint8_t>(c) < 0x80; });
    // Bytes that each have a place can still be refused here, when the set guessed from them as a
    // whole is another one.
    if (!ascii && zolte::EncodingOf(bytes) != encoding) {
        return std::nullopt;
    }
    return bytes;
}

// True for an empty text too, so EncodeProblemFile writes an empty UTF-8 text as the three bytes
// of the mark alone.
bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

// Gives each character once, as UTF-8, in the order of first appearance. It judges characters one
// by one, so it does not show the refusal of EightBitBytes for bytes that read back as another
// set.
std::vector<std::string> CharactersOutsideEncoding(const std::string &utf8,
                                                   zolte::TextEncoding encoding) {
    std::vector<std::string> outside;
    // The Unicode encodings have a place for every character, so only the two eight-bit sets are
    // searched.
    if (encoding != zolte::TextEncoding::CodePage850 &&
        encoding != zolte::TextEncoding::Windows1252) {
        return outside;
    }
    for (const char32_t c : zolte::DecodeUtf8(utf8)) {
        uint8_t byte = 0;
        const bool held = encoding == zolte::TextEncoding::Windows1252
                              ? zolte::UnicodeToWindows1252(c, byte)
                              : CodePage850Bytes().count(c) != 0;
        if (c == '\n' || (held && c != 0xFFFD)) {
            continue;
        }
        std::string character;
        zolte::AppendUtf8(character, c);
        if (std::find(outside.begin(), outside.end(), character) == outside.end()) {
            outside.push_back(std::move(character));
        }
    }
    return outside;
}

ProblemFileText DecodeProblemFile(std::string_view bytes) {
    ProblemFileText text;
    text.encoding = zolte::EncodingOf(bytes);
    std::string decoded;
    if (text.encoding == zolte::TextEncoding::Utf8) {
        // The mark is kept as a flag and cut from the text, so that the editor does not hold it as
        // a character and saving does not write it twice.
        text.byteOrderMark = bytes.starts_with(kByteOrderMark);
        decoded = bytes.substr(text.byteOrderMark ? kByteOrderMark.size() : 0);
    } else if (IsUtf16(text.encoding)) {
        text.byteOrderMark = true;
        decoded = zolte::Utf16ToUtf8(bytes);
    } else {
        for (const char c : bytes) {
            const auto byte = static_cast<uint8_t>(c);
            zolte::AppendUtf8(decoded, text.encoding == zolte::TextEncoding::Windows1252
                                           ? zolte::Windows1252ToUnicode(byte)
                                           : zolte::CodePage850ToUnicode(byte));
        }
    }
    // The first line end decides for the whole file: "a\r\nb\nc" is saved with CR LF at both
    // places. The search runs on the decoded text because in UTF-16 a line end takes two bytes or
    // more. A text without line ends keeps the default of the field.
    const size_t end = decoded.find_first_of("\r\n");
    if (end != std::string::npos && decoded.compare(end, 2, "\r\n") == 0) {
        text.lineEnd = "\r\n";
    } else if (end != std::string::npos && decoded[end] == '\r') {
        // Built, not assigned from a literal: GCC 12 wrongly warns of an overlapping copy
        // (-Wrestrict) on that assignment in an optimised build.
        text.lineEnd = std::string(1, '\r');
    }
    // Every line end becomes '\n' for the editor: CR LF, then a lone CR.
    for (size_t i = 0; i < decoded.size(); ++i) {
        if (decoded[i] != '\r') {
            // A CR before an LF is dropped and the LF then adds itself, so "a\r\nb\rc" becomes
            // "a\nb\nc" and no line is doubled.
            text.utf8 += decoded[i];
        } else if (i + 1 >= decoded.size() || decoded[i + 1] != '\n') {
            text.utf8 += '\n';
        }
    }
    return text;
}

std::optional<std::string> EncodeProblemFile(const ProblemFileText &text) {
    // Line ends are put back before the text is encoded, so that in UTF-16 they are widened like
    // the other characters.
    const std::string withEnds = WithLineEnds(text.utf8, text.lineEnd);
    if (text.encoding == zolte::TextEncoding::Utf8) {
        // Plain ASCII would read back as code page 850: the mark keeps the teacher's choice of
        // UTF-8 for the next opening, and the player reads it as UTF-8 too.
        const bool mark = text.byteOrderMark || IsAscii(withEnds);
        return (mark ? std::string(kByteOrderMark) : std::string()) + withEnds;
    }
    if (IsUtf16(text.encoding)) {
        return zolte::EncodeUtf16(zolte::DecodeUtf8(withEnds),
                                  text.encoding == zolte::TextEncoding::Utf16LittleEndian);
    }
    return EightBitBytes(withEnds, text.encoding);
}
