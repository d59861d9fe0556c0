#include "ScoreFile.h"

#include "PupilId.h"
#include "Utf8Text.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

namespace zolte {
namespace {

constexpr char kIoErrorText[] = "Erreur d'entr\xE9"
                                "e-sortie sur le fichier ";

// File names come from the system in UTF-8; the score file and the messages hold Windows-1252.
std::string FileNameText(const std::string &name) {
    return IsMultiByteUtf8(name) ? Utf8ToWindows1252(name) : name;
}

IoResult IoError(const std::string &fileName) {
    return {false, kIoErrorText + FileNameText(fileName)};
}

// The file as read under its lock: the header and the whole records after it, and the piece
// of an unfinished write after the last whole record, if any.
struct ScoreFileBytes {
    std::vector<uint8_t> bytes; // the whole file
    off_t gridEnd = 0;          // where the last whole record ends
};

// Where the record with a given key is, or where one would be appended.
struct RecordPlace {
    bool found = false;
    off_t offset = 0; // the matching record, or the end of the last whole record
    ScoreRecordBytes stored{};
};

// Reads the whole file, which must hold a whole header and be no larger than a score file can
// be; one read, so that the lock is held for a few system calls only.
bool ReadWholeFile(const LockedFile &file, ScoreFileBytes &contents) {
    const off_t size = file.Size();
    if (size < kPupilHeaderSize || size > kMaxScoreFileSize) {
        return false;
    }
    contents.bytes.resize(static_cast<size_t>(size));
    if (file.ReadAt(0, contents.bytes.data(), contents.bytes.size()) != size) {
        return false;
    }
    contents.gridEnd = RecordGridEnd(size);
    return true;
}

// Goes through the whole records after the header, up to the first one with the key of
// `wanted`. Without a match the place is the end of the last whole record: a piece after it
// is the remains of an unfinished write, and a record appended after that piece would put
// every later record out of step.
RecordPlace FindRecord(const ScoreFileBytes &contents, const ScoreRecordBytes &wanted) {
    RecordPlace place;
    for (off_t offset = kPupilHeaderSize; offset < contents.gridEnd; offset += kScoreRecordSize) {
        std::copy_n(contents.bytes.begin() + offset, kScoreRecordSize, place.stored.begin());
        if (SameRecordKey(place.stored, wanted)) {
            place.found = true;
            place.offset = offset;
            return place;
        }
    }
    place.offset = contents.gridEnd;
    return place;
}

// Puts back the bytes that a write of `written` bytes at the place changed, and the size.
void PutBack(const LockedFile &file, const ScoreFileBytes &contents, const RecordPlace &place,
             ssize_t written) {
    if (written <= 0) {
        return;
    }
    const off_t size = static_cast<off_t>(contents.bytes.size());
    const off_t covered = std::min<off_t>(written, size - place.offset);
    if (covered > 0) {
        (void)file.WriteAt(place.offset, contents.bytes.data() + place.offset,
                           static_cast<size_t>(covered));
    }
    if (!place.found) {
        (void)file.Truncate(size);
    }
}

// Writes the record in one call, so that no other byte of the file is touched: over the
// replaced record when one was found, or at the end of the last whole record, over the piece
// of an unfinished write. That piece is cut off first when the record goes elsewhere. The
// record is on the disk before this returns; a write or sync that fails puts back the bytes
// that it changed.
bool WriteRecord(const LockedFile &file, const ScoreFileBytes &contents, const RecordPlace &place,
                 const ScoreRecordBytes &record) {
    const off_t size = static_cast<off_t>(contents.bytes.size());
    if (place.found && size > contents.gridEnd && !file.Truncate(contents.gridEnd)) {
        return false;
    }
    const ssize_t n = file.WriteAt(place.offset, record.data(), record.size());
    if (n != static_cast<ssize_t>(record.size()) || !file.Sync()) {
        PutBack(file, contents, place, n);
        return false;
    }
    return true;
}

// Under the lock: the whole file, then the place of the record with the key.
bool LocateRecord(const LockedFile &file, const ScoreRecordBytes &key, ScoreFileBytes &contents,
                  RecordPlace &place) {
    if (!ReadWholeFile(file, contents)) {
        return false;
    }
    place = FindRecord(contents, key);
    return true;
}

// Writes the record at its place and closes the file, which releases the lock.
IoResult StoreRecord(LockedFile &file, const std::string &fileName, const ScoreFileBytes &contents,
                     const RecordPlace &place, const ScoreRecord &record) {
    if (!WriteRecord(file, contents, place, EncodeScoreRecord(record)) || !file.Close()) {
        return IoError(fileName);
    }
    return {};
}

} // namespace

bool NamesPupil(const std::string &id) {
    return CheckPupilId(id.substr(0, kPupilIdLength)).Ok();
}

IoResult IoErrorOn(const std::string &fileName) {
    return IoError(fileName);
}

ScoreFiles::ScoreFiles(std::string dataFolder, std::string programName,
                       std::chrono::milliseconds lockTimeout)
    : dataFolder_(std::move(dataFolder)), programName_(programName.substr(0, kKeyWidth)),
      lockTimeout_(lockTimeout) {}

IoResult ScoreFiles::Open(const std::string &id, FileLock lock, LockedFile &file) const {
    const std::string pupilId = id.substr(0, kPupilIdLength);
    if (!CheckPupilId(pupilId).Ok()) {
        return {};
    }
    file =
        LockedFile(dataFolder_, ScoreFileName(pupilId), FileAccess::ReadWrite, lock, lockTimeout_);
    switch (file.Failure()) {
    case FileOpenFailure::LockTimeout:
    case FileOpenFailure::LockFailed:
        return IoError(ScoreFileName(pupilId));
    default:
        return {};
    }
}

bool ScoreFiles::PupilFileExists(const std::string &id) const {
    LockedFile file;
    return Open(id, FileLock::None, file).ok && file.IsOpen();
}

IoResult ScoreFiles::ReadPupilHeader(const std::string &id, PupilHeader &header) const {
    header = PupilHeader{};
    LockedFile file;
    if (IoResult opened = Open(id, FileLock::Shared, file); !file.IsOpen()) {
        return opened;
    }
    ScoreFileBytes contents;
    if (!ReadWholeFile(file, contents)) {
        IoResult error = IoError(ScoreFileName(id));
        error.damagedFile = file.Size() < kPupilHeaderSize || file.Size() > kMaxScoreFileSize;
        return error;
    }
    PupilHeaderBytes bytes;
    std::copy_n(contents.bytes.begin(), kPupilHeaderSize, bytes.begin());
    header = DecodePupilHeader(bytes);
    return {};
}

IoResult ScoreFiles::ReadScoreRecord(const std::string &id, ScoreRecord &record) const {
    record.runCount = 0;
    record.bestScore = 0;
    LockedFile file;
    if (IoResult opened = Open(id, FileLock::Shared, file); !file.IsOpen()) {
        return opened;
    }
    ScoreFileBytes contents;
    RecordPlace place;
    if (!LocateRecord(file, EncodeScoreRecord(record), contents, place)) {
        return IoError(ScoreFileName(id));
    }
    if (place.found) {
        record = DecodeScoreRecord(place.stored);
    }
    return {};
}

IoResult ScoreFiles::WriteScoreRecord(const std::string &id, const ScoreRecord &record) const {
    LockedFile file;
    if (IoResult opened = Open(id, FileLock::Exclusive, file); !file.IsOpen()) {
        return opened;
    }
    ScoreFileBytes contents;
    RecordPlace place;
    if (!LocateRecord(file, EncodeScoreRecord(record), contents, place)) {
        return IoError(ScoreFileName(id));
    }
    return StoreRecord(file, ScoreFileName(id), contents, place, record);
}

IoResult ScoreFiles::RecordSeriesScore(const std::string &id, const std::string &problemFileName,
                                       int16_t score, bool *recorded) const {
    if (recorded != nullptr) {
        *recorded = false;
    }
    if (score < 1) {
        return {};
    }
    LockedFile file;
    if (IoResult opened = Open(id, FileLock::Exclusive, file); !file.IsOpen()) {
        return opened;
    }
    ScoreRecord record;
    record.exerciseFile = FileNameText(FileNameWithoutFolder(problemFileName)).substr(0, kKeyWidth);
    record.programName = programName_;
    ScoreFileBytes contents;
    RecordPlace place;
    if (!LocateRecord(file, EncodeScoreRecord(record), contents, place)) {
        return IoError(ScoreFileName(id));
    }
    if (place.found) {
        record = DecodeScoreRecord(place.stored);
    }
    // A count that already stands at the top stays there rather than turning negative.
    if (record.runCount < INT16_MAX) {
        ++record.runCount;
    }
    record.bestScore = std::max(record.bestScore, score);
    IoResult stored = StoreRecord(file, ScoreFileName(id), contents, place, record);
    if (recorded != nullptr) {
        *recorded = stored.ok;
    }
    return stored;
}

} // namespace zolte
