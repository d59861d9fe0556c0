/*
 * Lists the pupils of the folder in a table, one row for each score file found. The identifiers
 * come from a listing of the folder; each file is then read, and its damage and the player's own
 * limits are gathered into the remark column. A file that cannot be read keeps a row with the
 * reason, so no pupil silently disappears from the list. Only unreadable files turn the exit
 * status into a failure.
 */
#include "Commands.h"
#include "DataFolder.h"
#include "HelpTexts.h"
#include "PupilId.h"
#include "PupilSummary.h"
#include "ScoreFile.h"
#include "ScoreFileContents.h"
#include "ScoreFileDamage.h"
#include "ScoreFileReadingText.h"
#include "TeacherFolder.h"
#include "TerminalText.h"
#include "TextTable.h"
#include "Usage.h"

namespace {

// Why the player could not identify the pupil by this file; empty when it can.
std::string PlayerCannotIdentify(const zolte::ScoreFiles &scoreFiles, const std::string &id) {
    // The identifier is judged first, so a name the player would refuse gets that reason and its
    // file is not tried.
    if (!zolte::CheckPupilId(id).Ok()) {
        return "ZOLTE ne peut pas reconnaître cet identifiant";
    }
    if (!scoreFiles.PupilFileExists(id)) {
        return "ZOLTE ne peut pas ouvrir ce fichier en lecture et écriture";
    }
    return {};
}

// Whether the file could not be read at all, which the command's status tells; a missing
// file or an entry that is no file is only listed.
bool IsUnreadable(zolte::ScoreFileReading reading) {
    // Any value not named here counts as unreadable, so a new kind of reading failure makes the
    // command fail until someone decides otherwise.
    switch (reading) {
    case zolte::ScoreFileReading::Read:
    case zolte::ScoreFileReading::Missing:
    case zolte::ScoreFileReading::NotRegular:
        return false;
    default:
        return true;
    }
}

// Puts the separator before each part but the first: "a" and "b" give "a ; b", and an empty list
// gives an empty cell.
std::string Joined(const std::vector<std::string> &parts) {
    std::string text;
    for (const std::string &part : parts) {
        text += (text.empty() ? "" : " ; ") + part;
    }
    return text;
}

} // namespace

int RunListPupils(const CommandLine &line, ToolContext &context) {
    if (line.help) {
        context.out << kListPupilsHelp;
        return kExitSuccess;
    }
    const std::string command = "eleves";
    if (const std::string wrong = UnexpectedSwitch(line, {}, command); !wrong.empty()) {
        return UsageError(wrong, command, context);
    }
    // The command itself is the first word, so one word means no argument.
    if (line.words.size() != 1) {
        return UsageError("« eleves » ne prend pas d'argument", command, context);
    }
    const std::optional<DataFolder> folder = FindDataFolder(line, context);
    if (!folder) {
        return kExitFailure;
    }
    SayDataFolder(*folder, context.out);
    const std::optional<std::vector<std::string>> ids = zolte::ScoreFileIdsIn(folder->path);
    // No list means that the folder could not be read, which is an error; an empty list is a
    // normal answer and ends with success.
    if (!ids) {
        return Failure(zolte::teaching::UnlistedFolderText(folder->path), context);
    }
    if (ids->empty()) {
        context.out << "Aucun élève dans ce dossier.\n";
        return kExitSuccess;
    }
    const zolte::ScoreFiles scoreFiles(folder->path, zolte::RunningProgramName());
    TextTable table(
        {{"Identifiant"}, {"Nom 1"}, {"Nom 2"}, {"Séries", TextTable::Align::Right}, {"Remarque"}});
    bool allRead = true;
    for (const std::string &id : *ids) {
        // The escaped form is for display alone. The file is opened with the raw identifier, since
        // an escaped one might name no file.
        const std::string shownId = EscapedUtf8(id);
        zolte::ScoreFileContents contents;
        const zolte::ScoreFileReading reading = zolte::ReadScoreFileContents(
            folder->path, id + std::string(zolte::kScoreFileExtension), contents);
        // The contents are used only after a successful reading. A file can also be missing here
        // when it was removed after the folder was listed.
        if (reading != zolte::ScoreFileReading::Read) {
            const std::string reason = ScoreFileReadingText(reading, shownId + ".sco");
            table.AddRow({shownId, "", "", "", reason});
            if (IsUnreadable(reading)) {
                // Called for its message; its return value is dropped because the loop has to go
                // on with the other pupils.
                Failure(reason, context);
                allRead = false;
            }
            continue;
        }
        // These remarks leave allRead untouched: the file was read, even if parts of it are
        // damaged.
        std::vector<std::string> remarks = ScoreFileDamage(contents);
        if (const std::string cannot = PlayerCannotIdentify(scoreFiles, id); !cannot.empty()) {
            remarks.push_back(cannot);
        }
        // The names are stored in Windows-1252, unlike the identifier, hence the different
        // escaping function.
        table.AddRow({shownId, EscapedWindows1252(contents.header.name1),
                      EscapedWindows1252(contents.header.name2),
                      std::to_string(zolte::teaching::SeriesPlayed(contents)), Joined(remarks)});
    }
    table.Print(context.out);
    return allRead ? kExitSuccess : kExitFailure;
}
