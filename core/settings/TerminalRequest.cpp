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
    return "Utilisation : zolte [FICHIER] [IDENTIFIANT]\n"
           "              zolte IDENTIFIANT\n"
           "              zolte --help | --version\n"
           "\n"
           "Exercices de calcul : ZOLTE présente jusqu'à dix problèmes tirés du FICHIER\n"
           "d'exercices (exocalc.dat par défaut, cherché dans le dossier courant, le dossier\n"
           "des données, le dossier du programme puis le dossier partagé de l'installation).\n"
           "Un IDENTIFIANT d'élève dont la fiche existe dans le dossier des données fait\n"
           "enregistrer le score de la série dans sa fiche.\n"
           "\n"
           "Avec deux paramètres ou plus, le premier est toujours le FICHIER, et l'élève est\n"
           "le premier paramètre qui nomme une fiche. Un paramètre seul est l'IDENTIFIANT\n"
           "s'il nomme une fiche, le FICHIER sinon.\n"
           "\n"
           "Options :\n"
           "  --help, -h   affiche cette aide\n"
           "  --version    affiche la version\n"
           "\n"
           "État de sortie : 0 à la fin d'une série, 1 quand le fichier d'exercices est absent\n"
           "ou non valide.\n";
}

std::string VersionText(const std::string &version) {
    return "zolte " + version + "\n";
}

} // namespace zolte
