// eleve renommer, eleve archiver, eleve restaurer: the class managed from the command line.
#include "Commands.h"
#include "DataFolder.h"
#include "HelpTexts.h"
#include "PupilFilesMove.h"
#include "PupilFolder.h"
#include "Usage.h"

namespace {

using zolte::teaching::PupilMoveOutcome;

// Turns the outcome of one move into messages and an exit status. After a refusal only its reason
// is shown; otherwise the notes come first and the list of what was moved follows.
int Report(const PupilMoveOutcome &outcome, ToolContext &context) {
    if (!outcome.done) {
        return Failure("rien n'a changé : " + outcome.refusal, context);
    }
    for (const std::string &note : outcome.notes) {
        context.out << "Remarque : " << note << '\n';
    }
    for (const std::string &moved : outcome.moved) {
        context.out << moved << '\n';
    }
    return kExitSuccess;
}

// The data folder of the command, said on the output; none after a failure reported.
std::optional<DataFolder> CommandFolder(const CommandLine &line, ToolContext &context) {
    // Not const, so that the return at the end can move it out instead of copying it.
    std::optional<DataFolder> folder = FindDataFolder(line, context);
    if (!folder) {
        return std::nullopt;
    }
    // Said before the check below, so that the user knows which folder was chosen and why even
    // when it does not exist.
    SayDataFolder(*folder, context.out);
    if (!IsFolder(folder->path)) {
        Failure("le dossier des élèves " + folder->path + " n'existe pas", context);
        return std::nullopt;
    }
    return folder;
}

} // namespace

// Works in two steps, each of which may be skipped: the move to the new identifier, then the
// change of names. A refused move ends the command, so the names are not touched after it.
int RunRenamePupil(const CommandLine &line, ToolContext &context) {
    if (line.help) {
        context.out << kRenamePupilHelp;
        return kExitSuccess;
    }
    const std::string command = "eleve renommer";
    if (const std::string wrong = UnexpectedSwitch(line, {}, command); !wrong.empty()) {
        return UsageError(wrong, command, context);
    }
    // The count includes « eleve » and « renommer »: « eleve renommer lea lmartin » has 4 words,
    // and two names bring it to 6.
    if (line.words.size() < 4 || line.words.size() > 6) {
        return UsageError("il faut l'identifiant, le nouvel identifiant et au plus deux noms",
                          command, context);
    }
    const std::optional<DataFolder> folder = CommandFolder(line, context);
    if (!folder) {
        return kExitFailure;
    }
    const std::string &id = line.words[2];
    const std::string &newId = line.words[3];
    // Equal identifiers mean that only the names change; a move onto itself would meet the pupil's
    // own files.
    if (newId != id) {
        if (const int status =
                Report(zolte::teaching::RenamePupil(folder->path, id, newId), context);
            status != kExitSuccess) {
            return status;
        }
    }
    if (line.words.size() > 4) {
        // Uses the new identifier, because the files already bear it after the first step. A
        // missing second name is passed as an empty text.
        return Report(zolte::teaching::ChangePupilNames(folder->path, newId, line.words[4],
                                                        line.words.size() > 5 ? line.words[5]
                                                                              : std::string()),
                      context);
    }
    // Reached only without names, so here nothing at all was asked for, as in « eleve renommer lea
    // lea ».
    if (newId == id) {
        return UsageError("le nouvel identifiant est l'ancien et aucun nom n'est donné", command,
                          context);
    }
    return kExitSuccess;
}

// Serves two actions. RunOutils sends only « archiver » and « restaurer » here, so whatever is not
// « restaurer » is archiving. The choice is made before the help is written, since each action has
// its own text and its own name in the error messages.
int RunArchivePupils(const CommandLine &line, ToolContext &context) {
    const bool restore = line.words.size() > 1 && line.words[1] == "restaurer";
    if (line.help) {
        context.out << (restore ? kRestorePupilsHelp : kArchivePupilsHelp);
        return kExitSuccess;
    }
    const std::string command = restore ? "eleve restaurer" : "eleve archiver";
    if (const std::string wrong = UnexpectedSwitch(line, {}, command); !wrong.empty()) {
        return UsageError(wrong, command, context);
    }
    if (line.words.size() < 3) {
        return UsageError("il faut au moins un identifiant", command, context);
    }
    const std::optional<DataFolder> folder = CommandFolder(line, context);
    if (!folder) {
        return kExitFailure;
    }
    int status = kExitSuccess;
    // The identifiers start at the third word. A refusal does not stop the loop: with three
    // identifiers and the second refused, the first and third are still moved and the status is a
    // failure.
    for (size_t i = 2; i < line.words.size(); ++i) {
        const PupilMoveOutcome outcome =
            restore ? zolte::teaching::RestorePupil(folder->path, line.words[i])
                    : zolte::teaching::ArchivePupil(folder->path, line.words[i]);
        if (Report(outcome, context) != kExitSuccess) {
            status = kExitFailure;
        }
    }
    return status;
}
