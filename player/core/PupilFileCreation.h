// Making a new pupil's score file: the header with the pupil's names and no record, as the
// installation's other programs lay it out. The player itself never creates one.
#ifndef ZOLTE_PUPILFILECREATION_H
#define ZOLTE_PUPILFILECREATION_H

#include "ScoreFile.h"

#include <string>

namespace zolte {

// Why an identifier cannot name a pupil whom the player can identify.
enum class PupilIdProblem {
    None,
    Empty,
    TooLong,    // more than 8 bytes: the player would look for its first 8 only
    FolderSign, // '/' or '\'
    Blank,      // a blank or a control character, which splits the player's command line
    DotName,    // "." or "..", which name folders
};

PupilIdProblem CheckPupilId(const std::string &id);

enum class PupilFileCreation {
    Created,
    BadIdentifier,
    AlreadyExists, // left untouched
    NoFolder,      // the data folder is missing
    NotAllowed,    // the system refuses to create or write the file
    WriteFailed,   // nothing is left behind
};

// Creates dataFolder + id + ".sco" with the encoded header (names longer than their field keep
// their first bytes). An existing file is never opened for writing.
PupilFileCreation CreatePupilFile(const std::string &dataFolder, const std::string &id,
                                  const PupilHeader &header);

} // namespace zolte

#endif
