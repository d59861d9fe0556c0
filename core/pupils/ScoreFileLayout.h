// The layout of a pupil's score file: a 53-byte header with the pupil's names, then 22-byte
// records, one per (problem file, program) pair. All numbers are little-endian; all texts are
// Windows-1252 bytes in counted fields (a length byte, then room for `width` bytes of which the
// first `length` are the text). Each field's offset and width stand once, in the table below,
// for the player's writer and for the teacher's reading alike.
#ifndef ZOLTE_SCOREFILELAYOUT_H
#define ZOLTE_SCOREFILELAYOUT_H

#include <array>
#include <cstdint>
#include <string>

namespace zolte {

struct PupilHeader {
    std::string name1;
    std::string name2;
    std::string extra; // kept for the installation's other programs; the player shows nothing of it
};

struct ScoreRecord {
    std::string exerciseFile; // key: the first bytes of the problem file's name
    std::string programName;  // key: the first bytes of the recording program's file name
    int16_t runCount = 0;
    int16_t bestScore = 0;
};

// A counted text: its length byte at `offset`, its text right after.
struct CountedTextField {
    int offset;
    int width;
    constexpr int End() const { return offset + 1 + width; }
};

// A 16-bit signed number, low byte first.
struct Int16Field {
    int offset;
    static constexpr int kSize = 2;
    constexpr int End() const { return offset + kSize; }
};

inline constexpr int kNameWidth = 20;
inline constexpr int kExtraWidth = 10;
inline constexpr int kKeyWidth = 8;

// The header, from offset 0 of the file.
inline constexpr CountedTextField kName1Field{0, kNameWidth};
inline constexpr CountedTextField kName2Field{kName1Field.End(), kNameWidth};
inline constexpr CountedTextField kExtraField{kName2Field.End(), kExtraWidth};
inline constexpr int kPupilHeaderSize = kExtraField.End();

// A record, from its own first byte.
inline constexpr CountedTextField kExerciseFileField{0, kKeyWidth};
inline constexpr CountedTextField kProgramNameField{kExerciseFileField.End(), kKeyWidth};
inline constexpr Int16Field kRunCountField{kProgramNameField.End()};
inline constexpr Int16Field kBestScoreField{kRunCountField.End()};
inline constexpr int kScoreRecordSize = kBestScoreField.End();

static_assert(kPupilHeaderSize == 53 && kScoreRecordSize == 22,
              "the installation's other programs share this layout");

// The largest score file that any program reads or writes: far more than a pupil's records
// (one per problem file and program), some 47 000 of them. A larger file is no pupil's file,
// and is refused at once rather than read under a lock that the other machines wait for.
inline constexpr long kMaxScoreFileSize = 1 << 20;

// Where the records after the header end in a file of `size` bytes: the end of the last whole
// record. Bytes past it are the remains of a write that never finished.
inline constexpr long RecordGridEnd(long size) {
    return size < kPupilHeaderSize
               ? size
               : kPupilHeaderSize + (size - kPupilHeaderSize) / kScoreRecordSize * kScoreRecordSize;
}

using PupilHeaderBytes = std::array<uint8_t, kPupilHeaderSize>;
using ScoreRecordBytes = std::array<uint8_t, kScoreRecordSize>;

// Texts longer than their field keep their first bytes, and the unused bytes of a field are
// zeros. In reading, a stored length byte above the field's width is read as the width.
PupilHeaderBytes EncodePupilHeader(const PupilHeader &header);
PupilHeader DecodePupilHeader(const PupilHeaderBytes &bytes);
ScoreRecordBytes EncodeScoreRecord(const ScoreRecord &record);
ScoreRecord DecodeScoreRecord(const ScoreRecordBytes &bytes);

// Whether two records have the same key: both counted texts equal byte for byte, the same
// length and the same text. A stored length byte above the width equals no key that can be
// written.
bool SameRecordKey(const ScoreRecordBytes &a, const ScoreRecordBytes &b);

} // namespace zolte

#endif
