// The whole content of a pupil's score file, read for the teacher: the names and every record,
// with what a damaged file lacks or carries beyond its records.
#ifndef ZOLTE_SCOREFILECONTENTS_H
#define ZOLTE_SCOREFILECONTENTS_H

#include "ScoreFile.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zolte {

struct ScoreFileContents {
    PupilHeader header;     // empty names when the header is cut short
    size_t headerBytes = 0; // kPupilHeaderSize unless the file is shorter than a header
    std::vector<ScoreRecord> records;
    size_t trailingBytes = 0; // a last piece shorter than a record, which the player skips

    bool HeaderIsWhole() const { return headerBytes == kPupilHeaderSize; }
};

// Reads the score file at path; false when it cannot be opened or read.
bool ReadScoreFileContents(const std::string &path, ScoreFileContents &contents);

} // namespace zolte

#endif
