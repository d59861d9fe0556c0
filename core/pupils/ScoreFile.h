// The pupils' score files of the data folder, as the player reads and updates them. Each change
// of a file (the lookup, comparison and write of a record) runs under an exclusive lock of the
// whole file, and each reading under a shared one, so that players on several machines that
// record at once lose no record.
#ifndef ZOLTE_SCOREFILE_H
#define ZOLTE_SCOREFILE_H

#include "LockedFile.h"
#include "ProgramName.h"
#include "ScoreFileLayout.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace zolte {

// The outcome of an operation on an opened score file: an I/O error carries its French text
// for the error report.
struct IoResult {
    bool ok = true;
    std::string message;
    // The error comes from the file itself (shorter than its header, or too large), which only
    // making it again mends, not from its lock.
    bool damagedFile = false;
};

// Whether an identifier names a pupil's files: its first 8 bytes pass CheckPupilId.
bool NamesPupil(const std::string &id);

// The I/O error on the named file of the data folder, with its French text.
IoResult IoErrorOn(const std::string &fileName);

// The score files of one data folder, written by one program.
class ScoreFiles {
  public:
    // dataFolder ends with '/' unless it is empty; programName is the recording program's file
    // name, of which the first 8 bytes are kept. lockTimeout bounds each wait for another
    // program's lock.
    ScoreFiles(std::string dataFolder, std::string programName,
               std::chrono::milliseconds lockTimeout = kFileLockTimeout);

    const std::string &DataFolder() const { return dataFolder_; }
    const std::string &ProgramName() const { return programName_; }

    // Each operation works on the file named after the first 8 bytes of `id` with ".sco", and
    // only when it is a regular file directly in the data folder that can be opened for
    // reading and writing; nothing is ever created. A file that cannot be opened is no error:
    // there is nothing to read or write. So is an identifier that breaks the rules of
    // CheckPupilId, and a link, a folder, a device or a FIFO in the file's place. A lock that
    // cannot be had within the timeout, or that the system does not give, is an I/O error,
    // with nothing read or written; so is a file shorter than its header or larger than
    // kMaxScoreFileSize. Records are read and written on their grid, 22 bytes each from the
    // end of the header: a last piece shorter than a record (what an unfinished write left) is
    // cut off when a record is written, so that no record lands out of step. A write is
    // reported only once it is on the disk (fsync).

    bool PupilFileExists(const std::string &id) const;
    // Empty names when there is no file, or on an I/O error; damagedFile tells a file that is
    // shorter than its header or too large.
    IoResult ReadPupilHeader(const std::string &id, PupilHeader &header) const;
    // Zeroes the counts, then takes the stored record with the key of `record`, if any.
    IoResult ReadScoreRecord(const std::string &id, ScoreRecord &record) const;
    // Writes over the stored record with the same key, or appends after the last whole record;
    // on an I/O error the file keeps its records as they were.
    IoResult WriteScoreRecord(const std::string &id, const ScoreRecord &record) const;
    // Counts one more series of the problem file and keeps the best score, in one hold of the
    // lock from the lookup to the write. A score below 1 records nothing.
    // `recorded`, when given, tells whether the record was written: not for a score below 1 or
    // a file that cannot be opened, which are no errors.
    IoResult RecordSeriesScore(const std::string &id, const std::string &problemFileName,
                               int16_t score, bool *recorded = nullptr) const;

  private:
    // Whether the file is one to work on; an I/O error when its lock cannot be had.
    IoResult Open(const std::string &id, FileLock lock, LockedFile &file) const;

    std::string dataFolder_;
    std::string programName_;
    std::chrono::milliseconds lockTimeout_;
};

} // namespace zolte

#endif
