// Finding a pupil's file, reading its names and looking up records.
#include "ScoreFile.h"
#include "ScoreFileBytes.h"

#include <functional>

namespace zolte::test {
namespace {

// Checks how ScoreFiles reads pupils' files, against real files in a temporary folder. A table row
// describes the bytes on disk, the test builds ScoreFiles on that folder for program "zolte", and
// the results are compared with the row. The suites cover the names in the header, the counts of a
// record, and identifiers that must name no pupil, for reads and writes alike. A missing file is a
// successful read with empty results, while a header cut short is an error.
struct HeaderCase {
    std::string name;
    std::string id;
    std::function<void(const std::string &folder)> makeFiles;
    bool exists;
    PupilHeader expected;
    std::string errorText; // empty when the read must succeed
};

void PrintTo(const HeaderCase &row, std::ostream *out) {
    *out << row.name;
}

const HeaderCase kHeaderCases[] = {
    {"WholeHeader",
     "marie",
     [](const std::string &folder) {
         WriteFile(folder + "marie.sco",
                   Concat({Header("Marie", "Dupont", "CM2"), Record("exocalc.", "zolte", 1, 50)}));
     },
     true,
     {"Marie", "Dupont", "CM2"},
     ""},
    {"IdentifierCutTo8Characters",
     "marie-claire",
     [](const std::string &folder) {
         WriteFile(folder + "marie-cl.sco", Header("Marie-Claire", "Dupont", ""));
     },
     true,
     {"Marie-Claire", "Dupont", ""},
     ""},
    {"Windows1252Names",
     "helene",
     [](const std::string &folder) {
         WriteFile(folder + "helene.sco", Header("H\xE9l\xE8ne", "L\xE9ger", "\xC9t\xE9"));
     },
     true,
     {"H\xE9l\xE8ne", "L\xE9ger", "\xC9t\xE9"},
     ""},
    {"LengthByteAboveWidthClamped",
     "marie",
     [](const std::string &folder) {
         // These 20 letters fill the first field exactly, so a length byte of 255 clamped to 20
         // gives them back with nothing of the next field.
         Bytes header = Header("ABCDEFGHIJKLMNOPQRST", "Dupont", "CM2");
         header[0] = 0xFF;
         // Offset 42 is the third length byte, after two fields of 1 + 20 bytes. Its value 11 is
         // one above the width of 10, so the read yields "CM2" and the seven 0xEE bytes that pad
         // the field.
         header[42] = 11;
         WriteFile(folder + "marie.sco", header);
     },
     true,
     {"ABCDEFGHIJKLMNOPQRST", "Dupont", "CM2\xEE\xEE\xEE\xEE\xEE\xEE\xEE"},
     ""},
    {"MissingFile", "marie", [](const std::string &) {}, false, {}, ""},
    {"FolderInPlaceOfFile",
     "marie",
     [](const std::string &folder) { std::filesystem::create_directory(folder + "marie.sco"); },
     false,
     {},
     ""},
    {"HeaderCutShort",
     "marie",
     [](const std::string &folder) { WriteFile(folder + "marie.sco", Slice(Header(), 0, 30)); },
     true,
     {},
     IoErrorText("marie.sco")},
};

class PupilHeaderTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(PupilHeaderTest, FindsFileAndReadsNames) {
    const HeaderCase &row = GetParam();
    const TempFolder folder;
    row.makeFiles(folder.Path());
    const ScoreFiles files(folder.Path(), "zolte");

    EXPECT_EQ(files.PupilFileExists(row.id), row.exists);

