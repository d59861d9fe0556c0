// The score file on any file content: ReadPupilHeader, ReadScoreRecord, WriteScoreRecord and
// RecordSeriesScore, each on a fresh copy of the file. Every answer is checked against a reading
// of the bytes made here, and every update must change at most the 22 bytes of its record, or
// append 22 bytes after the last whole record, and nothing else but cut off the piece shorter
// than a record that may follow the last one. A file cut short in its header, or larger than a
// score file can be, is an I/O error that leaves the file as it was.
//
// The input: the series score (two bytes, little-endian), then as texts (a length byte and the
// bytes) the problem file name, the program name, the key of the record to look up and write
// (problem file, then program), then its two counts (two bytes each), then the file content.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "ScratchFolder.h"

#include "ScoreFile.h"
#include "Utf8Text.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using fuzz::Require;

constexpr size_t kHeaderSize = 53;
constexpr size_t kRecordSize = 22;
constexpr size_t kKeyWidth = 8;
constexpr size_t kProgramField = 9;
constexpr size_t kRunCountField = 18;
constexpr size_t kBestScoreField = 20;
constexpr size_t kMaxFileSize = 1 << 20;
constexpr size_t kNone = std::string::npos;
const std::string kPupil = "eleve";
const std::string kFileName = "eleve.sco";

// A counted text as it stands in a field: its length byte, then its bytes.
std::string Field(const std::string &text) {
    const std::string kept = text.substr(0, kKeyWidth);
    return static_cast<char>(kept.size()) + kept;
}

int16_t Int16At(const std::string &file, size_t offset) {
    const auto low = static_cast<uint8_t>(file[offset]);
    const auto high = static_cast<uint8_t>(file[offset + 1]);
    return static_cast<int16_t>(low | (high << 8));
}

// A counted text of the given width at offset; a length above the width reads as the width.
std::string TextAt(const std::string &file, size_t offset, size_t width) {
    const size_t length = std::min<size_t>(static_cast<uint8_t>(file[offset]), width);
    return file.substr(offset + 1, length);
}

struct Key {
    std::string exerciseFile;
    std::string programName;
};

bool HasKeyAt(const std::string &file, size_t offset, const Key &key) {
    const std::string exercise = Field(key.exerciseFile);
    const std::string program = Field(key.programName);
    return file.compare(offset, exercise.size(), exercise) == 0 &&
           file.compare(offset + kProgramField, program.size(), program) == 0;
}

// The offset of the first whole record after the header with that key, or kNone.
size_t StoredRecord(const std::string &file, const Key &key) {
    for (size_t offset = kHeaderSize; offset + kRecordSize <= file.size(); offset += kRecordSize) {
        if (HasKeyAt(file, offset, key)) {
            return offset;
        }
    }
    return kNone;
}

void RequireUnchanged(const std::string &before, const char *property) {
    Require(fuzz::ScratchFolder::Get().Read(kFileName) == before, property);
}

void RequireIoError(const zolte::IoResult &result, const std::string &before) {
    Require(!result.ok && !result.message.empty(),
            "a header cut short or a file too large is an I/O error");
    RequireUnchanged(before, "an I/O error leaves the file as it was");
}

// Whether the file cannot be read as a score file: a header cut short, or too large.
bool IsRefused(const std::string &file) {
    return file.size() < kHeaderSize || file.size() > kMaxFileSize;
}

// The file after an update of the record with that key to these counts.
void RequireWritten(const std::string &before, const Key &key, int16_t runCount,
                    int16_t bestScore) {
    const std::string after = fuzz::ScratchFolder::Get().Read(kFileName);
    const std::string whole =
        before.substr(0, kHeaderSize + (before.size() - kHeaderSize) / kRecordSize * kRecordSize);
    size_t offset = StoredRecord(before, key);
    if (offset == kNone) {
        offset = whole.size();
        Require(after.size() == whole.size() + kRecordSize && after.starts_with(whole),
                "a new record follows the last whole record and nothing else changes");
    } else {
        Require(after.size() == whole.size() && after.compare(0, offset, whole, 0, offset) == 0 &&
                    after.compare(offset + kRecordSize, kNone, whole, offset + kRecordSize) == 0,
                "a stored record is written over and nothing else changes");
    }
    Require(HasKeyAt(after, offset, key) && Int16At(after, offset + kRunCountField) == runCount &&
                Int16At(after, offset + kBestScoreField) == bestScore,
            "the record written holds its key and its counts");
}

