/*
 * Takes one reading of a score file under a shared lock and decodes as much of it as is there. A
 * file that cannot be opened, measured or read, or is too large, ends in a status with empty
 * contents. A damaged one that can be read still counts as read, and the sizes in the contents
 * tell what is cut short.
 */
#include "ScoreFileContents.h"

#include <algorithm>
#include <vector>

namespace zolte {
namespace {

ScoreFileReading OpenFailure(FileOpenFailure failure) {
    switch (failure) {
    case FileOpenFailure::BadName:
    case FileOpenFailure::Missing:
        return ScoreFileReading::Missing;
    case FileOpenFailure::NotRegular:
    case FileOpenFailure::Exists:
        return ScoreFileReading::NotRegular;
    case FileOpenFailure::NotAllowed:
        return ScoreFileReading::NotAllowed;
    case FileOpenFailure::LockTimeout:
        return ScoreFileReading::LockTimeout;
    case FileOpenFailure::LockFailed:
        return ScoreFileReading::LockFailed;
    default:
        return ScoreFileReading::ReadError;
    }
}

void DecodeContents(const std::vector<uint8_t> &bytes, ScoreFileContents &contents) {
    contents.headerBytes = std::min<size_t>(bytes.size(), kPupilHeaderSize);
    if (!contents.HeaderIsWhole()) {
        return;
    }
    PupilHeaderBytes header;
    std::copy_n(bytes.begin(), kPupilHeaderSize, header.begin());
    contents.header = DecodePupilHeader(header);
    size_t offset = kPupilHeaderSize;
    // The subtraction cannot wrap: the header is whole here, and offset moves on only when a full
    // record remains. With 22-byte records, 50 bytes after the header give two records and 6
    // trailing bytes.
    for (; bytes.size() - offset >= kScoreRecordSize; offset += kScoreRecordSize) {
        ScoreRecordBytes record;
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), kScoreRecordSize,
                    record.begin());
        contents.records.push_back(DecodeScoreRecord(record));
    }
    contents.trailingBytes = bytes.size() - offset;
}

} // namespace

ScoreFileReading ReadScoreFileContents(const std::string &dataFolder, const std::string &fileName,
                                       ScoreFileContents &contents,
                                       std::chrono::milliseconds lockTimeout) {
    contents = ScoreFileContents{};
    const LockedFile file(dataFolder, fileName, FileAccess::Read, FileLock::Shared, lockTimeout);
    if (!file.IsOpen()) {
        return OpenFailure(file.Failure());
    }
    const off_t size = file.Size();
    if (size < 0) {
        return ScoreFileReading::ReadError;
    }
    if (size > kMaxScoreFileSize) {
        return ScoreFileReading::TooLarge;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    const ssize_t n = file.ReadAt(0, bytes.data(), bytes.size());
    if (n < 0) {
        return ScoreFileReading::ReadError;
    }
    // A read can return fewer bytes than the size announced; without this cut, the zeros left in
    // the buffer would be decoded as file content.
    bytes.resize(static_cast<size_t>(n));
    DecodeContents(bytes, contents);
    return ScoreFileReading::Read;
}

} // namespace zolte
