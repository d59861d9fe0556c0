/*
 * Creates pupils from a class list. The arguments are checked first, then the folder, then the CSV
 * file is read whole into memory, parsed into lines and handed to ImportPupils. What became of
 * each line comes back as a list, which is reported line by line and then summed up. Nothing is
 * created before the folder and the file have both proved usable.
 */
#include "Commands.h"
#include "DataFolder.h"
#include "FileProblem.h"
#include "HelpTexts.h"
#include "ImportSummary.h"
#include "PupilFolder.h"
#include "PupilImport.h"
#include "TextReading.h"
#include "Usage.h"

namespace {

// Says what became of one line: its notes, or why it was refused.
void ReportLine(const std::string &where, const ImportPreviewLine &line, ToolContext &context) {
    // Notes go to the output and a refusal to the error stream, so redirecting the output leaves
    // the refused lines on the screen. A line with neither prints nothing.
    for (const std::string &note : line.notes) {
        context.out << where << "remarque : " << note << '\n';
    }
    if (!line.refusal.empty()) {
        context.err << where << "ligne refusée : " << line.refusal << '\n';
    }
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
    // The words include « eleve » and « importer », so the file name is the third.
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
    // Both failing cases return, so the bytes are parsed only after a complete reading within the
    // size limit.
    switch (zolte::ReadFileBytes(csvName, kMaxPupilImportSize, bytes)) {
    case zolte::FileReading::Read:
        break;
    case zolte::FileReading::CannotRead:
        return Failure("impossible de lire " + csvName + " : " +
                           zolte::teaching::CannotReadReason(csvName),
                       context);
    case zolte::FileReading::TooLarge:
        return Failure(csvName + " dépasse " + std::to_string(kMaxPupilImportSize) +
                           " octets : ce n'est pas la liste d'une classe",
                       context);
    }
    const PupilImportFile file = ReadPupilImportFile(bytes, folder->path);
    // Set only when columns were recognised; the user then sees how they were understood before
    // the report on the lines.
    if (file.columns) {
        for (const std::string &text : zolte::teaching::ClassListColumnsText(*file.columns)) {
            context.out << text << '\n';
        }
    }
    const std::vector<ImportPreviewLine> done = ImportPupils(file.lines, folder->path);
    for (const ImportPreviewLine &importLine : done) {
        // The prefix has the form "classe.csv:3 : ", with the line number of the file, so that the
        // line can be found in an editor.
        ReportLine(csvName + ':' + std::to_string(importLine.lineNumber) + " : ", importLine,
                   context);
    }
    const zolte::teaching::ImportCounts counts = zolte::teaching::CountImport(done);
    context.out << zolte::teaching::ImportDoneText(counts) << '\n';
    // A single refused line makes the status a failure, even though the other pupils were created.
    return counts.refused == 0 ? kExitSuccess : kExitFailure;
}
