#include "Commands.h"
#include "CsvLine.h"
#include "DataFolder.h"
#include "HelpTexts.h"
#include "NewPupil.h"
#include "PupilFolder.h"
#include "TerminalText.h"
#include "TextReading.h"
#include "Usage.h"
#include "Utf8Text.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The CSV text in UTF-8: as it stands when it is UTF-8 (plain ASCII among it), else read as
// Windows-1252, in which a spreadsheet of the installation writes.
std::string CsvTextInUtf8(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<uint8_t>(c) < 0x80; });
    return ascii || zolte::IsMultiByteUtf8(bytes) ? std::string(bytes) : ToTerminal(bytes);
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
    const char separator = line.find(';') != std::string::npos ? ';' : ',';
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

struct ImportCount {
    int created = 0;
    int refused = 0;
};

// Creates the pupil of one line; the title line of a spreadsheet, if allowed here, is skipped.
void ImportLine(const std::string &where, const std::string &line, bool titleAllowed,
                const std::string &folder, ImportCount &count, ToolContext &context) {
    std::string refusal;
    const std::optional<PupilEntry> entry = EntryOf(line, refusal);
    if (entry && titleAllowed && IsTitleField(entry->id)) {
        return;
    }
    if (entry) {
        const NewPupilOutcome outcome = CreateNewPupil(folder, *entry);
        refusal = outcome.refusal;
        for (const std::string &note : outcome.notes) {
            context.out << where << "remarque : " << note << '\n';
        }
    }
    if (!refusal.empty()) {
        context.err << where << "ligne refusée : " << refusal << '\n';
        ++count.refused;
    } else {
        ++count.created;
    }
}

std::string Plural(int count, const std::string &singular, const std::string &plural) {
    return std::to_string(count) + ' ' + (count > 1 ? plural : singular);
}

} // namespace

int RunImportPupils(const CommandLine &line, ToolContext &context) {
    if (line.help) {
        context.out << kImportPupilsHelp;
        return kExitSuccess;
    }
    const std::string command = "eleve importer";
    if (const std::string wrong = UnexpectedSwitch(line, {}, command); !wrong.empty()) {
        return UsageError(wrong, command, context);
    }
    if (line.words.size() != 3) {
        return UsageError("il faut un seul fichier CSV", command, context);
    }
    const std::string &csvName = line.words[2];
    const std::optional<DataFolder> folder = FindDataFolder(line, context);
    if (!folder) {
        return kExitFailure;
    }
    SayDataFolder(*folder, context.out);
    if (!IsFolder(folder->path)) {
        return Failure("le dossier des élèves " + folder->path + " n'existe pas", context);
    }
    std::string bytes;
    if (!zolte::ReadFileBytes(csvName, bytes)) {
        return Failure("impossible de lire " + csvName, context);
    }
    const std::vector<std::string> lines =
        zolte::SplitTextLines(CsvTextInUtf8(bytes), std::string_view::npos);
    ImportCount count;
    bool titleAllowed = true;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (Trimmed(lines[i]).empty()) {
            continue;
        }
        ImportLine(csvName + ':' + std::to_string(i + 1) + " : ", lines[i], titleAllowed,
                   folder->path, count, context);
        titleAllowed = false;
    }
    context.out << Plural(count.created, "élève créé", "élèves créés") << ", "
                << Plural(count.refused, "ligne refusée", "lignes refusées") << ".\n";
    return count.refused == 0 ? kExitSuccess : kExitFailure;
}
