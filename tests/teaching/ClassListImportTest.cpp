// Class lists as teachers' software exports them: the title line recognised by its words, the
// columns taken or ignored, empty rows skipped, and identifiers made from the names.
#include "ClassListHeader.h"
#include "PupilImport.h"
#include "ScoreFileBytes.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zolte::test {
namespace {

// One row of the table: the bytes of a list, the pupils already in the folder, and what reading
// must give. An entry whose identifier is empty stands for a refused line, so an accepted line
// always needs its identifier written here.
struct ImportCase {
    const char *name;
    std::string bytes;
    // Each one becomes a .sco file before the list is read. The clash is found whatever the case:
    // "LMARTIN" in the folder makes Léa Martin "lmartin2".
    std::vector<std::string> folderIds; // pupils already in the data folder
    std::vector<PupilEntry> entries;    // the lines read, refused ones as empty entries
    std::vector<std::string> ignored;   // the columns ignored; none without a title line
    bool titleFound;
    // True when the title line has no identifier column. It is compared only when a title line is
    // found.
    bool makesIdentifiers;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name in failures in
    // place of the whole structure.
    friend void PrintTo(const ImportCase &row, std::ostream *os) { *os << row.name; }
};

// An identifier is the first name's initial and then the last name, in small letters without
// accents or signs, cut to eight characters. Jean-Pierre Dupont-Aignan gives "jdupontaignan", cut
// to "jduponta". Jeanne gives the same, so a 2 takes the place of the eighth character:
// "jdupont2". "lmartin" has only seven characters, so its digit is added at the end.
const ImportCase kImportCases[] = {
    {"NomPrenomMakesIdentifiers",
     "Nom;Prénom\nMartin;Léa\nDupont;Jean\n",
     {},
     {{"lmartin", "Léa", "Martin"}, {"jdupont", "Jean", "Dupont"}},
     {},
     true,
     true},
    {"LowerCaseCommasAndAClassColumn",
     "nom,prenom,classe\nPetit,Zoé,CM2\n",
     {},
     {{"zpetit", "Zoé", "Petit"}},
     {"classe"},
     true,
     true},
    {"IdentifierColumnInAnyOrderAndCase",
     "PRÉNOM;Identifiant;NOM;Date de naissance\nLéa;lea01;Martin;2014-03-02\n",
     {},
     {{"lea01", "Léa", "Martin"}},
     {"Date de naissance"},
     true,
     false},
    {"EmptyRowsSkipped",
     "Nom;Prénom\n;;\nMartin;Léa\n ; \n\n",
     {},
     {{"lmartin", "Léa", "Martin"}},
     {},
     true,
     true},
    {"ClashesGetADigitInTheFileAndTheFolder",
     "Nom;Prénom\nMartin;Léa\nMartin;Louis\nMartin;Lucie\n",
     {"LMARTIN"},
     {{"lmartin2", "Léa", "Martin"},
      {"lmartin3", "Louis", "Martin"},
      {"lmartin4", "Lucie", "Martin"}},
     {},
     true,
     true},
    {"LongNamesCutToEightAndTheDigitReplacesTheEnd",
     "Prénom;Nom\nJean-Pierre;Dupont-Aignan\nJeanne;Dupont-Aignan\n",
     {},
     {{"jduponta", "Jean-Pierre", "Dupont-Aignan"}, {"jdupont2", "Jeanne", "Dupont-Aignan"}},
     {},
     true,
     true},
    {"AccentsBlanksAndApostrophesDropped",
     "Nom;Prénom\nO'Brien de la Tour;Élise\nLe Bœuf;Çédric\n",
     {},
     {{"eobriend", "Élise", "O'Brien de la Tour"}, {"cleboeuf", "Çédric", "Le Bœuf"}},
     {},
     true,
     true},
    {"OldFormatStillRead",
     "identifiant;nom1;nom2\nlea;Léa;Martin\npaul;Paul\n",
     {},
     {{"lea", "Léa", "Martin"}, {"paul", "Paul", ""}},
     {},
     true,
     false},
    {"DataLineWithTitleWordsIsNoTitle",
     "lea1;Prénom;Nom\npaul;Paul;Roux\n",
     {},
     {{"lea1", "Prénom", "Nom"}, {"paul", "Paul", "Roux"}},
     {},
     false,
     false},
    {"NoTitleLineKeepsThePositions",
     "lea;Léa;Martin\n;;\npaul;Paul;Roux\n",
     {},
     {{"lea", "Léa", "Martin"}, {"paul", "Paul", "Roux"}},
     {},
     false,
     false},
    {"LineShorterThanTheTitleIsRefused",
     "Identifiant;Nom;Prénom\nlea;Martin\npaul;Roux;Paul\n",
     {},
     {{"", "", ""}, {"paul", "Paul", "Roux"}},
     {},
     true,
     false},
    {"NamesWithoutLettersAreRefused",
     "Nom;Prénom\n--;!!\nMartin;Léa\n",
     {},
     {{"", "", ""}, {"lmartin", "Léa", "Martin"}},
     {},
     true,
     true},
};

struct ClassListImportTest : ::testing::TestWithParam<ImportCase> {};

// Fills a folder, reads the bytes against it, then compares line by line before looking at the
// columns.
TEST_P(ClassListImportTest, ReadsTheListAsItsTitleLineSays) {
    const ImportCase &row = GetParam();
    TempFolder folder;
    for (const std::string &id : row.folderIds) {
        // The files must be there before the reading, which looks in the folder for the
        // identifiers already taken.
        folder.Write(id + ".sco", PupilHeaderBytes("X", "", ""));
    }
    const PupilImportFile file = ReadPupilImportFile(row.bytes, folder.Path());
    // The loop below uses one index for both lists, so a difference in size has to stop the test
    // here.
    ASSERT_EQ(file.lines.size(), row.entries.size());
    for (size_t i = 0; i < file.lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(file.lines[i].lineNumber));
        const PupilEntry &expected = row.entries[i];
        if (expected.id.empty()) {
            // A refused line stays in the list with a reason and no entry; the continue keeps the
            // checks below from reading an empty optional.
            EXPECT_FALSE(file.lines[i].entry.has_value());
            EXPECT_FALSE(file.lines[i].refusal.empty());
            continue;
        }
        ASSERT_TRUE(file.lines[i].entry.has_value()) << file.lines[i].refusal;
        EXPECT_EQ(file.lines[i].entry->id, expected.id);
        EXPECT_EQ(file.lines[i].entry->name1, expected.name1);
        EXPECT_EQ(file.lines[i].entry->name2, expected.name2);
    }
    // Rows without a title line end here: their ignored columns and makesIdentifiers are not
    // compared.
    ASSERT_EQ(file.columns.has_value(), row.titleFound);
    if (file.columns) {
        EXPECT_EQ(file.columns->ignored, row.ignored);
        EXPECT_EQ(file.columns->MakesIdentifiers(), row.makesIdentifiers);
        const std::vector<std::string> text = teaching::ClassListColumnsText(*file.columns);
        // The teacher is told the rule for making identifiers exactly when identifiers are made,
        // on whichever line of the text it stands.
        const bool ruleShown = std::any_of(text.begin(), text.end(), [](const std::string &line) {
            return line.find("l'initiale du prénom suivie du nom") != std::string::npos;
        });
        EXPECT_EQ(ruleShown, row.makesIdentifiers);
        for (const std::string &column : row.ignored) {
            // Ignored columns are named between French quotation marks on the first line of the
            // text, spelled as in the file.
            EXPECT_NE(text.front().find("« " + column + " »"), std::string::npos) << text.front();
        }
    }
}

