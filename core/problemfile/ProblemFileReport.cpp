#include "ProblemFileReport.h"

#include "CodePage850.h"
#include "ProblemFile.h"
#include "Utf8Text.h"
#include "Windows1252.h"
#include "Windows1252LookAlike.h"

#include <filesystem>
#include <system_error>

namespace zolte {
namespace {

constexpr char32_t kByteOrderMark = 0xFEFF;

bool IsEightBit(TextEncoding encoding) {
    return encoding == TextEncoding::CodePage850 || encoding == TextEncoding::Windows1252;
}

void NoteIfUnshowable(size_t line, char32_t codePoint, std::vector<UnshowableCharacter> &found) {
    uint8_t byte = 0;
    if (!UnicodeToWindows1252(codePoint, byte)) {
        found.push_back({line, codePoint, Windows1252OrLookAlike(codePoint)});
    }
}

// The characters of the file's own lines, before their conversion, that Windows-1252 lacks; the
// text of a UTF-16 file is given in UTF-8. The conversions keep line ends where they are, so
// these lines are the loader's lines.
std::vector<UnshowableCharacter> UnshowableCharacters(std::string_view text,
                                                      TextEncoding encoding) {
    std::vector<UnshowableCharacter> found;
    ForEachTextLine(text, [&](size_t lineNumber, std::string_view line) {
        size_t length = 0;
        for (size_t pos = 0; pos < line.size(); pos += length) {
            char32_t codePoint = 0;
            if (encoding == TextEncoding::CodePage850) {
                codePoint = CodePage850ToUnicode(static_cast<uint8_t>(line[pos]));
                length = 1;
            } else if (encoding == TextEncoding::Windows1252) {
                codePoint = Windows1252ToUnicode(static_cast<uint8_t>(line[pos]));
                length = 1;
            } else if (!DecodeUtf8At(line, pos, codePoint, length)) {
                break;
            }
            // The UTF-8 text's byte-order mark is no character of the file.
            if (!(lineNumber == 1 && pos == 0 && codePoint == kByteOrderMark)) {
                NoteIfUnshowable(lineNumber, codePoint, found);
            }
        }
    });
    return found;
}

// A file of UTF-8 with stray bytes: at most this many bytes that start no valid sequence, and
// fewer of them than valid multi-byte sequences.
constexpr size_t kMaxStrayBytes = 16;

// The lines of the bytes that are not UTF-8 in a text that is UTF-8 but for a few bytes; empty
// for any other text.
std::vector<size_t> StrayByteLines(std::string_view text) {
    std::vector<size_t> lines;
    size_t strayBytes = 0;
    size_t multiByteSequences = 0;
    ForEachTextLine(text, [&](size_t lineNumber, std::string_view line) {
        size_t length = 1;
        for (size_t pos = 0; pos < line.size() && strayBytes <= kMaxStrayBytes; pos += length) {
            char32_t codePoint = 0;
            if (DecodeUtf8At(line, pos, codePoint, length)) {
                multiByteSequences += length > 1;
                continue;
            }
            length = 1;
            ++strayBytes;
            if (lines.empty() || lines.back() != lineNumber) {
                lines.push_back(lineNumber);
            }
        }
    });
    const bool almostUtf8 = strayBytes <= kMaxStrayBytes && strayBytes < multiByteSequences;
    return almostUtf8 ? lines : std::vector<size_t>{};
}

} // namespace

ProblemFileReport ReportProblemFile(const std::string &fileName) {
    std::string bytes;
    const FileReading reading = ReadFileBytes(fileName, kMaxProblemFileSize, bytes);
    if (reading == FileReading::Read) {
        return ReportProblemText(bytes);
    }
    ProblemFileReport report;
    if (reading == FileReading::TooLarge) {
        report.tooLarge = true;
        std::error_code error;
        report.fileSize = std::filesystem::file_size(fileName, error);
    }
    return report;
}

ProblemFileReport ReportProblemText(std::string_view bytes) {
    ProblemFileReport report;
    report.opened = true;
    report.encoding = EncodingOf(bytes);
    std::string utf8;
    const std::string_view text = FileText(bytes, report.encoding, utf8);
    const std::string converted = TextToWindows1252(bytes);
    report.lines = SplitTextLines(converted);
    ForEachTextLine(converted, [&](size_t, std::string_view line) {
        report.lineLengths.push_back(line.size());
    });
    report.unshowable = UnshowableCharacters(text, report.encoding);
    if (IsEightBit(report.encoding)) {
        report.invalidUtf8Lines = StrayByteLines(text);
    }
    report.valid = ParseProblemLines(report.lines, report.exercises, &report.layout);
    return report;
}

} // namespace zolte
