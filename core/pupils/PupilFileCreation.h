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
    // Only in recreating a damaged file:
    Missing,      // never returned: a missing file is created
    HoldsRecords, // the file holds at least one whole record; left untouched
    LockTimeout,  // another program held its lock for the whole timeout; left untouched
    LockFailed,   // the system gives no lock on this file; left untouched
};

// Creates dataFolder + id + ".sco" with the encoded header (names longer than their field keep
// their first bytes). The file appears whole or not at all: the header is written and synced
// in an unnamed file, which then gets the name, never over an existing entry (a link among
// them), and the folder is synced before success is reported.
PupilFileCreation CreatePupilFile(const std::string &dataFolder, const std::string &id,
                                  const PupilHeader &header);

// Writes a new header into the score file of `id` that a crash or a full disk left empty or
// without a whole header (or with a header and no record), under its exclusive lock; a file
// that holds a record is refused, and a missing one is created as by CreatePupilFile.
PupilFileCreation RecreatePupilFile(const std::string &dataFolder, const std::string &id,
                                    const PupilHeader &header);

} // namespace zolte

#endif
