/*
 * Builds a report on a problem file: its encoding, converted lines, full line lengths, characters
 * Windows-1252 cannot hold, and the result of parsing. A path is first read into memory under a
 * size limit, and the bytes then take the same route as text handed over directly. Unshowable
 * characters are sought in the text before conversion, since conversion has already replaced them.
 */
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

void NoteIfUnshowable(size_t line, char32_t codePoint, std::vector<UnshowableCharacter> &found) {
    // The converted byte is not used here; only the refusal matters. A character is listed once
    // per occurrence, in file order.
    uint8_t byte = 0;
    if (!UnicodeToWindows1252(codePoint, byte)) {
        found.push_back({line, codePoint, Windows1252OrLookAlike(codePoint)});
    }
}

// The characters of the file's own lines, before their conversion, that Windows-1252 lacks.
// The conversions keep line ends where they are, so these lines are the loader's lines.
std::vector<UnshowableCharacter> UnshowableCharacters(std::string_view text,
                                                      TextEncoding encoding) {
    std::vector<UnshowableCharacter> found;
    const std::vector<std::string> lines = SplitTextLines(text, std::string_view::npos);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string &line = lines[i];
        size_t length = 0;
        for (size_t pos = 0; pos < line.size(); pos += length) {
            char32_t codePoint = 0;
            if (encoding == TextEncoding::CodePage850) {
                // In code page 850 each byte is one character, so the step is 1; in UTF-8 the
                // decoder sets the step.
                codePoint = CodePage850ToUnicode(static_cast<uint8_t>(line[pos]));
                length = 1;
            } else if (!DecodeUtf8At(line, pos, codePoint, length)) {
                // A sequence that does not decode ends the scan of this line only; the next line
                // starts afresh.
                break;
            }
            // The UTF-8 text's byte-order mark is no character of the file.
            if (!(i == 0 && pos == 0 && codePoint == kByteOrderMark)) {
                NoteIfUnshowable(i + 1, codePoint, found);
            }
        }
    }
    return found;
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
        // With an error code passed, file_size does not throw if the file has vanished since it
        // was read.
        std::error_code error;
        report.fileSize = std::filesystem::file_size(fileName, error);
    }
    return report;
}

ProblemFileReport ReportProblemText(std::string_view bytes) {
    ProblemFileReport report;
    report.opened = true;
    const std::string_view text = TextBeforeEndOfFile(bytes);
    report.encoding = EncodingOf(text);
    // Takes the uncut bytes because the conversion stops at the end-of-file mark itself.
    const std::string converted = TextToWindows1252(bytes);
    report.lines = SplitTextLines(converted);
    // Split a second time without a limit, so a 300-character line counts as 300 although
    // report.lines holds its cut form.
    for (const std::string &line : SplitTextLines(converted, std::string_view::npos)) {
        report.lineLengths.push_back(line.size());
    }
    report.unshowable = UnshowableCharacters(text, report.encoding);
    report.valid = ParseProblemLines(report.lines, report.exercises, &report.layout);
    return report;
}

} // namespace zolte
