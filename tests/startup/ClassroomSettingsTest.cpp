// What selmanto.ini says of the classroom: whether the player offers the class's names, and
// the school's name on printed pages.
#include "ClassroomSettings.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace zolte::test {
namespace {

// Writes each row's settings text to a temporary file and puts two questions to that same file:
// whether pupils may choose, and what the school is called. Both answers are checked in every row.
// So a row about the school also pins the choice at its default of true, and a row about the
// choice pins the school at empty.
struct ClassroomCase {
    const char *name;
    std::string text; // the settings file; none at all when it is "-"
    bool pupilChoice;
    std::string school;
    friend void PrintTo(const ClassroomCase &row, std::ostream *os) { *os << row.name; }
};

// Of the ChoixEleve values tried, only 0 under ZOLTE turns the choice off. The school's name is
// split after \x89 because the c that follows is a hex digit and would be read as part of the
// escape.
const ClassroomCase kClassroomCases[] = {
    {"NoSettingsFile", "-", true, ""},
    {"NoSection", "[Installation]\nDossier=/srv\n", true, ""},
    {"ChoiceOff", "[ZOLTE]\nChoixEleve=0\n", false, ""},
    {"ChoiceOn", "[ZOLTE]\nChoixEleve=1\n", true, ""},
    {"ChoiceOffWithBlanksAndOtherCase", "[zolte]\r\nchoixeleve = 0 \r\n", false, ""},
    {"ChoiceOtherValueKeepsItOn", "[ZOLTE]\nChoixEleve=non\n", true, ""},
    {"ChoiceInAnotherSection", "[Installation]\nChoixEleve=0\n", true, ""},
    {"School",
     "[ZOLTE]\nEcole=\xC3\x89"
     "cole Jules Ferry\n",
     true,
     "\xC3\x89"
     "cole Jules Ferry"},
    {"SchoolWithControlCharacter",
     "[ZOLTE]\nEcole=\xC3\x89"
     "cole\x1B[2J\n",
     true, ""},
};

struct ClassroomSettingsTest : ::testing::TestWithParam<ClassroomCase> {};

TEST_P(ClassroomSettingsTest, ReadsTheSectionOfTheClassroom) {
    const ClassroomCase &row = GetParam();
    const TempFolder folder;
    // The row marked "-" writes nothing and passes an empty file name, which must give the
    // defaults.
    const std::string file =
        row.text == "-" ? std::string() : folder.Write("selmanto.ini", row.text);
    EXPECT_EQ(PupilChoiceOn(file), row.pupilChoice);
    EXPECT_EQ(SchoolName(file), row.school);
}

INSTANTIATE_TEST_SUITE_P(Files, ClassroomSettingsTest, ::testing::ValuesIn(kClassroomCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
} // namespace zolte::test