    // Starts with leftover names, so that rows expecting empty ones prove that the read clears
    // them, both for a missing file and for a header cut short.
    PupilHeader header{"left", "over", "names"};
    const IoResult result = files.ReadPupilHeader(row.id, header);
    EXPECT_EQ(result.ok, row.errorText.empty());
    EXPECT_EQ(result.message, row.errorText);
    EXPECT_EQ(header.name1, row.expected.name1);
    EXPECT_EQ(header.name2, row.expected.name2);
    EXPECT_EQ(header.extra, row.expected.extra);
}

INSTANTIATE_TEST_SUITE_P(Rows, PupilHeaderTest, testing::ValuesIn(kHeaderCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

struct LookupCase {
    std::string name;
    Bytes file; // empty: no file at all
    int16_t runCount;
    int16_t bestScore;
};

void PrintTo(const LookupCase &row, std::ostream *out) {
    *out << row.name;
}

// 258 is stored as bytes 02 01, which would give 513 in the wrong order, and -3 as FD FF, which
// would give 65533 if unsigned. The 10-byte piece holds the whole exercise key but ends before the
// counts, so it must not match.
const LookupCase kLookupCases[] = {
    {"StoredRecordFound",
     Concat({Header(), Record("autre.da", "zolte", 4, 90), Record("exocalc.", "zolte", 3, 77)}), 3,
     77},
    {"CountsAreSignedLittleEndian", Concat({Header(), Record("exocalc.", "zolte", 258, -3)}), 258,
     -3},
    {"OtherProgramsRecordNotTaken", Concat({Header(), Record("exocalc.", "calcul.e", 4, 90)}), 0,
     0},
    {"HeaderOnly", Header(), 0, 0},
    {"TrailingPieceOnly", Concat({Header(), Slice(Record("exocalc.", "zolte", 1, 99), 0, 10)}), 0,
     0},
    {"NoFile", {}, 0, 0},
};

class ReadScoreRecordTest : public testing::TestWithParam<LookupCase> {};

TEST_P(ReadScoreRecordTest, TakesStoredCountsOrZeros) {
    const LookupCase &row = GetParam();
    const TempFolder folder;
    if (!row.file.empty()) {
        WriteFile(folder.Path() + "marie.sco", row.file);
    }
    const ScoreFiles files(folder.Path(), "zolte");

    // The counts start at 9, so zeros in the result must come from the read; the two names are the
    // search key and must stay unchanged.
    ScoreRecord record{"exocalc.", "zolte", 9, 9};
    const IoResult result = files.ReadScoreRecord("marie", record);

    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_EQ(record.exerciseFile, "exocalc.");
    EXPECT_EQ(record.programName, "zolte");
    EXPECT_EQ(record.runCount, row.runCount);
    EXPECT_EQ(record.bestScore, row.bestScore);
    // A lookup leaves even a trailing piece in place; cutting it off belongs to the record update.
    if (!row.file.empty()) {
        EXPECT_EQ(ReadFile(folder.Path() + "marie.sco"), row.file);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadScoreRecordTest, testing::ValuesIn(kLookupCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

// Identifiers that would otherwise reach a file outside the data folder, a hidden file in it,
// or (cut at a NUL byte) a file without the extension.
struct UnsafeIdCase {
    std::string name;
    std::string id;
    std::string reachedPath; // from the folder above the data folder
};

void PrintTo(const UnsafeIdCase &row, std::ostream *out) {
    *out << row.name;
}

// The explicit length 7 keeps the NUL and the "x" in the identifier; built from the bare literal,
// the string would stop at "marie".
const UnsafeIdCase kUnsafeIdCases[] = {
    {"Empty", "", "Exer6/.sco"},
    {"Dot", ".", "Exer6/..sco"},
    {"DotDot", "..", "Exer6/...sco"},
    {"ParentFolder", "../marie", "marie.sco"},
    {"Subfolder", "a/marie", "Exer6/a/marie.sco"},
    {"Backslash", "a\\marie", "Exer6/a\\marie.sco"},
    {"NulByte", std::string("marie\0x", 7), "Exer6/marie"},
    // Files of these names exist, but the names break the rules: hidden, or with control
    // characters that would move a terminal.
    {"HiddenName", ".marie", "Exer6/.marie.sco"},
    {"EscapeSequence", "ma\x1B[2J", "Exer6/ma\x1B[2J.sco"},
    {"LineFeed", "ma\nrie", "Exer6/ma\nrie.sco"},
    {"Delete", "ma\x7Frie", "Exer6/ma\x7Frie.sco"},
    {"C1ControlInUtf8", "ma\xC2\x9Brie", "Exer6/ma\xC2\x9Brie.sco"},
};

class UnsafeIdentifierTest : public testing::TestWithParam<UnsafeIdCase> {};

TEST_P(UnsafeIdentifierTest, NamesNoPupil) {
    const UnsafeIdCase &row = GetParam();
    const TempFolder root;
    // The data folder sits one level below the temporary root, so "../marie" still lands in a
    // folder that the test owns.
    const std::string dataFolder = root.Path() + "Exer6/";
    std::filesystem::create_directories(dataFolder + "a");
    const Bytes file = Concat({Header(), Record("exocalc.", "zolte", 1, 50)});
    // Puts a valid file where the unchecked identifier would lead, so that a missing check shows
    // up as names read, a count of 1 or changed bytes.
    WriteFile(root.Path() + row.reachedPath, file);
    const ScoreFiles files(dataFolder, "zolte");

    EXPECT_FALSE(files.PupilFileExists(row.id));

    PupilHeader header;
    EXPECT_TRUE(files.ReadPupilHeader(row.id, header).ok);
    EXPECT_EQ(header.name1, "");
    EXPECT_EQ(header.name2, "");

    ScoreRecord record{"exocalc.", "zolte", 0, 0};
    EXPECT_TRUE(files.ReadScoreRecord(row.id, record).ok);
    EXPECT_EQ(record.runCount, 0);

    // Writes for such an identifier report success yet store nothing, so the result alone proves
    // little and the file's bytes are compared afterwards.
    EXPECT_TRUE(files.WriteScoreRecord(row.id, ScoreRecord{"exocalc.", "zolte", 7, 70}).ok);
    EXPECT_TRUE(files.RecordSeriesScore(row.id, "exocalc.dat", 90).ok);
    EXPECT_EQ(ReadFile(root.Path() + row.reachedPath), file);
}

INSTANTIATE_TEST_SUITE_P(Rows, UnsafeIdentifierTest, testing::ValuesIn(kUnsafeIdCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

} // namespace
} // namespace zolte::test
