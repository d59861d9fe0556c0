// Where the program finds the problem bank it was installed with, and how it lists its levels
// and their files.
#include "ProblemBank.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The expected results are whole lists or paths, so order and omissions are checked along with
// presence. The places test works from a program path alone, while the others build real folders
// and files in a TempFolder, because their results depend on what the disk holds. Together they
// follow the bank from candidate places to the chosen folder, then to its levels and their files.
struct PlacesCase {
    const char *name;
    const char *programPath;
    std::vector<std::string> places;
};

void PrintTo(const PlacesCase &row, std::ostream *out) {
    *out << row.name;
}

class ProblemBankPlacesTest : public testing::TestWithParam<PlacesCase> {};

TEST_P(ProblemBankPlacesTest, BesideTheProgramThenInSharedData) {
    EXPECT_EQ(zolte::ProblemBankPlaces(GetParam().programPath), GetParam().places);
}

// The shared place hangs from the parent of the program's folder: /usr/bin leads to /usr/share,
// and build/demo to build/share. A bare "zolte" names no folder, so no place is expected, not even
// one relative to the working folder.
INSTANTIATE_TEST_SUITE_P(
    Programs, ProblemBankPlacesTest,
    testing::Values(PlacesCase{"Installed",
                               "/usr/bin/zolte",
                               {"/usr/bin/problemes", "/usr/share/zolte/problemes"}},
                    PlacesCase{"SampleInstallation",
                               "/home/ana/zolte/build/demo/zolte",
                               {"/home/ana/zolte/build/demo/problemes",
                                "/home/ana/zolte/build/share/zolte/problemes"}},
                    PlacesCase{"ProgramWithoutFolder", "zolte", {}}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(ProblemBankTest, FirstFolderOfThePlacesIsTheBank) {
    const zolte::test::TempFolder folder;
    // A plain file bears the bank's name at the second place, so a search that tested mere
    // existence would stop there.
    folder.Write("usr/bin/problemes", "not a folder");
    folder.Write("usr/share/zolte/problemes/CE1/ce1-monnaie.dat", "#A\n1\n");
    const std::vector<std::string> places = {folder.File("absent/problemes"),
                                             folder.File("usr/bin/problemes"),
                                             folder.File("usr/share/zolte/problemes")};
    EXPECT_EQ(zolte::LocateProblemBank(places), folder.File("usr/share/zolte/problemes"));
    // Without a folder at one of the places, the result is an empty string.
    EXPECT_EQ(zolte::LocateProblemBank({folder.File("absent")}), "");
}

// Keeps the order of the paths but drops their folders, so that expectations do not depend on
// where the temporary folder lies.
std::vector<std::string> Names(const std::vector<std::string> &paths) {
    std::vector<std::string> names;
    for (const std::string &path : paths) {
        names.push_back(std::filesystem::path(path).filename().string());
    }
    return names;
}

TEST(ProblemBankTest, LevelsInSchoolOrderThenOthersByName) {
    const zolte::test::TempFolder folder;
    // Created out of order: plain name order would put 6e first and Ateliers before CE1. The
    // hidden .cache must not appear.
    for (const char *level : {"CM2", "6e", "CE1", "Ateliers", "CM1", "CE2", "CP", ".cache"}) {
        std::filesystem::create_directories(folder.File(std::string("bank/") + level));
    }
    folder.Write("bank/lisez-moi.dat", "#A\n1\n");
    EXPECT_EQ(Names(zolte::ProblemBankLevels(folder.File("bank"))),
              (std::vector<std::string>{"CP", "CE1", "CE2", "CM1", "CM2", "6e", "Ateliers"}));
    EXPECT_TRUE(zolte::ProblemBankLevels(folder.File("absent")).empty());
}

TEST(ProblemBankTest, FilesOfALevelAreItsProblemFilesByName) {
    const zolte::test::TempFolder folder;
    folder.Write("CE1/ce1-partages.dat", "#A\n1\n");
    // Byte order puts this name first; an order blind to case would put additions before ANCIEN.
    folder.Write("CE1/CE1-ANCIEN.DAT", "#A\n1\n");
    folder.Write("CE1/ce1-additions.dat", "#A\n1\n");
    folder.Write("CE1/notes.txt", "");
    folder.Write("CE1/.ce1-cache.dat", "#A\n1\n");
    // A folder whose name ends in .dat is still no problem file.
    std::filesystem::create_directories(folder.File("CE1/dossier.dat"));
    EXPECT_EQ(
        Names(zolte::ProblemBankFiles(folder.File("CE1"))),
        (std::vector<std::string>{"CE1-ANCIEN.DAT", "ce1-additions.dat", "ce1-partages.dat"}));
}

} // namespace
