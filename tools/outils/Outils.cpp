/*
 * Sends a command line to the function that carries it out. The arguments are parsed once, and
 * errors of parsing, the version and a missing command are settled here; the parsed line then goes
 * whole to the chosen command, which checks its own words and switches and answers its own --help.
 * The exit status of that command is returned unchanged.
 */
#include "Commands.h"
#include "HelpTexts.h"
#include "TerminalRequest.h"
#include "Usage.h"

int RunOutils(const std::vector<std::string> &arguments, ToolContext &context) {
    const CommandLine line = ParseCommandLine(arguments);
    // Comes first, because the other fields of a line that was not understood mean little.
    if (!line.error.empty()) {
        return UsageError(line.error, "", context);
    }
    if (line.version) {
        // Alone, as the player and the window answer it.
        if (!line.words.empty() || line.help) {
            return UsageError("--version ne se combine pas avec une commande", "", context);
        }
        context.out << zolte::ProgramVersionText("zolte-outils", ZOLTE_VERSION);
        return kExitSuccess;
    }
    if (line.words.empty()) {
        if (line.help) {
            context.out << kToolHelp;
            return kExitSuccess;
        }
        return UsageError("il manque la commande", "", context);
    }
    // The tests above returned when there are no words, so the first one exists.
    const std::string &command = line.words[0];
    // Checked once before the dispatch, so the other commands need no test of their own. It holds
    // even when --help is given too.
    if (line.draws && command != "verifier") {
        return UsageError("l'option --tirages ne s'applique qu'à « verifier »", "", context);
    }
    if (command == "verifier") {
        return RunVerify(line, context);
    }
    if (command == "eleves") {
        return RunListPupils(line, context);
    }
    if (command == "resultats") {
        return RunResults(line, context);
    }
    if (command == "analyse") {
        return RunAnalyse(line, context);
    }
    if (command != "eleve") {
        return UsageError("commande inconnue : « " + command + " »", "", context);
    }
    // An empty action stands for a missing one and matches none of the names below.
    const std::string action = line.words.size() > 1 ? line.words[1] : std::string();
    if (action == "creer") {
        return RunCreatePupil(line, context);
    }
    if (action == "importer") {
        return RunImportPupils(line, context);
    }
    if (action == "renommer") {
        return RunRenamePupil(line, context);
    }
    if (action == "archiver" || action == "restaurer") {
        return RunArchivePupils(line, context);
    }
    // Only a bare « eleve --help » gets here; with a known action, the action's own function has
    // already answered.
    if (action.empty() && line.help) {
        context.out << kPupilHelp;
        return kExitSuccess;
    }
    return UsageError(
        action.empty()
            ? "il manque « creer », « importer », « renommer », « archiver » ou « restaurer » "
              "après « eleve »"
            : "action inconnue : « eleve " + action + " »",
        "eleve", context);
}
