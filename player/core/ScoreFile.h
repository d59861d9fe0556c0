// The pupil score files of the data folder: a 53-byte header with the pupil's names, then
// 22-byte records, one per (problem file, program) pair. All texts are Windows-1252 bytes.
#ifndef ZOLTE_SCOREFILE_H
#define ZOLTE_SCOREFILE_H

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

// The outcome of an operation on an opened score file: an I/O error carries its French text
// for the error report.
struct IoResult {
    bool ok = true;
    std::string message;
};

// The score files of one data folder, written by one program.
class ScoreFiles {
  public:
    // dataFolder ends with '/' unless it is empty; programName is the recording program's file
    // name, of which the first 8 bytes are kept.
    ScoreFiles(std::string dataFolder, std::string programName);

    const std::string &DataFolder() const { return dataFolder_; }
    const std::string &ProgramName() const { return programName_; }

    bool PupilFileExists(const std::string &id) const;
    IoResult ReadPupilHeader(const std::string &id, PupilHeader &header) const;
    IoResult ReadScoreRecord(const std::string &id, ScoreRecord &record) const;
    IoResult WriteScoreRecord(const std::string &id, const ScoreRecord &record) const;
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
