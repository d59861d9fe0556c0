// The start-up choices without a window: data folder, roles of the parameters, settings text.
#include "SettingsFile.h"
#include "Startup.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

namespace {

// Runs the start-up decisions on plain strings, with table rows for each. One suite derives the
// data folder from the installation folder and the program path, the next shares out the
// command-line parameters between pupil and problem file, and the last one looks up a key in
// settings text. The pupil check is passed in as a function, so no pupil files are needed. Only
// the closing test names a file, and that one is expected to be missing.
struct DataFolderCase {
    const char *name;
    const char *installationFolder;
    const char *programPath;
    const char *dataFolder;
};

void PrintTo(const DataFolderCase &row, std::ostream *out) {
    *out << row.name;
}

class DataFolderTest : public testing::TestWithParam<DataFolderCase> {};

TEST_P(DataFolderTest, EndsWithSlash) {
    const DataFolderCase &row = GetParam();
    EXPECT_EQ(zolte::DataFolderFor(row.installationFolder, row.programPath), row.dataFolder);
}

// A non-empty installation folder wins and gets /Exer6/ appended as it stands, hence the double
// slash in the second row. Otherwise the program path is kept up to and including its last slash:
// /opt/jeux/zolte gives /opt/jeux/, and a bare zolte gives an empty string.
INSTANTIATE_TEST_SUITE_P(
    Folders, DataFolderTest,
    testing::Values(DataFolderCase{"InstallationFolder", "/srv/ecole", "/opt/zolte/zolte",
                                   "/srv/ecole/Exer6/"},
                    DataFolderCase{"InstallationFolderWithSlashDoubles", "/srv/ecole/",
                                   "/opt/zolte/zolte", "/srv/ecole//Exer6/"},
                    DataFolderCase{"ProgramFolder", "", "/opt/jeux/zolte", "/opt/jeux/"},
                    DataFolderCase{"ProgramAtRoot", "", "/zolte", "/"},
                    DataFolderCase{"NeitherGivesEmpty", "", "zolte", ""}),
    [](const testing::TestParamInfo<DataFolderCase> &paramInfo) { return paramInfo.param.name; });

struct RolesCase {
    const char *name;
    std::vector<std::string> parameters;
    const char *pupilId;
    const char *problemFile;
};

void PrintTo(const RolesCase &row, std::ostream *out) {
    *out << row.name;
}

class StartupRolesTest : public testing::TestWithParam<RolesCase> {};

TEST_P(StartupRolesTest, PupilAndProblemFile) {
    const RolesCase &row = GetParam();
    const std::set<std::string> pupils = {"lmoreau", "martinau"};
    // The function answers only yes or no, so the identifier in the result has to be cut by
    // ChooseStartup itself: martinaux must come back as martinau.
    const zolte::StartupChoice choice =
        zolte::ChooseStartup(row.parameters, [&pupils](const std::string &parameter) {
            // Compares the first eight characters, as the expected identifiers do; a shorter
            // parameter is compared whole, since substr stops at the end of the string.
            return pupils.count(parameter.substr(0, 8)) == 1;
        });
    EXPECT_EQ(choice.pupilId, row.pupilId);
    EXPECT_EQ(choice.problemFileName, row.problemFile);
}

// In these rows the first parameter names the problem file, unless it stands alone and is a pupil;
// then exocalc.dat is used. The pupil is the first parameter that the function accepts, wherever
// it stands. So lmoreau followed by partages.dat gives lmoreau for both roles, while the reverse
// order gives each parameter its own role.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, StartupRolesTest,
    testing::Values(
        RolesCase{"Nothing", {}, "", "exocalc.dat"},
        RolesCase{"ProblemFileOnly", {"partages.dat"}, "", "partages.dat"},
        RolesCase{"PupilOnly", {"lmoreau"}, "lmoreau", "exocalc.dat"},
        RolesCase{"ProblemFileThenPupil", {"partages.dat", "lmoreau"}, "lmoreau", "partages.dat"},
        RolesCase{"PupilThenProblemFile", {"lmoreau", "partages.dat"}, "lmoreau", "lmoreau"},
        RolesCase{"LongParameterCutToEight", {"martinaux"}, "martinau", "exocalc.dat"},
        RolesCase{"FirstOfTwoPupils", {"martinau", "lmoreau"}, "martinau", "martinau"},
        RolesCase{"NoPupilAmongTwo", {"a.dat", "b.dat"}, "", "a.dat"},
        RolesCase{
            "BlankInsideName", {"Mes exercices/partages.dat"}, "", "Mes exercices/partages.dat"}),
    [](const testing::TestParamInfo<RolesCase> &paramInfo) { return paramInfo.param.name; });

struct ProfileCase {
    const char *name;
    const char *text;
    const char *value;
};

void PrintTo(const ProfileCase &row, std::ostream *out) {
    *out << row.name;
}

class ProfileStringTest : public testing::TestWithParam<ProfileCase> {};

// The fallback "-" differs from every value written in the rows, so a key that is missing can be
// told from one that is present but empty.
TEST_P(ProfileStringTest, DossierOfInstallation) {
    const ProfileCase &row = GetParam();
    EXPECT_EQ(zolte::ProfileString(row.text, "Installation", "Dossier", "-"), row.value);
}

// A Dossier under another section does not count, even when it comes first. Blanks around the
// value and its surrounding quotes are dropped, while blanks and commas inside it stay.
INSTANTIATE_TEST_SUITE_P(
    Texts, ProfileStringTest,
    testing::Values(
        ProfileCase{"Plain", "[Installation]\nDossier=/srv/ecole\n", "/srv/ecole"},
        ProfileCase{"CrLfAndBlanks", "[Installation]\r\n  Dossier = /srv/ecole  \r\n",
                    "/srv/ecole"},
        ProfileCase{"NamesIgnoreCase", "[INSTALLATION]\ndossier=/srv/ecole\n", "/srv/ecole"},
        ProfileCase{"Quoted", "[Installation]\nDossier=\"/srv/mon ecole\"\n", "/srv/mon ecole"},
        ProfileCase{"BlanksAndCommaKept", "[Installation]\nDossier=/srv/a b,c\n", "/srv/a b,c"},
        ProfileCase{"OtherSection", "[Autre]\nDossier=/x\n[Installation]\nNom=y\n", "-"},
        ProfileCase{"FirstInSection", "[Autre]\nDossier=/x\n[Installation]\nDossier=/y\n", "/y"},
        ProfileCase{"CommentSkipped", "[Installation]\n;Dossier=/x\nDossier=/y\n", "/y"},
        ProfileCase{"EmptyValue", "[Installation]\nDossier=\n", ""},
        ProfileCase{"EmptyText", "", "-"}),
    [](const testing::TestParamInfo<ProfileCase> &paramInfo) { return paramInfo.param.name; });

// A file that cannot be found is answered like a missing key, with the fallback.
TEST(ReadProfileStringTest, MissingFileGivesFallback) {
    EXPECT_EQ(zolte::ReadProfileString("/nonexistent/selmanto.ini", "Installation", "Dossier", "-"),
              "-");
}

} // namespace
