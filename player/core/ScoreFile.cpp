#include "ScoreFile.h"

#include "Utf8Text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>
#include <utility>

namespace zolte {
namespace {

constexpr int kNameWidth = 20;
constexpr int kExtraWidth = 10;
constexpr int kKeyWidth = 8;

using HeaderBytes = PupilHeaderBytes;
using RecordBytes = ScoreRecordBytes;

// A length byte above the width is clamped to it: a damaged file is never read past its field.
std::string DecodeCountedText(const uint8_t *field, int width) {
    const int length = std::min<int>(field[0], width);
    return std::string(reinterpret_cast<const char *>(field + 1), length);
}

// Texts longer than the width keep their first `width` bytes; the unused bytes are zeros.
void EncodeCountedText(const std::string &text, int width, uint8_t *field) {
    const size_t length = std::min<size_t>(text.size(), width);
    field[0] = static_cast<uint8_t>(length);
    std::memcpy(field + 1, text.data(), length);
    std::memset(field + 1 + length, 0, width - length);
}

int16_t DecodeInt16(const uint8_t *bytes) {
    return static_cast<int16_t>(bytes[0] | (bytes[1] << 8));
}

void EncodeInt16(int16_t value, uint8_t *bytes) {
    const auto bits = static_cast<uint16_t>(value);
    bytes[0] = static_cast<uint8_t>(bits & 0xFF);
    bytes[1] = static_cast<uint8_t>(bits >> 8);
}

RecordBytes EncodeRecord(const ScoreRecord &record) {
    RecordBytes bytes{};
    EncodeCountedText(record.exerciseFile, kKeyWidth, &bytes[0]);
    EncodeCountedText(record.programName, kKeyWidth, &bytes[9]);
    EncodeInt16(record.runCount, &bytes[18]);
    EncodeInt16(record.bestScore, &bytes[20]);
    return bytes;
}

// Whether one counted text of the key equals another: same length byte, same text bytes. A
// stored length byte above the width equals no key that can be written.
bool CountedTextsEqual(const uint8_t *a, const uint8_t *b) {
    return a[0] == b[0] && a[0] <= kKeyWidth && std::memcmp(a + 1, b + 1, a[0]) == 0;
}

bool KeysEqual(const RecordBytes &a, const RecordBytes &b) {
    return CountedTextsEqual(&a[0], &b[0]) && CountedTextsEqual(&a[9], &b[9]);
}

std::string ScoreFileName(const std::string &id) {
    return id.substr(0, 8) + ".sco";
}

constexpr char kIoErrorText[] = "Erreur d'entr\xE9"
                                "e-sortie sur le fichier ";

// File names come from the system in UTF-8; the score file and the messages hold Windows-1252.
std::string FileNameText(const std::string &name) {
    return IsMultiByteUtf8(name) ? Utf8ToWindows1252(name) : name;
}

// An existing file opened for reading and writing, closed when it goes out of scope.
class OpenedFile {
  public:
    explicit OpenedFile(const std::string &path) : fd_(open(path.c_str(), O_RDWR | O_CLOEXEC)) {}
    ~OpenedFile() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    OpenedFile(const OpenedFile &) = delete;
    OpenedFile &operator=(const OpenedFile &) = delete;

    bool IsOpen() const { return fd_ >= 0; }

    // Reads up to `size` bytes at `offset`, fewer only at the end of the file. Returns the count
    // read, or -1 on a read error.
    ssize_t ReadAt(off_t offset, uint8_t *bytes, size_t size) const {
        size_t done = 0;
        while (done < size) {
            const ssize_t n = pread(fd_, bytes + done, size - done, offset + done);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                return -1;
            }
            if (n == 0) {
                break;
            }
            done += n;
        }
        return static_cast<ssize_t>(done);
    }

    // Writes the record in one call, so that no other byte of the file is touched: over the
    // `replaced` bytes, or appended when there are none. A write that stops part way puts back
    // the replaced bytes, or cuts off the piece that it appended.
    bool WriteRecordAt(off_t offset, const RecordBytes &record, const RecordBytes *replaced) const {
        ssize_t n;
        do {
            n = pwrite(fd_, record.data(), record.size(), offset);
        } while (n < 0 && errno == EINTR);
        if (n == static_cast<ssize_t>(record.size())) {
            return true;
        }
        if (n > 0 && replaced != nullptr) {
            (void)!pwrite(fd_, replaced->data(), n, offset);
        } else if (n > 0) {
            (void)!ftruncate(fd_, offset);
        }
        return false;
    }

    // Closes the file, reporting a write that the system could only complete on closing.
    bool Close() {
        const int result = close(fd_);
        fd_ = -1;
        return result == 0;
    }

