// The small texts that the tool and the window share: counts with their nouns, the import's
// summary and lines, the dates, the tables' filter.
#include "CountText.h"
#include "ExportFileName.h"
#include "FileProblem.h"
#include "ImportSummary.h"
#include "ProblemFileFolders.h"
#include "ProblemFileText.h"
#include "SearchText.h"
#include "ShortDate.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zolte::teaching {
namespace {

// One row of the count table. The name becomes the end of the generated test's name, so it has to
// be unique in its table and hold only letters, digits and underscores.
struct CountCase {
    const char *name;
    size_t count;
    std::string text;
};

// GoogleTest finds this overload through the row's namespace and calls it when it prints the
// parameter. Without it a failure would show the raw bytes of the struct.
void PrintTo(const CountCase &row, std::ostream *out) {
    *out << row.name;
}

class CountTextTest : public testing::TestWithParam<CountCase> {};

// French keeps the singular for 0 as well as 1, and the plural begins at 2. The caller passes both
// whole forms because the participle agrees too: "ligne refusée", "lignes refusées".
TEST_P(CountTextTest, SingularForZeroAndOne) {
    EXPECT_EQ(CountText(GetParam().count, "ligne refusée", "lignes refusées"), GetParam().text);
}

// The last row also fixes that the number is written without a thousands separator: 1234, not "1
// 234".
const CountCase kCountCases[] = {
    {"Zero", 0, "0 ligne refusée"},
    {"One", 1, "1 ligne refusée"},
    {"Two", 2, "2 lignes refusées"},
    {"Many", 1234, "1234 lignes refusées"},
};

INSTANTIATE_TEST_SUITE_P(Counts, CountTextTest, testing::ValuesIn(kCountCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// Called without notes, it gives a line created with nothing to remark on.
ImportPreviewLine Created(std::vector<std::string> notes = {}) {
    ImportPreviewLine line;
    line.created = true;
    line.notes = std::move(notes);
    return line;
}

// Sets the reason alone, and the other fields keep their defaults.
ImportPreviewLine Refused(const std::string &why) {
    ImportPreviewLine line;
    line.refusal = why;
    return line;
}

struct ImportCase {
    const char *name;
    std::vector<ImportPreviewLine> lines;
    std::string preview;
    std::string done;
};

void PrintTo(const ImportCase &row, std::ostream *out) {
    *out << row.name;
}

class ImportSummaryTest : public testing::TestWithParam<ImportCase> {};

TEST_P(ImportSummaryTest, CountsEachLineOnce) {
    const ImportCounts counts = CountImport(GetParam().lines);
    // A line counted as both created and refused, or as neither, would break this sum.
    EXPECT_EQ(counts.created + counts.refused, GetParam().lines.size());
    // Both texts come from the same counts, so the figures announced before the import and those
    // reported after it can differ only in wording.
    EXPECT_EQ(ImportPreviewText(counts), GetParam().preview);
    EXPECT_EQ(ImportDoneText(counts), GetParam().done);
}

// The third row has a created line with a note, which still counts as created: three lines give 2
// and 1. Noun and participle agree with each count separately, so "2 élèves créés" stands beside
// "1 ligne refusée".
const ImportCase kImportCases[] = {
    {"Nothing",
     {},
     "0 élève à créer, 0 ligne refusée. Rien n'est encore écrit.",
     "0 élève créé, 0 ligne refusée."},
    {"OneOfEach",
     {Created(), Refused("non")},
     "1 élève à créer, 1 ligne refusée. Rien n'est encore écrit.",
     "1 élève créé, 1 ligne refusée."},
    {"SeveralCreated",
     {Created(), Created({"nom coupé"}), Refused("non")},
     "2 élèves à créer, 1 ligne refusée. Rien n'est encore écrit.",
     "2 élèves créés, 1 ligne refusée."},
};

INSTANTIATE_TEST_SUITE_P(Imports, ImportSummaryTest, testing::ValuesIn(kImportCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// For a created line the stage changes only the verb, "sera créé" or "créé", and the note follows
// in the same words. A refused line gives its reason instead.
TEST(ImportLineText, SaysWhatBecomesOfTheLineAtEachStage) {
    const ImportPreviewLine withNote = Created({"nom coupé à 20 caractères"});
    EXPECT_EQ(ImportLineText(withNote, ImportStage::Preview),
              "sera créé ; remarque : nom coupé à 20 caractères");
    EXPECT_EQ(ImportLineText(withNote, ImportStage::Done),
              "créé ; remarque : nom coupé à 20 caractères");
    EXPECT_EQ(ImportLineText(Refused("existe déjà"), ImportStage::Done), "refusée : existe déjà");
}

TEST(SharedTexts, ShortDate) {
    // The time is kept as the journal wrote it, not converted: 14:05 at +02:00 stays 14:05 and
    // does not become 12:05. Seconds and offset are dropped.
    EXPECT_EQ(ShortDate("2024-06-01T14:05:09+02:00"), "2024-06-01 14:05");
    EXPECT_EQ(ShortDate(""), "");
}

struct DateCase {
    const char *name;
    std::string journal;
    std::string shortDate; // terminal and CSV
    std::string french;    // window
};

void PrintTo(const DateCase &row, std::ostream *out) {
    *out << row.name;
}

class DateTextTest : public testing::TestWithParam<DateCase> {};

// Each row puts one journal stamp through both functions, so the two forms can't drift apart in
// how they treat the same input.
TEST_P(DateTextTest, ToTheMinuteInBothForms) {
    EXPECT_EQ(ShortDate(GetParam().journal), GetParam().shortDate);
    EXPECT_EQ(FrenchDate(GetParam().journal), GetParam().french);
}

// Text that isn't a full date and time is kept instead of being emptied. "2024-06-01T08" stops
// before the minutes, so it only has its T turned into a space, and the French form leaves it year
// first as well.
const DateCase kDateCases[] = {
    {"WithOffset", "2026-12-10T11:00:42+01:00", "2026-12-10 11:00", "10/12/2026 11:00"},
    {"Utc", "2024-06-01T08:05:09Z", "2024-06-01 08:05", "01/06/2024 08:05"},
    {"Empty", "", "", ""},
    {"NoDate", "pas une date", "pas une date", "pas une date"},
    {"CutShort", "2024-06-01T08", "2024-06-01 08", "2024-06-01 08"},
};

INSTANTIATE_TEST_SUITE_P(Dates, DateTextTest, testing::ValuesIn(kDateCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

struct FilterCase {
    const char *name;
    std::string text;
    std::string filter;
    bool matches;
};

void PrintTo(const FilterCase &row, std::ostream *out) {
    *out << row.name;
}

class FilterTest : public testing::TestWithParam<FilterCase> {};

// Case and accents are ignored on both sides: "LEGER" finds "Léger", and "léger" finds "Leger".
TEST_P(FilterTest, CaseAndAccentsAside) {
    EXPECT_EQ(MatchesFilter(GetParam().text, GetParam().filter), GetParam().matches);
}

// Folding can lengthen a text, as œ becomes "oe" and ß becomes "ss", so positions in the folded
// text don't match the original. The filter may match anywhere inside, and an empty one matches.
// The sign × is not taken for the letter x. In the last row the text ends in the first byte of a
// two-byte UTF-8 character, and that byte must survive folding to be found.
const FilterCase kFilterCases[] = {
    {"PlainFindsAccented", "Élodie", "elodie", true},
    {"UpperFindsAccented", "Léger", "LEGER", true},
    {"AccentedFindsPlain", "Leger", "léger", true},
    {"Ligature", "Cœur", "coeur", true},
    {"SharpS", "Strauß", "STRAUSS", true},
    {"EveryFrenchAccent", "àâäçéèêëîïôöùûüÿ", "aaaceeeeiioouuuy", true},
    {"Inside", "exocalc.dat", "CALC", true},
    {"Empty", "marie", "", true},
    {"Other", "Élodie", "eloise", false},
    {"SignsKept", "3×4", "3x4", false},
    {"CutSequenceKept", std::string("ab\xC3", 3), "b\xC3", true},
};

INSTANTIATE_TEST_SUITE_P(Filters, FilterTest, testing::ValuesIn(kFilterCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// The export is offered beside the data folder, in the folder that holds it, where the
// installation lives; when that folder is not there to write in, in the teacher's documents.
struct ExportPlaceCase {
    const char *name;
    std::string dataFolder; // under the temporary folder
    std::string documents;  // under the temporary folder; empty for none
    std::string expected;   // under the temporary folder
};

void PrintTo(const ExportPlaceCase &row, std::ostream *out) {
    *out << row.name;
}

class ExportPlaceTest : public testing::TestWithParam<ExportPlaceCase> {};

TEST_P(ExportPlaceTest, BesideTheDataFolderElseInTheDocuments) {
    const zolte::test::TempFolder folder;
    // Writing a file also makes the folders above it. After these two writes "ecole/Exer6" and
    // "Documents" exist while "parti" does not, and the rows depend on that.
    folder.Write("ecole/Exer6/marie.sco", std::string(53, '\0'));
    folder.Write("Documents/.garde", "");
    // An empty entry must stay empty. With the temporary path put in front it would name a folder
    // that exists, and the row without documents would no longer test that case.
    const std::string documents =
        GetParam().documents.empty() ? std::string() : folder.Path() + GetParam().documents;
    EXPECT_EQ(SuggestedExportPath(folder.Path() + GetParam().dataFolder, documents, "2026-12-10"),
              folder.Path() + GetParam().expected);
}

// A final slash on either folder changes nothing in the result. When neither place exists, the
// data folder's parent is still suggested: "parti/Exer6/" without documents gives
// "parti/resultats-2026-12-10.csv".
const ExportPlaceCase kExportPlaces[] = {
    {"InTheParent", "ecole/Exer6/", "Documents", "ecole/resultats-2026-12-10.csv"},
    {"WithoutFinalSlash", "ecole/Exer6", "Documents", "ecole/resultats-2026-12-10.csv"},
    {"ParentGoneSoDocuments", "parti/Exer6/", "Documents", "Documents/resultats-2026-12-10.csv"},
    {"NeitherSoTheParent", "parti/Exer6/", "", "parti/resultats-2026-12-10.csv"},
    {"DocumentsWithSlash", "parti/Exer6/", "Documents/", "Documents/resultats-2026-12-10.csv"},
};

INSTANTIATE_TEST_SUITE_P(Places, ExportPlaceTest, testing::ValuesIn(kExportPlaces),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// Why a file cannot be read, said in French after "impossible de lire ...".
struct ReasonCase {
    const char *name;
    std::string path; // under the temporary folder, which holds a file "f" and a folder "d"
    std::string reason;
};

void PrintTo(const ReasonCase &row, std::ostream *out) {
    *out << row.name;
}

class ReadReasonTest : public testing::TestWithParam<ReasonCase> {};

TEST_P(ReadReasonTest, NamesWhatIsWrong) {
    const zolte::test::TempFolder folder;
    folder.Write("f", "x");
    // The file "g" is there only so that the folder "d" exists.
    folder.Write("d/g", "x");
    EXPECT_EQ(CannotReadReason(folder.Path() + GetParam().path), GetParam().reason);
}

// The last row goes through "f", which is a file, and must be told apart from a path where nothing
// exists.
const ReasonCase kReasonCases[] = {
    {"Missing", "absent.csv", "le fichier n'existe pas"},
    {"Folder", "d", "c'est un dossier, pas un fichier"},
    {"FileInThePath", "f/liste.csv", "un élément du chemin n'est pas un dossier"},
};

INSTANTIATE_TEST_SUITE_P(Reasons, ReadReasonTest, testing::ValuesIn(kReasonCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(FileProblemTest, FolderAndWriteReasons) {
    const zolte::test::TempFolder folder;
    folder.Write("f", "x");
    EXPECT_EQ(CannotListReason(folder.Path() + "absent/"), "le dossier n'existe pas");
    EXPECT_EQ(CannotListReason(folder.Path() + "f/"), "ce n'est pas un dossier");
    // The file to be written need not exist yet, so the reason speaks of the folder that would
    // hold it.
    EXPECT_EQ(CannotWriteReason(folder.Path() + "absent/export.csv"), "le dossier n'existe pas");
    EXPECT_EQ(CannotWriteReason(folder.Path() + "f/export.csv"), "ce n'est pas un dossier");
    // A file without any write permission is read-only, whoever runs the program.
    const std::string sample = folder.Write("exocalc.dat", "#A\n1\n");
    EXPECT_FALSE(IsReadOnlyFile(sample));
    // This call replaces the whole set of permissions, so the owner's write permission goes too.
    std::filesystem::permissions(sample, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::group_read);
    EXPECT_TRUE(IsReadOnlyFile(sample));
    // A file that doesn't exist is not reported as read-only.
    EXPECT_FALSE(IsReadOnlyFile(folder.Path() + "absent.dat"));
}

// The open dialog's folders: the data folder, then the installed problem files beside the
// program's bin folder, when they are there.
TEST(ProblemFileFoldersTest, DataFolderThenTheInstalledFiles) {
    const zolte::test::TempFolder folder;
    const std::string data = folder.Path() + "ecole/Exer6/";
    std::filesystem::create_directories(data);
    // The folder is worked out from the program's path alone, up from "usr/bin" and down to
    // "usr/share/zolte/". It is returned even though nothing has been created there yet.
    EXPECT_EQ(InstalledProblemFileFolder(folder.Path() + "usr/bin/zolte-maitre"),
              folder.Path() + "usr/share/zolte/");
    // Here the installed folder is left out because it isn't on the disk; the write below creates
    // it, and the same call then lists it second.
    EXPECT_EQ(ProblemFileFolders(data, folder.Path() + "usr/bin/zolte-maitre"),
              std::vector<std::string>{data});
    folder.Write("usr/share/zolte/exocalc.dat", "#A\n1\n");
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(ProblemFileFolders(data, folder.Path() + "usr/bin/zolte-maitre"),
              (std::vector<std::string>{data, folder.Path() + "usr/share/zolte/"}));
    // A bare program name has no folder to start from, so the result is empty.
    EXPECT_EQ(InstalledProblemFileFolder("zolte-maitre"), "");
}

// Plain ASCII saved as UTF-8 carries the byte order mark, so that it opens as UTF-8 again;
// a text with accents needs none.
TEST(ProblemFileTextTest, AsciiInUtf8KeepsItsEncoding) {
    ProblemFileText text;
    text.utf8 = "#A\n1\nUn.\n";
    text.encoding = zolte::TextEncoding::Utf8;
    const std::optional<std::string> bytes = EncodeProblemFile(text);
    // The lines below dereference the optional, so the test has to stop here if it is empty.
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, "\xEF\xBB\xBF#A\n1\nUn.\n");
    // Reading back recognises UTF-8 and takes the mark off, so the text equals the one first
    // encoded.
    const ProblemFileText read = DecodeProblemFile(*bytes);
    EXPECT_EQ(read.encoding, zolte::TextEncoding::Utf8);
    EXPECT_EQ(read.utf8, text.utf8);
    text.utf8 = "#A\n1\nÉté.\n";
    // A hex escape in a literal runs on through any hex digits after it. \x89 ends here only
    // because "t" is not one; a letter from A to F in that place would need the literal split in
    // two.
    EXPECT_EQ(EncodeProblemFile(text), std::optional<std::string>("#A\n1\n\xC3\x89t\xC3\xA9.\n"));
    // ASCII in code page 850 stays without a mark.
    text.utf8 = "#A\n1\nUn.\n";
    // The text is plain ASCII again, so only the encoding differs from the first case, and the
    // mark disappears with it.
    text.encoding = zolte::TextEncoding::CodePage850;
    EXPECT_EQ(EncodeProblemFile(text), std::optional<std::string>("#A\n1\nUn.\n"));
}

TEST(ProblemFileTextTest, CharactersThatTheEncodingLacks) {
    const std::string text = "Un kilo coûte 3 € ; deux œufs, 2 € ; π.\n";
    // Each character is listed once, in the order of its first appearance: € occurs twice in the
    // text but heads the list a single time. The û of "coûte" exists in code page 850 and is not
    // listed.
    EXPECT_EQ(CharactersOutsideEncoding(text, zolte::TextEncoding::CodePage850),
              (std::vector<std::string>{"€", "œ", "π"}));
    // Windows-1252 has both € and œ, which leaves only π.
    EXPECT_EQ(CharactersOutsideEncoding(text, zolte::TextEncoding::Windows1252),
              std::vector<std::string>{"π"});
    EXPECT_TRUE(CharactersOutsideEncoding(text, zolte::TextEncoding::Utf8).empty());
    // Accented French letters alone raise nothing in code page 850, and neither does the line
    // break.
    EXPECT_TRUE(
        CharactersOutsideEncoding("Été à l'école\n", zolte::TextEncoding::CodePage850).empty());
}

} // namespace
} // namespace zolte::teaching
