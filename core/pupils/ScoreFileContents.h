// The whole content of a pupil's score file, read for the teacher: the names and every record,
// with what a damaged file lacks or carries beyond its records.
#ifndef ZOLTE_SCOREFILECONTENTS_H
#define ZOLTE_SCOREFILECONTENTS_H

#include "LockedFile.h"
#include "ScoreFileLayout.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace zolte {

struct ScoreFileContents {
    PupilHeader header;     // empty names when the header is cut short
    size_t headerBytes = 0; // kPupilHeaderSize unless the file is shorter than a header
    std::vector<ScoreRecord> records;
    size_t trailingBytes = 0; // a last piece shorter than a record, which the player cuts off

    bool HeaderIsWhole() const { return headerBytes == kPupilHeaderSize; }
};

enum class ScoreFileReading {
    Read,
    Missing,
    NotRegular,  // a link, a folder, a device or a FIFO in the file's place
    NotAllowed,  // the system refuses to open it for reading
    LockTimeout, // a program held its exclusive lock for the whole timeout
    LockFailed,  // the system gives no lock on this file (a share without locks)
    TooLarge,    // more than kMaxScoreFileSize bytes
    ReadError,
};

// Reads the score file `fileName` of the data folder (ending with '/') under a shared lock, with
// the rules of LockedFile: only a regular file directly in the folder.
ScoreFileReading ReadScoreFileContents(const std::string &dataFolder, const std::string &fileName,
                                       ScoreFileContents &contents,
                                       std::chrono::milliseconds lockTimeout = kFileLockTimeout);

} // namespace zolte

#endif
