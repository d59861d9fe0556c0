/*
 * Sorts the arguments in one pass, from left to right, into words, switches and option values, and
 * stops at the first error, which it leaves in the returned line. The parser knows which switches
 * exist but not which command takes them; each command then checks that with UnexpectedSwitch.
 */
#include "CommandLine.h"

#include <algorithm>

namespace {

const std::string kFolderOption = "--dossier";
const std::string kDrawsOption = "--tirages";
const std::vector<std::string> kSwitches = {"--csv", "--apercu", "--historique", "--remplacer",
                                            "--detail"};

// A lone "-" and an empty argument are not options, so both are kept as words.
bool IsOption(const std::string &word) {
    return word.size() > 1 && word[0] == '-';
}

} // namespace

bool CommandLine::Has(const std::string &name) const {
    return std::find(switches.begin(), switches.end(), name) != switches.end();
}

CommandLine ParseCommandLine(const std::vector<std::string> &arguments) {
    CommandLine line;
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size() && line.error.empty(); ++i) {
        const std::string &word = arguments[i];
        if (optionsEnded || !IsOption(word)) {
            line.words.push_back(word);
        } else if (word == "--") {
            // The marker itself is not kept: "-- -a.txt" gives the single word "-a.txt".
            optionsEnded = true;
        } else if (word == "--help" || word == "-h") {
            line.help = true;
        } else if (word == "--version") {
            line.version = true;
        } else if (word == kFolderOption && i + 1 < arguments.size()) {
            // Takes the next argument whatever it looks like and steps over it, so it is not read
            // again as a word or an option. When the option is repeated, the last value wins.
            line.folder = arguments[++i];
        } else if (word == kFolderOption) {
            line.error = "il manque le dossier après --dossier";
        } else if (word.starts_with(kFolderOption + "=")) {
            // The name has 9 characters, so "--dossier=/a" is cut at 10 and gives "/a".
            line.folder = word.substr(kFolderOption.size() + 1);
        } else if (word == kDrawsOption && i + 1 < arguments.size()) {
            line.draws = arguments[++i];
        } else if (word == kDrawsOption) {
            line.error = "il manque le nombre de tirages après --tirages";
        } else if (word.starts_with(kDrawsOption + "=")) {
            line.draws = word.substr(kDrawsOption.size() + 1);
        } else if (std::find(kSwitches.begin(), kSwitches.end(), word) != kSwitches.end()) {
            line.switches.push_back(word);
        } else {
            line.error = "option inconnue : « " + word + " »";
        }
    }
    // Tested after the loop, so it catches both "--dossier=" and an empty argument after
    // --dossier.
    if (line.error.empty() && line.folder && line.folder->empty()) {
        line.error = "le dossier donné par --dossier est vide";
    }
    return line;
}

std::string UnexpectedSwitch(const CommandLine &line, const std::vector<std::string> &allowed,
                             const std::string &command) {
    // Only the first refused switch, in the order typed, is reported.
    for (const std::string &name : line.switches) {
        if (std::find(allowed.begin(), allowed.end(), name) == allowed.end()) {
            return "l'option " + name + " ne s'applique pas à « " + command + " »";
        }
    }
    return {};
}
