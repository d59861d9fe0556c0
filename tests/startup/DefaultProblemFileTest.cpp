// The places of the default problem file, in the order in which they are tried, and the first
// that holds a file.
#include "DefaultProblemFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Checks the search for the default problem file in its two steps. The first suite compares the
// whole list of candidate paths built from a data folder and a program path, so order and number
// both count. The last test hands a list of its own to the lookup, with real entries in a
// temporary folder, and so does not depend on how the first step builds its list.
struct PlacesCase {
    const char *name;
    const char *dataFolder;
    const char *programPath;
    std::vector<std::string> places;
};

void PrintTo(const PlacesCase &row, std::ostream *out) {
    *out << row.name;
}

class DefaultPlacesTest : public testing::TestWithParam<PlacesCase> {};

TEST_P(DefaultPlacesTest, InOrderWithoutRepeats) {
    const PlacesCase &row = GetParam();
    EXPECT_EQ(zolte::DefaultProblemFilePlaces(row.dataFolder, row.programPath), row.places);
}

// For /usr/bin/zolte the last place is /usr/share/zolte, reached from the folder beside bin. In
// the second row the data folder and the program's folder both give /opt/zolte/bin/exocalc.dat,
// which is listed once, at its earlier position. A program path without a slash adds no place.
INSTANTIATE_TEST_SUITE_P(
    Folders, DefaultPlacesTest,
    testing::Values(PlacesCase{"InstalledWithDataFolder",
                               "/srv/ecole/Exer6/",
                               "/usr/bin/zolte",
                               {"exocalc.dat", "/srv/ecole/Exer6/exocalc.dat",
                                "/usr/bin/exocalc.dat", "/usr/share/zolte/exocalc.dat"}},
                    PlacesCase{"DataFolderIsTheProgramFolder",
                               "/opt/zolte/bin/",
                               "/opt/zolte/bin/zolte",
                               {"exocalc.dat", "/opt/zolte/bin/exocalc.dat",
                                "/opt/zolte/share/zolte/exocalc.dat"}},
                    PlacesCase{"ProgramWithoutFolder", "", "zolte", {"exocalc.dat"}}),
    [](const testing::TestParamInfo<PlacesCase> &paramInfo) { return paramInfo.param.name; });

TEST(LocateDefaultProblemFileTest, FirstPlaceWithARegularFile) {
    const zolte::test::TempFolder folder;
    folder.Write("deux/exocalc.dat", "#A\n1\n");
    folder.Write("trois/exocalc.dat", "#B\n2\n");
    // A folder of that name is no file.
    folder.Write("un/exocalc.dat/dedans", "");
    // The first entry does not exist and the second is a folder, so both must be passed over; deux
    // then wins over trois by order alone.
    const std::vector<std::string> places = {
        folder.File("absent/exocalc.dat"), folder.File("un/exocalc.dat"),
        folder.File("deux/exocalc.dat"), folder.File("trois/exocalc.dat")};
    EXPECT_EQ(zolte::LocateDefaultProblemFile(places), folder.File("deux/exocalc.dat"));
    // With no regular file in the list the answer is an empty string.
    EXPECT_EQ(zolte::LocateDefaultProblemFile({places[0], places[1]}), "");
}

} // namespace
