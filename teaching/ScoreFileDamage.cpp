#include "ScoreFileDamage.h"

std::vector<std::string> ScoreFileDamage(const zolte::ScoreFileContents &contents) {
    std::vector<std::string> damage;
    if (!contents.HeaderIsWhole()) {
        damage.push_back("en-tête incomplet (" + std::to_string(contents.headerBytes) +
                         " octets sur " + std::to_string(zolte::kPupilHeaderSize) +
                         ") : ZOLTE signalera une erreur d'entrée-sortie pour cet élève");
    }
    if (contents.trailingBytes > 0) {
        damage.push_back(std::to_string(contents.trailingBytes) +
                         " octets en trop après le dernier résultat, que ZOLTE ignore");
    }
    return damage;
}
