/*
 * Looks up one value in an INI text that is passed in or read from a file. ReadProfileString loads
 * the bytes, SettingsText turns them into text without a byte order mark, and ProfileString scans
 * that text line by line up to the first match. No state is kept between calls, so each lookup by
 * path reads the file again.
 */
#include "SettingsFile.h"

#include "TextReading.h"
#include "Utf16Text.h"

#include <sstream>

namespace zolte {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
    // '\r' counts as a blank because getline leaves it at the end of a CRLF line.
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string Trimmed(const std::string &text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(const std::string &a, const std::string &b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) {
            return false;
        }
    }
    return true;
}

std::string WithoutQuotes(const std::string &value) {
    // The size test keeps a lone '"' from serving as both the opening and the closing quote.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

} // namespace

std::string ProfileString(const std::string &iniText, const std::string &section,
                          const std::string &key, const std::string &fallback) {
    std::istringstream lines(iniText);
    std::string line;
    bool inSection = false;
    while (std::getline(lines, line)) {
        const std::string text = Trimmed(line);
        if (text.empty() || text[0] == ';') {
            continue;
        }
        if (text[0] == '[') {
            const size_t close = text.find(']');
            // A header without ']' opens no section, so the keys below it are skipped until the
            // next matching header. Blanks inside the brackets count: "[ A ]" does not match "A".
            inSection = close != std::string::npos && SameName(text.substr(1, close - 1), section);
            continue;
        }
        const size_t equals = text.find('=');
        if (inSection && equals != std::string::npos &&
            SameName(Trimmed(text.substr(0, equals)), key)) {
            // Trimming comes before unquoting, so blanks inside quotes survive: key = " a " gives
            // " a ". An empty value is returned as empty, not as fallback.
            return WithoutQuotes(Trimmed(text.substr(equals + 1)));
        }
    }
    return fallback;
}

std::string SettingsText(std::string_view bytes) {
    if (StartsWithUtf16ByteOrderMark(bytes)) {
        return Utf16ToUtf8(bytes);
    }
    if (bytes.starts_with(kUtf8ByteOrderMark)) {
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    }
    return std::string(bytes);
}

std::string ReadProfileString(const std::string &path, const std::string &section,
                              const std::string &key, const std::string &fallback) {
    std::string bytes;
    if (ReadFileBytes(path, kMaxSettingsFileSize, bytes) != FileReading::Read) {
        return fallback;
    }
    return ProfileString(SettingsText(bytes), section, key, fallback);
}

} // namespace zolte
