/*
 * Converts one character at a time in both directions, leaving the mapping to zolte's functions.
 */
#include "Windows1252Text.h"

#include "Windows1252.h"

#include <QList>

QString FromWindows1252(const std::string &bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes) {
        const char32_t codePoint = zolte::Windows1252ToUnicode(static_cast<uint8_t>(byte));
        // One UTF-16 unit is enough, as Windows-1252 has no character above U+FFFF.
        text += QChar(static_cast<char16_t>(codePoint));
    }
    return text;
}

std::string ToWindows1252(const QString &text) {
    std::string bytes;
    // Going by code points makes a surrogate pair, such as an emoji, one '?' rather than two.
    for (const uint codePoint : text.toUcs4()) {
        uint8_t byte = 0;
        bytes += zolte::UnicodeToWindows1252(codePoint, byte) ? static_cast<char>(byte) : '?';
    }
    return bytes;
}