  private:
    int fd_;
};

// Where the record with a given key is, or where one would be appended.
struct RecordPlace {
    bool found = false;
    off_t offset = 0; // the matching record, or the end of the file
    RecordBytes stored{};
};

// Reads the 53-byte header, which must be whole.
bool ReadHeader(const OpenedFile &file, HeaderBytes &header) {
    return file.ReadAt(0, header.data(), header.size()) == kPupilHeaderSize;
}

// Goes through the records after the header, up to the first one with the key of `wanted`. A
// trailing piece shorter than a record is read past without a match.
bool FindRecord(const OpenedFile &file, const RecordBytes &wanted, RecordPlace &place) {
    off_t offset = kPupilHeaderSize;
    for (;;) {
        const ssize_t n = file.ReadAt(offset, place.stored.data(), place.stored.size());
        if (n < 0) {
            return false;
        }
        if (n == kScoreRecordSize && KeysEqual(place.stored, wanted)) {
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

} // namespace

// An identifier that could lead out of the data folder, or that names a hidden file there,
// names no pupil. A NUL byte would cut the path short and name another file.
bool NamesPupil(const std::string &id) {
    static const std::string unsafe("/\\\0", 3);
    return !id.empty() && id != "." && id != ".." && id.find_first_of(unsafe) == std::string::npos;
}

IoResult IoErrorOn(const std::string &fileName) {
    return {false, kIoErrorText + FileNameText(fileName)};
}

PupilHeaderBytes EncodePupilHeader(const PupilHeader &header) {
    PupilHeaderBytes bytes{};
    EncodeCountedText(header.name1, kNameWidth, &bytes[0]);
    EncodeCountedText(header.name2, kNameWidth, &bytes[21]);
    EncodeCountedText(header.extra, kExtraWidth, &bytes[42]);
    return bytes;
}

PupilHeader DecodePupilHeader(const HeaderBytes &bytes) {
    PupilHeader header;
    header.name1 = DecodeCountedText(&bytes[0], kNameWidth);
    header.name2 = DecodeCountedText(&bytes[21], kNameWidth);
    header.extra = DecodeCountedText(&bytes[42], kExtraWidth);
    return header;
}

ScoreRecord DecodeScoreRecord(const RecordBytes &bytes) {
    ScoreRecord record;
    record.exerciseFile = DecodeCountedText(&bytes[0], kKeyWidth);
    record.programName = DecodeCountedText(&bytes[9], kKeyWidth);
    record.runCount = DecodeInt16(&bytes[18]);
    record.bestScore = DecodeInt16(&bytes[20]);
    return record;
}

ScoreFiles::ScoreFiles(std::string dataFolder, std::string programName)
    : dataFolder_(std::move(dataFolder)), programName_(programName.substr(0, 8)) {}

bool ScoreFiles::PupilFileExists(const std::string &id) const {
    return NamesPupil(id) && OpenedFile(dataFolder_ + ScoreFileName(id)).IsOpen();
}

IoResult ScoreFiles::ReadPupilHeader(const std::string &id, PupilHeader &header) const {
    header = PupilHeader{};
    if (!NamesPupil(id)) {
        return {};
    }
    const OpenedFile file(dataFolder_ + ScoreFileName(id));
    if (!file.IsOpen()) {
        return {};
    }
    HeaderBytes bytes;
    if (!ReadHeader(file, bytes)) {
        return IoErrorOn(ScoreFileName(id));
    }
    header = DecodePupilHeader(bytes);
    return {};
}

IoResult ScoreFiles::ReadScoreRecord(const std::string &id, ScoreRecord &record) const {
    record.runCount = 0;
    record.bestScore = 0;
    if (!NamesPupil(id)) {
        return {};
    }
    const OpenedFile file(dataFolder_ + ScoreFileName(id));
    if (!file.IsOpen()) {
        return {};
    }
    HeaderBytes header;
    RecordPlace place;
    if (!ReadHeader(file, header) || !FindRecord(file, EncodeRecord(record), place)) {
        return IoErrorOn(ScoreFileName(id));
    }
    if (place.found) {
        record = DecodeScoreRecord(place.stored);
    }
    return {};
}

IoResult ScoreFiles::WriteScoreRecord(const std::string &id, const ScoreRecord &record) const {
    if (!NamesPupil(id)) {
        return {};
    }
    OpenedFile file(dataFolder_ + ScoreFileName(id));
    if (!file.IsOpen()) {
        return {};
    }
    const RecordBytes bytes = EncodeRecord(record);
    HeaderBytes header;
    RecordPlace place;
    if (!ReadHeader(file, header) || !FindRecord(file, bytes, place)) {
        return IoErrorOn(ScoreFileName(id));
    }
    const RecordBytes *replaced = place.found ? &place.stored : nullptr;
    if (!file.WriteRecordAt(place.offset, bytes, replaced) || !file.Close()) {
        return IoErrorOn(ScoreFileName(id));
    }
    return {};
}

IoResult ScoreFiles::RecordSeriesScore(const std::string &id, const std::string &problemFileName,
                                       int16_t score) const {
    if (score < 1 || !NamesPupil(id)) {
        return {};
    }
    ScoreRecord record;
    record.exerciseFile = FileNameText(FileNameWithoutFolder(problemFileName)).substr(0, 8);
    record.programName = programName_;
    IoResult result = ReadScoreRecord(id, record);
    if (!result.ok) {
        return result;
    }
    // A count that already stands at the top stays there rather than turning negative.
    if (record.runCount < INT16_MAX) {
        ++record.runCount;
    }
    record.bestScore = std::max(record.bestScore, score);
    return WriteScoreRecord(id, record);
}

std::string FileNameWithoutFolder(const std::string &path) {
    const size_t separator = path.find_last_of("/\\:");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

const std::string &RunningProgramName() {
    static const std::string name = [] {
        std::array<char, PATH_MAX> path;
        const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
        if (length <= 0) {
            return std::string();
        }
        std::string file = FileNameWithoutFolder(std::string(path.data(), length));
        // A program file replaced while it runs is reported with this mark after its name.
        const std::string deleted = " (deleted)";
        if (file.size() > deleted.size() && file.ends_with(deleted)) {
            file.resize(file.size() - deleted.size());
        }
        return file.substr(0, 8);
    }();
    return name;
}

} // namespace zolte
