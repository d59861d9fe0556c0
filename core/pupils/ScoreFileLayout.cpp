/*
 * Converts names and score records between structs and the fixed byte layout of the file. Each
 * text field is a count byte followed by a fixed number of text bytes, and each number is two
 * bytes, low byte first. Encoding cuts texts that are too long and decoding limits counts that are
 * too high, so neither leaves its field. Record keys are compared in encoded form.
 */
#include "ScoreFileLayout.h"

#include <algorithm>
#include <cstring>

namespace zolte {
namespace {

std::string DecodeCountedText(const uint8_t *bytes, CountedTextField field) {
    const uint8_t *at = bytes + field.offset;
    // The count byte can be as high as 255 in a damaged file: a count of 200 in a field of width 8
    // reads 8 bytes.
    const int length = std::min<int>(at[0], field.width);
    return std::string(reinterpret_cast<const char *>(at + 1), length);
}

void EncodeCountedText(const std::string &text, CountedTextField field, uint8_t *bytes) {
    uint8_t *at = bytes + field.offset;
    const size_t length = std::min<size_t>(text.size(), field.width);
    at[0] = static_cast<uint8_t>(length);
    std::memcpy(at + 1, text.data(), length);
    // The unused rest is zeroed: "ADD" in a field of width 8 becomes 3, the letters and five
    // zeros.
    std::memset(at + 1 + length, 0, field.width - length);
}

int16_t DecodeInt16(const uint8_t *bytes, Int16Field field) {
    const uint8_t *at = bytes + field.offset;
    return static_cast<int16_t>(at[0] | (at[1] << 8));
}

void EncodeInt16(int16_t value, Int16Field field, uint8_t *bytes) {
    const auto bits = static_cast<uint16_t>(value);
    bytes[field.offset] = static_cast<uint8_t>(bits & 0xFF);
    bytes[field.offset + 1] = static_cast<uint8_t>(bits >> 8);
}

bool SameCountedText(const uint8_t *a, const uint8_t *b, CountedTextField field) {
    const uint8_t *x = a + field.offset;
    const uint8_t *y = b + field.offset;
    // A count above the width matches nothing, not even itself, which keeps memcmp inside the
    // field. Bytes after the counted text are ignored.
    return x[0] == y[0] && x[0] <= field.width && std::memcmp(x + 1, y + 1, x[0]) == 0;
}

} // namespace

PupilHeaderBytes EncodePupilHeader(const PupilHeader &header) {
    PupilHeaderBytes bytes{};
    EncodeCountedText(header.name1, kName1Field, bytes.data());
    EncodeCountedText(header.name2, kName2Field, bytes.data());
    EncodeCountedText(header.extra, kExtraField, bytes.data());
    return bytes;
}

PupilHeader DecodePupilHeader(const PupilHeaderBytes &bytes) {
    PupilHeader header;
    header.name1 = DecodeCountedText(bytes.data(), kName1Field);
    header.name2 = DecodeCountedText(bytes.data(), kName2Field);
    header.extra = DecodeCountedText(bytes.data(), kExtraField);
    return header;
}

ScoreRecordBytes EncodeScoreRecord(const ScoreRecord &record) {
    ScoreRecordBytes bytes{};
    EncodeCountedText(record.exerciseFile, kExerciseFileField, bytes.data());
    EncodeCountedText(record.programName, kProgramNameField, bytes.data());
    EncodeInt16(record.runCount, kRunCountField, bytes.data());
    EncodeInt16(record.bestScore, kBestScoreField, bytes.data());
    return bytes;
}

ScoreRecord DecodeScoreRecord(const ScoreRecordBytes &bytes) {
    ScoreRecord record;
    record.exerciseFile = DecodeCountedText(bytes.data(), kExerciseFileField);
    record.programName = DecodeCountedText(bytes.data(), kProgramNameField);
    record.runCount = DecodeInt16(bytes.data(), kRunCountField);
    record.bestScore = DecodeInt16(bytes.data(), kBestScoreField);
    return record;
}

bool SameRecordKey(const ScoreRecordBytes &a, const ScoreRecordBytes &b) {
    // Run count and best score stay out of the key, so a lookup can pass a record whose counts are
    // zero.
    return SameCountedText(a.data(), b.data(), kExerciseFileField) &&
           SameCountedText(a.data(), b.data(), kProgramNameField);
}

} // namespace zolte
