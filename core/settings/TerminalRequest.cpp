#include "TerminalRequest.h"

namespace zolte {

TerminalRequest TerminalRequestOf(const std::vector<std::string> &parameters) {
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
    return TerminalRequest::None;
}

std::string UsageText() {
    return "Utilisation : zolte [IDENTIFIANT] [FICHIER]\n"
           "              zolte --help | --version\n"
           "\n"
           "Exercices de calcul : ZOLTE présente jusqu'à dix problèmes tirés du FICHIER\n"
           "d'exercices (exocalc.dat par défaut, cherché dans le dossier courant, le dossier\n"
           "des données, le dossier du programme puis le dossier partagé de l'installation).\n"
           "Un IDENTIFIANT d'élève dont la fiche existe dans le dossier des données fait\n"
           "enregistrer le score de la série dans sa fiche.\n"
           "\n"
           "  -h, --help   affiche cette aide et quitte\n"
           "  --version    affiche la version et quitte\n";
}

std::string VersionText(const std::string &version) {
    return "zolte " + version + "\n";
}

} // namespace zolte
