/*
 * Recognises the lone options answered on the terminal and builds the texts that answer them.
 * TerminalRequestOf only classifies the parameters; the text functions return strings and leave
 * the printing to the caller.
 */
#include "TerminalRequest.h"

namespace zolte {

TerminalRequest TerminalRequestOf(const std::vector<std::string> &parameters) {
    // This also keeps front() from being called on an empty list, which would be undefined.
    if (parameters.size() != 1) {
        return TerminalRequest::None;
    }
    const std::string &option = parameters.front();
    if (option == "--help" || option == "-h") {
        return TerminalRequest::Usage;
    }
    if (option == "--version") {
        return TerminalRequest::Version;
    }
    // Another lone parameter, such as "exocalc.dat", is no request and is left for ChooseStartup
    // to interpret.
    return TerminalRequest::None;
}

std::string UsageText() {
    // The text restates rules kept in code: the parameter roles of ChooseStartup and the name in
    // kDefaultProblemFile. A change there must be repeated here. The adjacent literals join into
    // one string, so each line needs its own "\n".
    return "Utilisation : zolte [FICHIER] [IDENTIFIANT]\n"
           "              zolte IDENTIFIANT\n"
           "              zolte --help | --version\n"
           "\n"
           "Exercices de calcul : ZOLTE présente jusqu'à dix problèmes tirés du FICHIER de\n"
           "problèmes (exocalc.dat par défaut, cherché dans le dossier courant, le dossier des\n"
           "élèves, le dossier du programme puis le dossier partagé de l'installation). Avec\n"
           "l'IDENTIFIANT d'un élève dont le fichier (IDENTIFIANT.sco) est dans le dossier des\n"
           "élèves, le score de la série est enregistré dans ce fichier et dans le journal des\n"
           "séries de l'élève.\n"
           "\n"
           "Avec deux paramètres ou plus, le premier est toujours le FICHIER, et l'élève est\n"
           "le premier paramètre qui nomme le fichier d'un élève. Un paramètre seul est\n"
           "l'IDENTIFIANT s'il nomme le fichier d'un élève, le FICHIER sinon.\n"
           "\n"
           "Options :\n"
           "  --help, -h   affiche cette aide\n"
           "  --version    affiche la version\n"
           "\n"
           "État de sortie : 0 à la fin d'une série, 1 quand le fichier de problèmes est absent\n"
           "ou non valide.\n";
}

std::string VersionText(const std::string &version) {
    return ProgramVersionText("zolte", version);
}

std::string ProgramVersionText(const std::string &program, const std::string &version) {
    // "zolte" and "1.2" give "zolte 1.2" and a line break.
    return program + ' ' + version + '\n';
}

} // namespace zolte
