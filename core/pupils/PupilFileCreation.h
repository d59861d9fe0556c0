// Making a new pupil's score file: the header with the pupil's names and no record, as the
// installation's other programs lay it out. The player itself never creates one.
#ifndef ZOLTE_PUPILFILECREATION_H
#define ZOLTE_PUPILFILECREATION_H

#include "PupilId.h"
#include "ScoreFileLayout.h"

#include <string>

namespace zolte {

enum class PupilFileCreation {
    Created,
    BadIdentifier, // CheckNewPupilId refuses it
    AlreadyExists, // left untouched
    NotRegular,    // a link, a folder, a device or a FIFO has the name; left untouched
    NoFolder,      // the data folder is missing
    NotAllowed,    // the system refuses to create or write the file
    WriteFailed,   // nothing is left behind
};

// Creates dataFolder + id + ".sco" with the encoded header (names longer than their field keep
// their first bytes). The creation never opens an existing entry, and never follows a link.
PupilFileCreation CreatePupilFile(const std::string &dataFolder, const std::string &id,
                                  const PupilHeader &header);

} // namespace zolte

#endif
