#include "ScoreFile.h"

#include "PupilId.h"
#include "Utf8Text.h"

#include <algorithm>
#include <climits>
#include <utility>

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

// Where the record with a given key is, or where one would be appended.
struct RecordPlace {
    bool found = false;
    off_t offset = 0; // the matching record, or the end of the file
    ScoreRecordBytes stored{};
};

// Reads the 53-byte header, which must be whole.
bool ReadHeader(const LockedFile &file, PupilHeaderBytes &header) {
    return file.ReadAt(0, header.data(), header.size()) == kPupilHeaderSize;
}

// Goes through the records after the header, up to the first one with the key of `wanted`. A
// trailing piece shorter than a record is read past without a match, so that without a match
// the place is the end of the file.
bool FindRecord(const LockedFile &file, const ScoreRecordBytes &wanted, RecordPlace &place) {
    off_t offset = kPupilHeaderSize;
    for (;;) {
        const ssize_t n = file.ReadAt(offset, place.stored.data(), place.stored.size());
        if (n < 0) {
            return false;
        }
        if (n == kScoreRecordSize && SameRecordKey(place.stored, wanted)) {
            place.found = true;
            place.offset = offset;
            return true;
        }
        offset += n;
        if (n < kScoreRecordSize) {
            place.offset = offset;
            return true;
        }
    }
}

// Writes the record in one call, so that no other byte of the file is touched: over the
// replaced record when one was found, or appended. A write that stops part way puts back the
// replaced bytes, or cuts off the piece that it appended.
bool WriteRecord(const LockedFile &file, const RecordPlace &place, const ScoreRecordBytes &record) {
    const ssize_t n = file.WriteAt(place.offset, record.data(), record.size());
    if (n == static_cast<ssize_t>(record.size())) {
        return true;
    }
    if (n > 0 && place.found) {
        (void)file.WriteAt(place.offset, place.stored.data(), static_cast<size_t>(n));
    } else if (n > 0) {
        (void)file.Truncate(place.offset);
    }
    return false;
}

// Under the lock: the header, which must be whole, then the place of the record with the key.
bool LocateRecord(const LockedFile &file, const ScoreRecordBytes &key, RecordPlace &place) {
    PupilHeaderBytes header;
    return ReadHeader(file, header) && FindRecord(file, key, place);
}

// Writes the record at its place and closes the file, which releases the lock.
IoResult StoreRecord(LockedFile &file, const std::string &fileName, const RecordPlace &place,
                     const ScoreRecord &record) {
    if (!WriteRecord(file, place, EncodeScoreRecord(record)) || !file.Close()) {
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
    PupilHeaderBytes bytes;
    if (!ReadHeader(file, bytes)) {
        return IoError(ScoreFileName(id));
    }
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
    RecordPlace place;
    if (!LocateRecord(file, EncodeScoreRecord(record), place)) {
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
    RecordPlace place;
    if (!LocateRecord(file, EncodeScoreRecord(record), place)) {
        return IoError(ScoreFileName(id));
    }
    return StoreRecord(file, ScoreFileName(id), place, record);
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
    RecordPlace place;
    if (!LocateRecord(file, EncodeScoreRecord(record), place)) {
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
    IoResult stored = StoreRecord(file, ScoreFileName(id), place, record);
    if (recorded != nullptr) {
        *recorded = stored.ok;
    }
    return stored;
}

} // namespace zolte