void CheckReadPupilHeader(const zolte::ScoreFiles &files, const std::string &file) {
    zolte::PupilHeader header{"avant", "avant", "avant"};
    const zolte::IoResult result = files.ReadPupilHeader(kPupil, header);
    if (IsRefused(file)) {
        RequireIoError(result, file);
        Require(header.name1.empty() && header.name2.empty() && header.extra.empty(),
                "a header cut short gives empty names");
        return;
    }
    Require(result.ok, "a whole header is read");
    Require(header.name1 == TextAt(file, 0, 20) && header.name2 == TextAt(file, 21, 20) &&
                header.extra == TextAt(file, 42, 10),
            "the names are the counted texts of the header");
    RequireUnchanged(file, "reading the header changes nothing");
}

void CheckReadScoreRecord(const zolte::ScoreFiles &files, const std::string &file, const Key &key) {
    zolte::ScoreRecord record{key.exerciseFile, key.programName, 7, 7};
    const zolte::IoResult result = files.ReadScoreRecord(kPupil, record);
    if (IsRefused(file)) {
        RequireIoError(result, file);
        Require(record.runCount == 0 && record.bestScore == 0,
                "a failed lookup leaves the counts at 0");
        return;
    }
    Require(result.ok, "a file with a whole header is read");
    const size_t offset = StoredRecord(file, key);
    if (offset == kNone) {
        Require(record.runCount == 0 && record.bestScore == 0 &&
                    record.exerciseFile == key.exerciseFile &&
                    record.programName == key.programName,
                "a key that is not stored keeps its texts and gets counts of 0");
    } else {
        Require(Field(record.exerciseFile) == Field(key.exerciseFile) &&
                    Field(record.programName) == Field(key.programName) &&
                    record.runCount == Int16At(file, offset + kRunCountField) &&
                    record.bestScore == Int16At(file, offset + kBestScoreField),
                "a stored key gives the first stored record with it");
    }
    RequireUnchanged(file, "looking up a record changes nothing");
}

void CheckWriteScoreRecord(const zolte::ScoreFiles &files, const std::string &file,
                           const zolte::ScoreRecord &record) {
    const zolte::IoResult result = files.WriteScoreRecord(kPupil, record);
    if (IsRefused(file)) {
        RequireIoError(result, file);
        return;
    }
    Require(result.ok, "a file with a whole header takes a record");
    RequireWritten(file, {record.exerciseFile, record.programName}, record.runCount,
                   record.bestScore);
}

// The key text of a problem file: its name without folder, in Windows-1252 when the system gave
// it in UTF-8.
std::string ExerciseFileKey(const std::string &path) {
    const size_t separator = path.find_last_of("/\\:");
    const std::string name = separator == kNone ? path : path.substr(separator + 1);
    return zolte::IsMultiByteUtf8(name) ? zolte::Utf8ToWindows1252(name) : name;
}

void CheckRecordSeriesScore(const zolte::ScoreFiles &files, const std::string &file,
                            const std::string &problemFileName, int16_t score) {
    const zolte::IoResult result = files.RecordSeriesScore(kPupil, problemFileName, score);
    if (score < 1) {
        Require(result.ok, "a score of 0 or less is no error");
        RequireUnchanged(file, "a score of 0 or less records nothing");
        return;
    }
    if (IsRefused(file)) {
        RequireIoError(result, file);
        return;
    }
    Require(result.ok, "a file with a whole header records the series");
    const Key key{ExerciseFileKey(problemFileName), files.ProgramName()};
    int16_t runCount = 1;
    int16_t bestScore = score;
    if (const size_t offset = StoredRecord(file, key); offset != kNone) {
        const int16_t stored = Int16At(file, offset + kRunCountField);
        runCount = stored == INT16_MAX ? stored : static_cast<int16_t>(stored + 1);
        bestScore = std::max(Int16At(file, offset + kBestScoreField), score);
    }
    RequireWritten(file, key, runCount, bestScore);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::FuzzInput input(data, size);
    const int16_t score = input.Int16();
    const std::string problemFileName = input.Text();
    const std::string programName = input.Text();
    zolte::ScoreRecord record;
    record.exerciseFile = input.Text();
    record.programName = input.Text();
    record.runCount = input.Int16();
    record.bestScore = input.Int16();
    const std::string file = input.Rest();

    const fuzz::ScratchFolder &folder = fuzz::ScratchFolder::Get();
    const zolte::ScoreFiles files(folder.Path(), programName);
    const Key key{record.exerciseFile, record.programName};
    folder.Write(kFileName, file);
    CheckReadPupilHeader(files, file);
    CheckReadScoreRecord(files, file, key);
    CheckWriteScoreRecord(files, file, record);
    folder.Write(kFileName, file);
    CheckRecordSeriesScore(files, file, problemFileName, score);
    return 0;
}
