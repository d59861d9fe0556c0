// The installed tree: what lies where, the library's names and links, where the programs look
// for the library, and the desktop files as the desktop's own tools read them.
#include "BankFiles.h"
#include "Process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const fs::path kStage = INSTALL_STAGE;
const fs::path kRoot = INSTALL_ROOT;

enum class Kind { File, Program, Link };

struct Entry {
    const char *name;
    const char *path; // below the prefix
    Kind kind;
    const char *linkTarget = nullptr;
};

// Rows show by name in the test list.
void PrintTo(const Entry &row, std::ostream *out) {
    *out << row.name;
}

std::vector<Entry> ExpectedEntries() {
    std::vector<Entry> entries = {
        {"Calculator", "bin/formix", Kind::Program},
        {"Library", LIBDIR "/libformix.so.1.0.0", Kind::File},
        {"LibrarySoname", LIBDIR "/libformix.so.1", Kind::Link, "libformix.so.1.0.0"},
        {"LibraryDevelopmentLink", LIBDIR "/libformix.so", Kind::Link, "libformix.so.1"},
        {"Header", "include/formix.h", Kind::File},
        {"PkgConfig", LIBDIR "/pkgconfig/formix.pc", Kind::File},
        {"CMakeConfig", LIBDIR "/cmake/formix/formixConfig.cmake", Kind::File},
        {"CMakeConfigVersion", LIBDIR "/cmake/formix/formixConfigVersion.cmake", Kind::File},
        {"CMakeTargets", LIBDIR "/cmake/formix/formixTargets.cmake", Kind::File},
    };
    if (ZOLTE_INSTALLED) {
        entries.insert(entries.end(),
                       {
                           {"Player", "bin/zolte", Kind::Program},
                           {"Help", "share/zolte/ZOLTE.HLP", Kind::File},
                           {"SampleProblems", "share/zolte/exocalc.dat", Kind::File},
                           {"DesktopEntry", "share/applications/zolte.desktop", Kind::File},
                           {"Icon", "share/icons/hicolor/scalable/apps/zolte.svg", Kind::File},
                           {"Metainfo", "share/metainfo/zolte.metainfo.xml", Kind::File},
                       });
    }
    if (ZOLTE_OUTILS_INSTALLED) {
        entries.push_back({"TeacherTool", "bin/zolte-outils", Kind::Program});
    }
    if (ZOLTE_MAITRE_INSTALLED) {
        entries.insert(
            entries.end(),
            {
                {"TeacherWindow", "bin/zolte-maitre", Kind::Program},
                {"TeacherDesktopEntry", "share/applications/zolte-maitre.desktop", Kind::File},
                {"TeacherIcon", "share/icons/hicolor/scalable/apps/zolte-maitre.svg", Kind::File},
                {"TeacherMetainfo", "share/metainfo/zolte-maitre.metainfo.xml", Kind::File},
            });
    }
    return entries;
}

// The CMake package may split its targets file by build type.
bool IsPerConfigurationTargets(const std::string &path) {
    return path.rfind(LIBDIR "/cmake/formix/formixTargets-", 0) == 0;
}

class LayoutTest : public testing::TestWithParam<Entry> {};

