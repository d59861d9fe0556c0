// The record update at the end of a series, checked on the whole file's bytes.
#include "ScoreFile.h"
#include "ScoreFileBytes.h"

#include <utility>

namespace zolte::test {
namespace {

// Plays one or more finished series through ScoreFiles::RecordSeriesScore and compares the whole
// score file with the expected bytes. A row gives the file before, the series in order and the
// file after, so an update that moved, damaged or duplicated a neighbouring record would show. The
// update looks for a record by exercise key and program name, rewrites the first match in place or
// appends a new one, and drops an incomplete piece at the end of the file.
struct Series {
    std::string problemFileName;
    int16_t score;
};

struct UpdateCase {
    std::string name;
    Bytes before;
    std::vector<Series> series;
    Bytes after;
    // Stands last with a default value, so that a row can leave it out; the one row that sets it
    // shows "exercices" stored as "exercice".
    std::string programName = "zolte";
};

void PrintTo(const UpdateCase &row, std::ostream *out) {
    *out << row.name;
}

// Must be defined before kUpdateCases, as must the two constants below: objects in one source file
// are initialized in order of definition, and the table copies their bytes.
const Bytes kOther = Record("autre.da", "zolte", 4, 90);
// The first 10 bytes of a record with the key of "exocalc.dat": a piece that must never match.
const Bytes kPiece = Slice(Record("exocalc.", "zolte", 1, 99), 0, 10);
// A record with that key whose first length byte is out of its width.
const Bytes kDamaged = Concat({Bytes{200}, Slice(Record("exocalc.", "zolte", 1, 50), 1, 22)});

// The key is the file name without its folder, converted to Windows-1252 and then cut to 8
// characters: cutting the UTF-8 form of "problèmes.dat" first would lose the "e" of "problème",
// since "è" takes two bytes there. In the stray byte row, the file goes from 53 + 22 + 1 = 76
// bytes to 53 + 3 * 22 = 119: the first series replaces the stray byte with a record, "b.dat" is
// appended, the second "a.dat" raises its count to 2, and "autre.dat" updates the old record from
// 4 runs to 5. A run count of 32767 stays there instead of overflowing int16_t.
const UpdateCase kUpdateCases[] = {
    {"FirstSeriesAppendsRightAfterHeader",
     Header(),
     {{"exocalc.dat", 70}},
     Concat({Header(), Record("exocalc.", "zolte", 1, 70)})},
    {"LowerScoreRewritesInPlaceKeepingBest",
     Concat({Header(), Record("exocalc.", "zolte", 1, 70), kOther}),
     {{"exocalc.dat", 40}},
     Concat({Header(), Record("exocalc.", "zolte", 2, 70), kOther})},
    {"HigherScoreBecomesBest",
     Concat({Header(), kOther, Record("exocalc.", "zolte", 1, 40)}),
     {{"exocalc.dat", 85}},
     Concat({Header(), kOther, Record("exocalc.", "zolte", 2, 85)})},
    {"TwoSeriesMakeOneRecord",
     Header(),
     {{"exocalc.dat", 60}, {"exocalc.dat", 30}},
     Concat({Header(), Record("exocalc.", "zolte", 2, 60)})},
    {"OtherProgramsRecordLeftAlone",
     Concat({Header(), Record("exocalc.", "calcul.e", 3, 50)}),
     {{"exocalc.dat", 70}},
     Concat({Header(), Record("exocalc.", "calcul.e", 3, 50), Record("exocalc.", "zolte", 1, 70)})},
    {"FolderOfProblemFileIgnoredInEitherForm",
     Header(),
     {{"/home/eleve/Exer6/exocalc.dat", 70}, {"A:\\EXER6\\exocalc.dat", 20}},
     Concat({Header(), Record("exocalc.", "zolte", 2, 70)})},
    {"CaseDifferentNameIsAnotherKey",
     Concat({Header(), Record("EXOCALC.", "zolte", 1, 50)}),
     {{"exocalc.dat", 70}},
     Concat({Header(), Record("EXOCALC.", "zolte", 1, 50), Record("exocalc.", "zolte", 1, 70)})},
    {"Utf8FileNameKeyedInWindows1252",
     Header(),
     {{"/home/eleve/probl\xC3\xA8mes.dat", 70}},
     Concat({Header(), Record("probl\xE8me", "zolte", 1, 70)})},
    {"NamesSharingFirst8CharactersShareRecord",
     Header(),
     {{"fractions1.dat", 50}, {"fractions2.dat", 80}},
     Concat({Header(), Record("fraction", "zolte", 2, 80)})},
    // The remains of an unfinished write are cut off: the record lands on the grid, where the
    // next lookup finds it.
    {"AppendReplacesTrailingPiece",
     Concat({Header(), kOther, kPiece}),
     {{"exocalc.dat", 70}},
     Concat({Header(), kOther, Record("exocalc.", "zolte", 1, 70)})},
    {"RewriteCutsTrailingPiece",
     Concat({Header(), Record("exocalc.", "zolte", 1, 50), kOther, kPiece}),
     {{"exocalc.dat", 70}},
     Concat({Header(), Record("exocalc.", "zolte", 2, 70), kOther})},
    {"StrayByteThenSeriesOfSeveralFiles",
     Concat({Header(), kOther, Bytes{0x5A}}),
     {{"a.dat", 50}, {"b.dat", 60}, {"a.dat", 70}, {"autre.dat", 95}},
     Concat({Header(), Record("autre.da", "zolte", 5, 95), Record("a.dat", "zolte", 2, 70),
             Record("b.dat", "zolte", 1, 60)})},
    {"PieceAfterHeaderOnly",
     Concat({Header(), kPiece}),
     {{"exocalc.dat", 70}, {"exocalc.dat", 80}},
     Concat({Header(), Record("exocalc.", "zolte", 2, 80)})},
    {"FirstMatchInFileOrderIsUpdated",
     Concat({Header(), Record("exocalc.", "zolte", 1, 10), Record("exocalc.", "zolte", 5, 90)}),
     {{"exocalc.dat", 50}},
     Concat({Header(), Record("exocalc.", "zolte", 2, 50), Record("exocalc.", "zolte", 5, 90)})},
    {"UnusedBytesOfStoredKeyIgnored",
     Concat({Header(), CountedText("abc", 8, 0xFF), CountedText("zolte", 8, 0xFF), Int16(1),
             Int16(30)}),
     {{"abc", 20}},
     Concat({Header(), Record("abc", "zolte", 2, 30)})},
    {"LengthByteAboveWidthMatchesNoKey",
     Concat({Header(), kDamaged}),
     {{"exocalc.dat", 70}},
     Concat({Header(), kDamaged, Record("exocalc.", "zolte", 1, 70)})},
    {"ScoreZeroOrBelowRecordsNothing",
     Concat({Header(), Record("exocalc.", "zolte", 1, 50)}),
     {{"exocalc.dat", 0}, {"exocalc.dat", -5}},
     Concat({Header(), Record("exocalc.", "zolte", 1, 50)})},
    {"RunCountStaysAtItsTop",
     Concat({Header(), Record("exocalc.", "zolte", 32767, 50)}),
     {{"exocalc.dat", 60}},
     Concat({Header(), Record("exocalc.", "zolte", 32767, 60)})},
    {"ProgramNameKeepsFirst8Characters",
     Header(),
     {{"exocalc.dat", 70}},
     Concat({Header(), Record("exocalc.", "exercice", 1, 70)}),
     "exercices"},
};

class RecordSeriesScoreTest : public testing::TestWithParam<UpdateCase> {};

TEST_P(RecordSeriesScoreTest, FileHoldsExpectedBytes) {
    const UpdateCase &row = GetParam();
    const TempFolder folder;
    const std::string path = folder.Path() + "marie.sco";
    WriteFile(path, row.before);
    const ScoreFiles files(folder.Path(), row.programName);

    // The series share one file, so a later one must find what the earlier one wrote. Scores of
    // zero or below must also report success, although they leave the file untouched.
    for (const Series &series : row.series) {
        const IoResult result =
            files.RecordSeriesScore("marie", series.problemFileName, series.score);
        EXPECT_TRUE(result.ok) << result.message;
    }

    EXPECT_EQ(ReadFile(path), row.after);
}

INSTANTIATE_TEST_SUITE_P(Rows, RecordSeriesScoreTest, testing::ValuesIn(kUpdateCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

} // namespace
} // namespace zolte::test
