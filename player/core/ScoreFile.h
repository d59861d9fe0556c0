// The pupil score files of the data folder: a 53-byte header with the pupil's names, then
// 22-byte records, one per (problem file, program) pair. All texts are Windows-1252 bytes.
#ifndef ZOLTE_SCOREFILE_H
#define ZOLTE_SCOREFILE_H

#include <array>
#include <cstdint>
#include <string>

namespace zolte {

struct PupilHeader {
    std::string name1; // at most 20 bytes
    std::string name2; // at most 20 bytes
    std::string extra; // at most 10 bytes
};

struct ScoreRecord {
    std::string exerciseFile; // key, at most 8 bytes
    std::string programName;  // key, at most 8 bytes
    int16_t runCount = 0;
    int16_t bestScore = 0;
};

constexpr int kPupilHeaderSize = 53;
constexpr int kScoreRecordSize = 22;

// The header and a record as they stand in the file. Texts longer than their field keep their
// first bytes; a stored length byte above the field's width is read as the width.
using PupilHeaderBytes = std::array<uint8_t, kPupilHeaderSize>;
using ScoreRecordBytes = std::array<uint8_t, kScoreRecordSize>;
PupilHeaderBytes EncodePupilHeader(const PupilHeader &header);
PupilHeader DecodePupilHeader(const PupilHeaderBytes &bytes);
ScoreRecord DecodeScoreRecord(const ScoreRecordBytes &bytes);

// The outcome of an operation on an opened score file: an I/O error carries its French text
// for the error report.
struct IoResult {
    bool ok = true;
    std::string message;
};

// Whether an identifier names a pupil's files: not empty, "." or "..", and without '/', '\'
// or a NUL byte, which would lead out of the data folder.
bool NamesPupil(const std::string &id);

// The I/O error on the named file of the data folder, with its French text.
IoResult IoErrorOn(const std::string &fileName);

// The score files of one data folder, written by one program.
class ScoreFiles {
  public:
    // dataFolder ends with '/' unless it is empty; programName is the recording program's file
    // name, of which the first 8 bytes are kept.
    ScoreFiles(std::string dataFolder, std::string programName);

    const std::string &DataFolder() const { return dataFolder_; }
    const std::string &ProgramName() const { return programName_; }

    // Each operation works on the file named after the first 8 bytes of `id` with ".sco", and
    // only when it can be opened for reading and writing; nothing is ever created. A file that
    // cannot be opened is no error: there is nothing to read or write. An identifier that is
    // empty, "." or "..", or holds '/' or '\', names no pupil and no file.

    bool PupilFileExists(const std::string &id) const;
    // Empty names when there is no file, or on an I/O error.
    IoResult ReadPupilHeader(const std::string &id, PupilHeader &header) const;
    // Zeroes the counts, then takes the stored record with the key of `record`, if any.
    IoResult ReadScoreRecord(const std::string &id, ScoreRecord &record) const;
    // Writes over the stored record with the same key, or appends; on an I/O error the file is
    // left as it was.
    IoResult WriteScoreRecord(const std::string &id, const ScoreRecord &record) const;
    // Counts one more series of the problem file and keeps the best score. A score below 1
    // records nothing.
    IoResult RecordSeriesScore(const std::string &id, const std::string &problemFileName,
                               int16_t score) const;

  private:
    std::string dataFolder_;
    std::string programName_;
};

// The part of a path after its last '/', '\' or ':'.
std::string FileNameWithoutFolder(const std::string &path);

// The running program's own file name, taken once from the operating system, first 8 bytes.
const std::string &RunningProgramName();

} // namespace zolte

#endif