TEST_P(LayoutTest, EntryIsInPlace) {
    const Entry &entry = GetParam();
    const fs::path path = kRoot / entry.path;
    switch (entry.kind) {
    case Kind::File:
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << path;
        EXPECT_GT(fs::file_size(path), 0u) << path;
        break;
    case Kind::Program: {
        ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << path;
        const fs::perms perms = fs::status(path).permissions();
        EXPECT_NE(perms & fs::perms::others_exec, fs::perms::none) << path;
        break;
    }
    case Kind::Link:
        ASSERT_TRUE(fs::is_symlink(path)) << path;
        EXPECT_EQ(fs::read_symlink(path), entry.linkTarget) << path;
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Installed, LayoutTest, testing::ValuesIn(ExpectedEntries()),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// Nothing else is installed, inside the prefix or outside it: no test program, no internal
// library, no build leftover.
TEST(LayoutTest, HoldsNothingElse) {
    std::set<std::string> expected;
    for (const Entry &entry : ExpectedEntries()) {
        expected.insert(entry.path);
    }
    if (ZOLTE_INSTALLED) {
        for (const std::string &file : SourceBankFiles()) {
            expected.insert("share/zolte/problemes/" + file);
        }
    }
    std::string unexpected;
    for (const auto &item : fs::recursive_directory_iterator(kStage)) {
        const std::string path = fs::relative(item.path(), kRoot).string();
        if (!fs::is_directory(fs::symlink_status(item.path())) && !expected.contains(path) &&
            !IsPerConfigurationTargets(path)) {
            unexpected += " " + path;
        }
    }
    EXPECT_EQ(unexpected, "");
}

std::string Bytes(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class BankLayoutTest : public testing::TestWithParam<std::string> {};

// Each file of the problem bank, in its level's folder, as it stands in the sources, and
// read-only for everybody but the administrator: a teacher adapts a copy of it.
TEST_P(BankLayoutTest, FileIsInPlaceAndReadOnly) {
    const fs::path path = kRoot / "share/zolte/problemes" / GetParam();
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << path;
    EXPECT_EQ(Bytes(path), Bytes(fs::path(PROBLEM_BANK) / GetParam())) << path;
    const fs::perms perms = fs::status(path).permissions();
    EXPECT_EQ(perms & (fs::perms::group_write | fs::perms::others_write), fs::perms::none) << path;
    EXPECT_NE(perms & fs::perms::others_read, fs::perms::none) << path;
}

INSTANTIATE_TEST_SUITE_P(Installed, BankLayoutTest,
                         testing::ValuesIn(ZOLTE_INSTALLED ? SourceBankFiles()
                                                           : std::vector<std::string>()),
                         [](const auto &paramInfo) { return BankFileTestName(paramInfo.param); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BankLayoutTest);

struct DynamicTag {
    const char *name;
    const char *file;
    const char *tag;   // as readelf -d names it
    const char *value; // what it shows between brackets
};

void PrintTo(const DynamicTag &row, std::ostream *out) {
    *out << row.name;
}

std::vector<DynamicTag> ExpectedTags() {
    std::vector<DynamicTag> tags = {
        {"LibrarySoname", LIBDIR "/libformix.so.1.0.0", "(SONAME)", "libformix.so.1"},
        {"CalculatorFindsLibraryBesideItself", "bin/formix", "(RUNPATH)", "$ORIGIN/../" LIBDIR},
        {"CalculatorNeedsLibrary", "bin/formix", "(NEEDED)", "libformix.so.1"},
    };
    if (ZOLTE_INSTALLED) {
        tags.push_back(
            {"PlayerFindsLibraryBesideItself", "bin/zolte", "(RUNPATH)", "$ORIGIN/../" LIBDIR});
        tags.push_back({"PlayerNeedsLibrary", "bin/zolte", "(NEEDED)", "libformix.so.1"});
    }
    if (ZOLTE_MAITRE_INSTALLED) {
        tags.push_back({"TeacherWindowFindsLibraryBesideItself", "bin/zolte-maitre", "(RUNPATH)",
                        "$ORIGIN/../" LIBDIR});
        // The formula library draws the numbers of problem files: the checks of the editor
        // draw each exercise that draws, and its preview shows one draw.
        tags.push_back({"TeacherWindowNeedsLibraryForDrawnNumbers", "bin/zolte-maitre", "(NEEDED)",
                        "libformix.so.1"});
    }
    return tags;
}

class DynamicSectionTest : public testing::TestWithParam<DynamicTag> {};

TEST_P(DynamicSectionTest, HoldsTag) {
    const DynamicTag &tag = GetParam();
    const ProcessRequest request{{"readelf", "-d", (kRoot / tag.file).string()}};
    const ProcessResult result = RunProcess(request);
    ASSERT_EQ(result.status, 0) << Describe(request, result);
    bool found = false;
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);) {
        found = found || (line.find(tag.tag) != std::string::npos &&
                          line.find(std::string("[") + tag.value + "]") != std::string::npos);
    }
    EXPECT_TRUE(found) << Describe(request, result);
}

INSTANTIATE_TEST_SUITE_P(Installed, DynamicSectionTest, testing::ValuesIn(ExpectedTags()),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// A library that a program must not need: the teacher's window has no voice. One row a
// library, so that each need is decided on its own (the formula library, which the window
// once did without, is needed now for the drawn numbers: see ExpectedTags).
struct UnneededLibrary {
    const char *name;
    const char *file;
    const char *library; // a part of the library's name, as readelf -d shows it NEEDED
};

void PrintTo(const UnneededLibrary &row, std::ostream *out) {
    *out << row.name;
}

std::vector<UnneededLibrary> UnneededLibraries() {
    std::vector<UnneededLibrary> rows;
    if (ZOLTE_MAITRE_INSTALLED) {
        rows.push_back({"TeacherWindowNeedsNoVoice", "bin/zolte-maitre", "TextToSpeech"});
    }
    return rows;
}

class UnneededLibraryTest : public testing::TestWithParam<UnneededLibrary> {};

TEST_P(UnneededLibraryTest, IsNotNeeded) {
    const UnneededLibrary &row = GetParam();
    const ProcessRequest request{{"readelf", "-d", (kRoot / row.file).string()}};
    const ProcessResult result = RunProcess(request);
    ASSERT_EQ(result.status, 0) << Describe(request, result);
    size_t needed = 0;
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("(NEEDED)") != std::string::npos) {
            ++needed;
            EXPECT_EQ(line.find(row.library), std::string::npos) << line;
        }
    }
    // The program needs libraries: the lines read were the dynamic section's.
    EXPECT_GT(needed, 0u) << Describe(request, result);
}

INSTANTIATE_TEST_SUITE_P(Installed, UnneededLibraryTest, testing::ValuesIn(UnneededLibraries()),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(UnneededLibraryTest);

struct Validation {
    const char *name;
    std::string validator; // empty when the tool is not on this machine
    std::vector<std::string> arguments;
    const char *path;
};

void PrintTo(const Validation &row, std::ostream *out) {
    *out << row.name;
}

std::vector<Validation> Validations() {
    std::vector<Validation> validations;
    if (ZOLTE_INSTALLED) {
        validations.push_back({"Metainfo",
                               APPSTREAMCLI,
                               {"validate", "--no-net"},
                               "share/metainfo/zolte.metainfo.xml"});
        validations.push_back(
            {"DesktopEntry", DESKTOP_FILE_VALIDATE, {}, "share/applications/zolte.desktop"});
    }
    if (ZOLTE_MAITRE_INSTALLED) {
        validations.push_back({"TeacherMetainfo",
                               APPSTREAMCLI,
                               {"validate", "--no-net"},
                               "share/metainfo/zolte-maitre.metainfo.xml"});
        validations.push_back({"TeacherDesktopEntry",
                               DESKTOP_FILE_VALIDATE,
                               {},
                               "share/applications/zolte-maitre.desktop"});
    }
    return validations;
}

class DesktopFileTest : public testing::TestWithParam<Validation> {};

// Errors fail the check; warnings do not (the metadata's id is the program's plain name, which
// the AppStream tools would rather see in reverse-domain form).
TEST_P(DesktopFileTest, HasNoError) {
    const Validation &validation = GetParam();
    if (validation.validator.empty()) {
        GTEST_SKIP() << "no validator for " << validation.path << " on this machine";
    }
    ProcessRequest request{{validation.validator}};
    request.command.insert(request.command.end(), validation.arguments.begin(),
                           validation.arguments.end());
    request.command.push_back((kRoot / validation.path).string());
    const ProcessResult result = RunProcess(request);
    const std::string output = result.out + result.err;
    EXPECT_EQ(output.find("E: "), std::string::npos) << Describe(request, result);
    EXPECT_EQ(output.find("error:"), std::string::npos) << Describe(request, result);
}

INSTANTIATE_TEST_SUITE_P(Installed, DesktopFileTest, testing::ValuesIn(Validations()),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DesktopFileTest);

} // namespace