// The row's name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Lists, ClassListImportTest, ::testing::ValuesIn(kImportCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// The identifiers made are new pupils' identifiers: the import creates them.
TEST(ClassListImport, MadeIdentifiersCreatePupils) {
    TempFolder folder;
    // Takes "lmartin", so that Léa Martin has to be created as "lmartin2".
    folder.Write("lmartin.sco", PupilHeaderBytes("X", "", ""));
    const PupilImportFile file =
        ReadPupilImportFile("Nom;Prénom;Classe\nMartin;Léa;CM2\nÉtienne;Zoé;CM2\n", folder.Path());
    const std::vector<ImportPreviewLine> done = ImportPupils(file.lines, folder.Path());
    ASSERT_EQ(done.size(), 2u);
    EXPECT_TRUE(done[0].created) << done[0].refusal;
    EXPECT_TRUE(done[1].created) << done[1].refusal;
    // The first 21 bytes of the header are the first name's field; the last name starts after
    // them. The file holds é as the single byte E9, not as UTF-8. The literal is split after \xE9
    // because the "a" that follows would otherwise be read as one more hexadecimal digit.
    EXPECT_EQ(ReadBytes(folder.File("lmartin2.sco")).substr(0, 21), PupilHeaderBytes("L\xE9"
                                                                                     "a",
                                                                                     "Martin", "")
                                                                        .substr(0, 21));
    // "Étienne" loses its accent: z and "etienne" make exactly eight characters, with nothing to
    // cut.
    EXPECT_FALSE(ReadBytes(folder.File("zetienne.sco")).empty());
}

} // namespace
} // namespace zolte::test
