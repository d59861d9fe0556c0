// The pupils whom the player offers at the computer: what a data folder's entries give, in
// which order, and which typed texts find a name.
#include "ClassList.h"
#include "ScoreFileBytes.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace zolte::test {
namespace {

// What stands in the folder: a score file with its names, or another entry.
struct FolderEntry {
    // Decides what the test puts in the folder under the entry's name.
    enum Kind { Pupil, ShortHeader, Link, Folder, OtherFile } kind;
    std::string name; // the entry's name
    // Both names are Windows-1252 and are used for Pupil entries only; the other kinds get a fixed
    // header text in the test.
    std::string name1;
    std::string name2;
};

struct OfferCase {
    const char *name;
    std::vector<FolderEntry> entries;
    std::vector<std::string> offeredIds; // in the order offered
    // googletest finds this by argument-dependent lookup and prints the row's name instead of its
    // raw bytes.
    friend void PrintTo(const OfferCase &row, std::ostream *os) { *os << row.name; }
};

// In plain byte order the first row would give Emma, Zoé, adam, Élodie, because capitals sort
// before small letters and 0xC9 after both. In the second row the two names are equal once case
// and accents are set aside, so the identifier decides, and lea1 comes first although lea2 was
// written first. In the third, toolongid and .hidden carry whole headers and are left out for
// their entry names alone.
const OfferCase kOfferCases[] = {
    {"SortedByNameCaseAndAccentsAside",
     {{FolderEntry::Pupil, "zoe.sco", "Zo\xE9", "Bernard"},
      {FolderEntry::Pupil, "elodie.sco", "\xC9lodie", "Martin"},
      {FolderEntry::Pupil, "adam.sco", "adam", "Petit"},
      {FolderEntry::Pupil, "emma.sco", "Emma", "Durand"}},
     {"adam", "elodie", "emma", "zoe"}},
    {"SameNamesByIdentifier",
     {{FolderEntry::Pupil, "lea2.sco",
       "L\xE9"
       "a",
       "Martin"},
      {FolderEntry::Pupil, "lea1.sco", "Lea", "MARTIN"}},
     {"lea1", "lea2"}},
    {"DamagedAndForeignEntriesLeftOut",
     {{FolderEntry::Pupil, "paul.sco", "Paul", "Roux"},
      {FolderEntry::ShortHeader, "cut.sco", "", ""},
      {FolderEntry::Link, "link.sco", "", ""},
      {FolderEntry::Folder, "dir.sco", "", ""},
      {FolderEntry::OtherFile, "paul.jnl", "", ""},
      {FolderEntry::OtherFile, "notes.txt", "", ""},
      {FolderEntry::Pupil, "toolongid.sco", "Trop", "Long"},
      {FolderEntry::Pupil, ".hidden.sco", "Cach\xE9", ""}},
     {"paul"}},
    {"EmptyFolder", {}, {}},
};

struct OfferedPupilsTest : ::testing::TestWithParam<OfferCase> {};

TEST_P(OfferedPupilsTest, OffersTheSoundFilesInNameOrder) {
    const OfferCase &row = GetParam();
    TempFolder folder;
    for (const FolderEntry &entry : row.entries) {
        switch (entry.kind) {
        case FolderEntry::Pupil:
            folder.Write(entry.name, PupilHeaderBytes(entry.name1, entry.name2, ""));
            break;
        case FolderEntry::ShortHeader:
            // Only the first 30 bytes are kept, so the header is incomplete although the entry
            // name is a good one.
            folder.Write(entry.name, PupilHeaderBytes("Coupe", "", "").substr(0, 30));
            break;
        case FolderEntry::Link:
            // The target holds a whole header, so the link can be left out only for being a link.
            // The target itself has no .sco ending and must not be offered either.
            folder.Write("target", PupilHeaderBytes("Cible", "", ""));
            std::filesystem::create_symlink(folder.File("target"), folder.File(entry.name));
            break;
        case FolderEntry::Folder:
            std::filesystem::create_directory(folder.File(entry.name));
            break;
        case FolderEntry::OtherFile:
            // The content is a valid pupil header, so the ending of the name is the only ground
            // for leaving it out.
            folder.Write(entry.name, PupilHeaderBytes("Autre", "", ""));
            break;
        }
    }
    const ScoreFiles scoreFiles(folder.Path(), "zolte");
    std::vector<std::string> ids;
    for (const ClassPupil &pupil : OfferedPupils(scoreFiles)) {
        ids.push_back(pupil.id);
    }
    // Comparing whole vectors checks the order as well as the selection.
    EXPECT_EQ(ids, row.offeredIds);
}

INSTANTIATE_TEST_SUITE_P(Folders, OfferedPupilsTest, ::testing::ValuesIn(kOfferCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// The two names are joined by one blank with case and accent kept, as folding serves only sorting
// and searching. The third header text, CM2, does not appear in the name.
TEST(OfferedPupils, NameIsWhatTheWindowShows) {
    TempFolder folder;
    folder.Write("elodie.sco", PupilHeaderBytes("\xC9lodie", "Martin", "CM2"));
    const std::vector<ClassPupil> pupils = OfferedPupils(ScoreFiles(folder.Path(), "zolte"));
    // Stops the test here if the list is empty, since the next line reads its first element.
    ASSERT_EQ(pupils.size(), 1u);
    EXPECT_EQ(pupils[0].name, "\xC9lodie Martin");
}

struct MatchCase {
    const char *name;
    std::string typed; // Windows-1252
    bool matches;
    friend void PrintTo(const MatchCase &row, std::ostream *os) { *os << row.name; }
};

// The typed text may stand anywhere in the name, and case and accents are set aside on both sides:
// the à of the typed text finds the plain a of Martin. The blank between the names counts as a
// character, so "odie ma" matches across it, and an empty text matches the name too.
const MatchCase kMatchCases[] = {
    {"Nothing", "", true},
    {"StartWithoutAccent", "elo", true},
    {"StartWithAccent", "\xC9lo", true},
    {"Capitals", "ELODIE", true},
    {"SurnameInside", "mart", true},
    {"AcrossTheBlank", "odie ma", true},
    {"AccentTypedWhereNoneIs", "m\xE0rtin", true},
    {"OtherName", "paul", false},
    {"LongerThanTheName", "elodie martinez", false},
};

struct NameMatchTest : ::testing::TestWithParam<MatchCase> {};

TEST_P(NameMatchTest, TypedTextFindsTheName) {
    const ClassPupil pupil{"elodie", "\xC9lodie Martin"};
    EXPECT_EQ(NameMatches(pupil, GetParam().typed), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(Texts, NameMatchTest, ::testing::ValuesIn(kMatchCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
} // namespace zolte::test
