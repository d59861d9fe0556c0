#include "PupilImport.h"

#include "CsvLine.h"
#include "PupilId.h"
#include "TerminalText.h"
#include "TextReading.h"
#include "Utf16Text.h"
#include "Utf8Text.h"

#include <algorithm>
#include <map>
#include <set>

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

// The separator of a line: ';' first, then the tab of a spreadsheet's "Unicode text", then ','.
char SeparatorOf(const std::string &line) {
    return line.find(';') != std::string::npos    ? ';'
           : line.find('\t') != std::string::npos ? '\t'
                                                  : ',';
}

std::string AsciiLower(std::string text) {
    for (char &c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// Whether every field of the line is blank: a spreadsheet's empty row (";;").
bool IsEmptyRow(const std::string &line) {
    const std::optional<std::vector<std::string>> fields =
        zolte::SplitCsvLine(line, SeparatorOf(line));
    return fields && std::all_of(fields->begin(), fields->end(),
                                 [](const std::string &field) { return Trimmed(field).empty(); });
}

// The title "identifiant;nom1;nom2", whose lines are read by their places as without a title.
bool IsPlainLayout(const zolte::teaching::ClassListColumns &columns) {
    return columns.id == 0 && columns.firstName == 1 && columns.surname == 2 &&
           columns.ignored.empty();
}

// The pupil of a line read by the title line's columns, or the reason for refusing the line: a
// line too short for the identifier and the first name that the title announces is refused.
std::optional<PupilEntry> EntryByColumns(const std::string &line,
                                         const zolte::teaching::ClassListColumns &columns,
                                         std::set<std::string> &taken, std::string &refusal) {
    const std::optional<std::vector<std::string>> fields =
        zolte::SplitCsvLine(line, SeparatorOf(line));
    if (!fields) {
        refusal = "un champ entre guillemets est mal fermé";
        return std::nullopt;
    }
    const size_t needed = std::max(columns.id.value_or(0), columns.firstName.value_or(0)) + 1;
    if (fields->size() < needed) {
        refusal = "la ligne a moins de champs que la ligne de titre n'en annonce";
        return std::nullopt;
    }
    const auto field = [&](const std::optional<size_t> &column) {
        return column && *column < fields->size() ? Trimmed((*fields)[*column]) : std::string();
    };
    PupilEntry entry{field(columns.id), field(columns.firstName), field(columns.surname)};
    if (columns.MakesIdentifiers()) {
        entry.id =
            zolte::teaching::MadeIdentifier(entry.name1, entry.name2, [&](const std::string &id) {
                return taken.count(AsciiLower(id)) != 0;
            });
        if (entry.id.empty()) {
            refusal = "les noms ne donnent aucun identifiant";
            return std::nullopt;
        }
    }
    taken.insert(AsciiLower(entry.id));
    return entry;
}

} // namespace

PupilImportFile ReadPupilImportFile(std::string_view bytes,
                                    const std::optional<std::string> &dataFolder) {
    const std::vector<std::string> lines =
        zolte::SplitTextLines(CsvTextInUtf8(bytes), std::string_view::npos);
    PupilImportFile file;
    std::set<std::string> taken;
    if (dataFolder) {
        for (const std::string &id :
             zolte::ScoreFileIdsIn(*dataFolder).value_or(std::vector<std::string>{})) {
            taken.insert(AsciiLower(id));
        }
    }
    bool titleAllowed = true;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (Trimmed(lines[i]).empty() || IsEmptyRow(lines[i])) {
            continue;
        }
        if (titleAllowed) {
            titleAllowed = false;
            const auto fields = zolte::SplitCsvLine(lines[i], SeparatorOf(lines[i]));
            if (fields && !fields->empty() && IsTitleField(Trimmed((*fields)[0])) &&
                fields->size() <= 3 && !zolte::teaching::RecognisedHeader(*fields)) {
                continue;
            }
            if (fields) {
                file.columns = zolte::teaching::RecognisedHeader(*fields);
                if (file.columns) {
                    continue;
                }
            }
        }
        ImportLine line;
        line.lineNumber = i + 1;
        line.text = lines[i];
        line.entry = file.columns && !IsPlainLayout(*file.columns)
                         ? EntryByColumns(lines[i], *file.columns, taken, line.refusal)
                         : EntryOf(lines[i], line.refusal);
        file.lines.push_back(std::move(line));
    }
    return file;
}

std::vector<ImportLine> ReadPupilImport(std::string_view bytes) {
    return ReadPupilImportFile(bytes, std::nullopt).lines;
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
