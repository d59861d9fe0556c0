/*
 * Reads a whole score file into memory and slices it into header, records and leftover bytes. A
 * file shorter than a header still counts as read, with empty names and no records.
 */
#include "ScoreFileContents.h"

#include "TextReading.h"

#include <algorithm>

namespace zolte {

bool ReadScoreFileContents(const std::string &path, ScoreFileContents &contents) {
    contents = ScoreFileContents{};
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) {
        return false;
    }
    contents.headerBytes = std::min<size_t>(bytes.size(), kPupilHeaderSize);
    if (!contents.HeaderIsWhole()) {
        return true;
    }
    PupilHeaderBytes header;
    std::copy_n(bytes.begin(), kPupilHeaderSize, header.begin());
    contents.header = DecodePupilHeader(header);
    size_t offset = kPupilHeaderSize;
    // The subtraction cannot wrap, as offset never passes the size. For 100 bytes, 47 follow the
    // header: two records and 3 trailing bytes.
    for (; bytes.size() - offset >= kScoreRecordSize; offset += kScoreRecordSize) {
        ScoreRecordBytes record;
        std::copy_n(bytes.begin() + offset, kScoreRecordSize, record.begin());
        contents.records.push_back(DecodeScoreRecord(record));
    }
    contents.trailingBytes = bytes.size() - offset;
    return true;
}

} // namespace zolte
