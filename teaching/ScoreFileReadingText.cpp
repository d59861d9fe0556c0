/*
 * Puts into French the outcome of reading a pupil's score file, with one message for each kind of
 * failure. The name is joined in just as it is given, so the caller must escape it first.
 */
#include "ScoreFileReadingText.h"

#include "LockedFile.h"

#include <chrono>

std::string NoLockText(const std::string &shownName) {
    // The player's own message first, so that the teacher recognises what the pupils saw.
    return "Erreur d'entrée-sortie sur le fichier " + shownName +
           " : le dossier partagé ne donne pas de verrou de fichier (ENOLCK), sans lequel rien "
           "n'est lu ni écrit";
}

std::string ScoreFileReadingText(zolte::ScoreFileReading reading, const std::string &shownName) {
    switch (reading) {
    case zolte::ScoreFileReading::Read:
        // Leads to the empty text at the end, which tells the caller that there is nothing to
        // report.
        break;
    case zolte::ScoreFileReading::Missing:
        return shownName + " n'existe pas";
    case zolte::ScoreFileReading::NotRegular:
        return shownName + " n'est pas un fichier ordinaire";
    case zolte::ScoreFileReading::NotAllowed:
        return shownName + " ne peut pas être lu : accès refusé";
    case zolte::ScoreFileReading::LockTimeout:
        // The wait is taken from the lock's own timeout, so the message follows it if it changes.
        // The cast drops any fraction: 2500 ms would read as 2 seconds.
        return shownName + " est resté verrouillé par un autre programme pendant " +
               std::to_string(
                   std::chrono::duration_cast<std::chrono::seconds>(zolte::kFileLockTimeout)
                       .count()) +
               " secondes";
    case zolte::ScoreFileReading::LockFailed:
        return NoLockText(shownName);
    case zolte::ScoreFileReading::TooLarge:
        return shownName + " dépasse " + std::to_string(zolte::kMaxScoreFileSize) +
               " octets : ce n'est pas un fichier d'élève";
    case zolte::ScoreFileReading::ReadError:
        return "erreur de lecture de " + shownName;
    }
    return {};
}
