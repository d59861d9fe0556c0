/*
 * Turns a file's bytes into Windows-1252 lines. The bytes are read whole, cut at the end-of-file
 * mark, judged for encoding, converted and only then split, so the line limit counts converted
 * one-byte characters.
 */
#include "TextReading.h"

#include "CodePage850.h"
#include "Utf8Text.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace zolte {
namespace {

constexpr char kEndOfFile = 26;
constexpr char kCarriageReturn = 13;
constexpr char kLineFeed = 10;

// Lets unique_ptr close the file on every way out of the reader.
struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};

} // namespace

bool ReadFileBytes(const std::string &path, std::string &bytes) {
    // A device may never end (/dev/zero) and a pipe may never open: only a regular file, or a
    // link to one, is read.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return false;
    }
    // Cleared only once the file is open, so an earlier failure leaves the caller's bytes as they
    // were.
    bytes.clear();
    char buffer[4096];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        bytes.append(buffer, count);
    }
    // fread returns 0 at the end and on an error alike; ferror tells them apart. After an error,
    // bytes keeps what was read so far.
    return std::ferror(file.get()) == 0;
}

std::string_view TextBeforeEndOfFile(std::string_view bytes) {
    // Without a mark, find gives npos and substr keeps the whole text.
    return bytes.substr(0, bytes.find(kEndOfFile));
}

TextEncoding EncodingOf(std::string_view text) {
    return IsMultiByteUtf8(text) ? TextEncoding::Utf8 : TextEncoding::CodePage850;
}

std::string TextToWindows1252(std::string_view bytes) {
    const std::string_view text = TextBeforeEndOfFile(bytes);
    return EncodingOf(text) == TextEncoding::Utf8 ? Utf8ToWindows1252(text)
                                                  : CodePage850TextToWindows1252(text);
}

std::vector<std::string> SplitTextLines(std::string_view text, size_t maxLength) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        lines.emplace_back(text.substr(start, std::min(end - start, maxLength)));
        // Continues from the line's real end, not from where it was cut. In "a\r\n\nb" the CR and
        // LF are passed together and the second LF ends an empty line, giving "a", "" and "b". An
        // end at the very end of the text adds no empty line.
        start = end + 1;
        if (end < text.size() && text[end] == kCarriageReturn && start < text.size() &&
            text[start] == kLineFeed) {
            ++start;
        }
    }
    return lines;
}

bool ReadTextFileLines(const std::string &path, std::vector<std::string> &lines) {
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) {
        return false;
    }
    lines = SplitTextLines(TextToWindows1252(bytes));
    return true;
}

} // namespace zolte
