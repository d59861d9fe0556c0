/*
 * Turns the words of the command line into a pupil's entry, has it created in the data folder and
 * reports the outcome. A wrong switch or a wrong count of words ends as a usage error before the
 * folder is looked for; a missing folder or a refused pupil ends as a failure.
 */
#include "Commands.h"
#include "DataFolder.h"
#include "HelpTexts.h"
#include "NewPupil.h"
#include "PupilFolder.h"
#include "Usage.h"

int RunCreatePupil(const CommandLine &line, ToolContext &context) {
    if (line.help) {
        context.out << kCreatePupilHelp;
        return kExitSuccess;
    }
    const std::string command = "eleve creer";
    if (const std::string wrong = UnexpectedSwitch(line, {"--remplacer"}, command);
        !wrong.empty()) {
        return UsageError(wrong, command, context);
    }
    // The command takes two words, "eleve" and "creer", so 4 words mean an identifier and a name,
    // and 5 add the second name.
    if (line.words.size() < 4 || line.words.size() > 5) {
        return UsageError("il faut un identifiant, un nom et au plus un second nom", command,
                          context);
    }
    const std::optional<DataFolder> folder = FindDataFolder(line, context);
    if (!folder) {
        return kExitFailure;
    }
    SayDataFolder(*folder, context.out);
    if (!IsFolder(folder->path)) {
        return Failure("le dossier des élèves " + folder->path + " n'existe pas", context);
    }
    const PupilEntry entry{line.words[2], line.words[3],
                           line.words.size() > 4 ? line.words[4] : std::string()};
    const NewPupilOutcome outcome = CreateNewPupil(
        folder->path, entry,
        line.Has("--remplacer") ? PupilCreation::ReplaceDamaged : PupilCreation::New);
    if (!outcome.created) {
        return Failure("élève refusé : " + outcome.refusal, context);
    }
    // Notes accompany a pupil who was created, so they do not change the exit status.
    for (const std::string &note : outcome.notes) {
        context.out << "Remarque : " << note << '\n';
    }
    context.out << (line.Has("--remplacer") ? "Élève refait : " : "Élève créé : ") << outcome.path
                << '\n';
    return kExitSuccess;
}
