/*
 * Builds the teacher's list of faults from the byte counts kept when the score file was read, the
 * header's fault before the tail's.
 */
#include "ScoreFileDamage.h"

namespace {

constexpr char kMending[] = " ; « eleve creer --remplacer » le refait";

} // namespace

std::vector<std::string> ScoreFileDamage(const zolte::ScoreFileContents &contents) {
    std::vector<std::string> damage;
    // Tested before the header's wholeness, so that a file of 0 bytes is called empty rather than
    // given a count of header bytes.
    if (contents.headerBytes == 0) {
        damage.push_back(std::string("fichier vide : ZOLTE signalera une erreur d'entrée-sortie "
                                     "pour cet élève") +
                         kMending);
    } else if (!contents.HeaderIsWhole()) {
        damage.push_back("en-tête incomplet (" + std::to_string(contents.headerBytes) +
                         " octets sur " + std::to_string(zolte::kPupilHeaderSize) +
                         ") : ZOLTE signalera une erreur d'entrée-sortie pour cet élève" +
                         kMending);
    }
    // Stands apart from the header tests: leftover bytes are reported whatever those found.
    if (contents.trailingBytes > 0) {
        damage.push_back(std::to_string(contents.trailingBytes) +
                         " octets en trop après le dernier résultat, reste d'une écriture "
                         "interrompue, que ZOLTE coupe au prochain résultat enregistré");
    }
    return damage;
}
