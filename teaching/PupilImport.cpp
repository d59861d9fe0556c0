#include "PupilImport.h"

#include "CsvLine.h"
#include "TerminalText.h"
#include "TextReading.h"
#include "Utf16Text.h"
#include "Utf8Text.h"

#include <algorithm>
#include <map>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The CSV text in UTF-8: decoded from UTF-16 when it begins with that byte order mark (a
// spreadsheet's "Unicode text"); as it stands when it is UTF-8 (plain ASCII among it); else read
// as Windows-1252, in which a spreadsheet of the installation writes.
std::string CsvTextInUtf8(std::string_view bytes) {
    if (zolte::StartsWithUtf16ByteOrderMark(bytes)) {
        return zolte::Utf16ToUtf8(bytes);
    }
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<uint8_t>(c) < 0x80; });
    return ascii || zolte::IsMultiByteUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
}

std::string Trimmed(const std::string &text) {
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

bool IsTitleField(const std::string &field) {
    std::string lower;
    for (const char c : field) {
        lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return lower == "identifiant";
}

// The pupil of a line, or the reason for refusing the line.
std::optional<PupilEntry> EntryOf(const std::string &line, std::string &refusal) {
    // ';' first, then the tab of a spreadsheet's "Unicode text", then ','.
    const char separator = line.find(';') != std::string::npos    ? ';'
                           : line.find('\t') != std::string::npos ? '\t'
                                                                  : ',';
    const std::optional<std::vector<std::string>> fields = zolte::SplitCsvLine(line, separator);
    if (!fields) {
        refusal = "un champ entre guillemets est mal fermé";
        return std::nullopt;
    }
    if (fields->size() < 2 || fields->size() > 3) {
        refusal = "la ligne doit avoir 2 ou 3 champs : identifiant;nom1;nom2";
        return std::nullopt;
    }
    PupilEntry entry{Trimmed((*fields)[0]), Trimmed((*fields)[1]), {}};
    if (fields->size() == 3) {
        entry.name2 = Trimmed((*fields)[2]);
    }
    return entry;
}

} // namespace

std::vector<ImportLine> ReadPupilImport(std::string_view bytes) {
    const std::vector<std::string> lines =
        zolte::SplitTextLines(CsvTextInUtf8(bytes), std::string_view::npos);
    std::vector<ImportLine> read;
    bool titleAllowed = true;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (Trimmed(lines[i]).empty()) {
            continue;
        }
        ImportLine line;
        line.lineNumber = i + 1;
        line.text = lines[i];
        line.entry = EntryOf(lines[i], line.refusal);
        const bool title = titleAllowed && line.entry && IsTitleField(line.entry->id);
        titleAllowed = false;
        if (!title) {
            read.push_back(std::move(line));
        }
    }
    return read;
}

std::string RepeatedIdText(const std::string &id, size_t firstLine) {
    return "l'identifiant « " + EscapedUtf8(id) + " » est répété : la ligne " +
           std::to_string(firstLine) + " le donne déjà";
}

namespace {

// Each line as the check or the creation would leave it, a line whose identifier an earlier
// line took refused in both.
template <class Outcome>
std::vector<ImportPreviewLine> EachLine(const std::vector<ImportLine> &lines, Outcome outcomeOf) {
    std::vector<ImportPreviewLine> shown;
    std::map<std::string, size_t> firstLineOf;
    for (const ImportLine &line : lines) {
        ImportPreviewLine result;
        result.lineNumber = line.lineNumber;
        result.text = line.text;
        result.refusal = line.refusal;
        if (line.entry) {
            result.entry = *line.entry;
            const auto [first, isFirst] = firstLineOf.emplace(line.entry->id, line.lineNumber);
            if (!isFirst) {
                result.refusal = RepeatedIdText(line.entry->id, first->second);
            } else {
                const NewPupilOutcome outcome = outcomeOf(*line.entry);
                result.created = outcome.refusal.empty();
                result.refusal = outcome.refusal;
                result.notes = outcome.notes;
            }
        }
        shown.push_back(std::move(result));
    }
    return shown;
}

} // namespace

std::vector<ImportPreviewLine> PreviewPupilImport(const std::vector<ImportLine> &lines,
                                                  const std::string &dataFolder) {
    return EachLine(lines,
                    [&](const PupilEntry &entry) { return CheckNewPupil(dataFolder, entry); });
}

std::vector<ImportPreviewLine> ImportPupils(const std::vector<ImportLine> &lines,
                                            const std::string &dataFolder) {
    return EachLine(lines,
                    [&](const PupilEntry &entry) { return CreateNewPupil(dataFolder, entry); });
}
