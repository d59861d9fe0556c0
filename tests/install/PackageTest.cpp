// The Debian package built by cpack: its control fields, its files, and the programs it holds
// run from an unpacked copy.
#include "BankFiles.h"
#include "Process.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Inspects the built .deb from outside with dpkg-deb and needs no installation. Field reads a
// single control field and DpkgDeb a whole listing; the parameterized tests compare that text with
// tables of rows. The tables grow with the ZOLTE_ switches, so the expectations follow what the
// build installs. Every test reads the same archive, which must exist before the run, and the last
// one unpacks it into the work folder and runs the calculator from there. The archive's name is
// put together from the project version and a fixed amd64, so version 1.2.3 gives
// zolte_1.2.3_amd64.deb.
const fs::path kPackage =
    fs::path(PACKAGE_FOLDER) / (std::string("zolte_") + PROJECT_VERSION_TEXT + "_amd64.deb");

std::string DpkgDeb(const std::string &option) {
    const ProcessRequest request{{"dpkg-deb", option, kPackage.string()}};
    const ProcessResult result = RunProcess(request);
    // Not fatal, because an ASSERT cannot stand in a function that returns a value. The test is
    // marked failed and the caller goes on with whatever was printed.
    EXPECT_EQ(result.status, 0) << Describe(request, result);
    return result.out;
}

// The value of a control field, from the output of dpkg-deb --field.
std::string Field(const std::string &name) {
    const ProcessRequest request{{"dpkg-deb", "--field", kPackage.string(), name}};
    const ProcessResult result = RunProcess(request);
    EXPECT_EQ(result.status, 0) << Describe(request, result);
    std::string value = result.out;
    // The tool ends its output with a line break, which would break the exact comparison of the
    // whole-value rows.
    while (!value.empty() && value.back() == '\n') {
        value.pop_back();
    }
    return value;
}

struct FieldCase {
    const char *name;
    const char *field;
    std::string expected;
    bool whole; // the whole value, or one item of a comma-separated list of relations
};

// Rows show by name in the test list.
void PrintTo(const FieldCase &row, std::ostream *out) {
    *out << row.name;
}

std::vector<FieldCase> FieldCases() {
    std::vector<FieldCase> cases = {
        {"Name", "Package", "zolte", true},
        {"Version", "Version", PROJECT_VERSION_TEXT, true},
        {"Architecture", "Architecture", "amd64", true},
        {"Section", "Section", "education", true},
        {"Maintainer", "Maintainer", "Équipe ZOLTE <zolte@localhost>", true},
        {"NeedsCLibrary", "Depends", "libc6", false},
        {"NeedsCxxLibrary", "Depends", "libstdc++6", false},
        {"NeedsQtPlatformPlugins", "Depends", "qt6-qpa-plugins", false},
        {"NeedsQtFrenchTranslations", "Depends", "qt6-translations-l10n", false},
    };
    if (ZOLTE_INSTALLED) {
        cases.push_back({"NeedsQtWidgets", "Depends", "libqt6widgets6", false});
        cases.push_back({"NeedsQtSvg", "Depends", "libqt6svg6", false});
        cases.push_back(
            {"RecommendsSpeechPlugin", "Recommends", "qt6-speech-speechd-plugin", false});
        cases.push_back({"RecommendsSpeechDispatcher", "Recommends", "speech-dispatcher", false});
        cases.push_back(
            {"RecommendsFrenchVoice", "Recommends", "speech-dispatcher-espeak-ng", false});
    }
    if (ZOLTE_MAITRE_INSTALLED) {
        cases.push_back({"NeedsQtCharts", "Depends", "libqt6charts6", false});
    }
    return cases;
}

// Splits the list at commas and wants the package's exact name at the start of an item, followed
// by the item's end or a space. In "libc6 (>= 2.34), libstdc++6", libc6 matches because a space
// follows its five letters; an item "libc6-dev" would not, as a dash follows. Of alternatives
// written "a | b", only the first is seen.
bool ListsRelation(const std::string &relations, const std::string &package) {
    std::size_t start = 0;
    // The last item sets end to the size, so start becomes size + 1 and the loop stops. For "a,b"
    // start goes 0, 2, 4. A start equal to the size, after a trailing comma, is still valid for
    // substr and gives an empty item.
    while (start <= relations.size()) {
        std::size_t end = relations.find(',', start);
        end = end == std::string::npos ? relations.size() : end;
        const std::string item = relations.substr(start, end - start);
        const std::size_t first = item.find_first_not_of(' ');
        // The npos test comes first because compare throws on a position past the end, as a blank
        // item would give. The character after the name is read only once the name has matched and
        // the item is known to be longer.
        if (first != std::string::npos && item.compare(first, package.size(), package) == 0 &&
            (item.size() == first + package.size() || item[first + package.size()] == ' ')) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

class PackageFieldTest : public testing::TestWithParam<FieldCase> {};

TEST_P(PackageFieldTest, Holds) {
    const FieldCase &row = GetParam();
    const std::string value = Field(row.field);
    if (row.whole) {
        EXPECT_EQ(value, row.expected);
    } else {
        // A relation field lists other packages and may add version bounds, so only the presence
        // of the name is checked.
        EXPECT_TRUE(ListsRelation(value, row.expected)) << row.field << ": " << value;
    }
}

INSTANTIATE_TEST_SUITE_P(Control, PackageFieldTest, testing::ValuesIn(FieldCases()),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// The voice is recommended only: the program runs without it, its reading button disabled.
TEST(PackageRelationTest, VoiceIsNoDependency) {
    if (!ZOLTE_INSTALLED) {
        GTEST_SKIP() << "the package holds no player";
    }
    const std::string depends = Field("Depends");
    for (const char *package :
         {"qt6-speech-speechd-plugin", "speech-dispatcher", "speech-dispatcher-espeak-ng"}) {
        SCOPED_TRACE(package);
        // An empty text would pass here, but a failed dpkg-deb call has already marked the test
        // failed inside Field.
        EXPECT_FALSE(ListsRelation(depends, package)) << depends;
    }
}

// The library's shlibs entry lets other packages depend on it, and ldconfig runs on install.
TEST(PackageInfoTest, DeclaresLibraryAndLdconfig) {
    const std::string info = DpkgDeb("--info");
    // The leading space keeps a name from matching as the tail of a longer word.
    for (const char *control : {" shlibs", " postinst", " postrm"}) {
        SCOPED_TRACE(control);
        EXPECT_NE(info.find(control), std::string::npos) << info;
    }
}

struct ContentCase {
    const char *name;
    const char *entry; // as dpkg-deb --contents ends a line
};

void PrintTo(const ContentCase &row, std::ostream *out) {
    *out << row.name;
}

// Links are listed as "name -> target", so their rows check the target too. LIBDIR must be a
// string literal, since it is joined to its neighbours at compile time.
std::vector<ContentCase> ContentCases() {
    std::vector<ContentCase> cases = {
        {"Calculator", "./usr/bin/formix"},
        {"Library", "./usr/" LIBDIR "/libformix.so.1.0.0"},
        {"LibrarySoname", "./usr/" LIBDIR "/libformix.so.1 -> libformix.so.1.0.0"},
        {"LibraryDevelopmentLink", "./usr/" LIBDIR "/libformix.so -> libformix.so.1"},
        {"Header", "./usr/include/formix.h"},
        {"PkgConfig", "./usr/" LIBDIR "/pkgconfig/formix.pc"},
        {"CMakeConfig", "./usr/" LIBDIR "/cmake/formix/formixConfig.cmake"},
    };
    if (ZOLTE_INSTALLED) {
        cases.insert(cases.end(), {{"Player", "./usr/bin/zolte"},
                                   {"Help", "./usr/share/zolte/ZOLTE.HLP"},
                                   {"SampleProblems", "./usr/share/zolte/exocalc.dat"},
                                   {"DesktopEntry", "./usr/share/applications/zolte.desktop"},
                                   {"Icon", "./usr/share/icons/hicolor/scalable/apps/zolte.svg"},
                                   {"Metainfo", "./usr/share/metainfo/zolte.metainfo.xml"}});
    }
    if (ZOLTE_OUTILS_INSTALLED) {
        cases.push_back({"TeacherTool", "./usr/bin/zolte-outils"});
    }
    if (ZOLTE_MAITRE_INSTALLED) {
        cases.insert(cases.end(),
                     {{"TeacherWindow", "./usr/bin/zolte-maitre"},
                      {"TeacherDesktopEntry", "./usr/share/applications/zolte-maitre.desktop"},
                      {"TeacherIcon", "./usr/share/icons/hicolor/scalable/apps/zolte-maitre.svg"},
                      {"TeacherMetainfo", "./usr/share/metainfo/zolte-maitre.metainfo.xml"}});
    }
    return cases;
}

class PackageContentTest : public testing::TestWithParam<ContentCase> {};

TEST_P(PackageContentTest, Holds) {
    const std::string contents = DpkgDeb("--contents");
    // The space and the line break pin both ends of the path: "./usr/bin/zolte" must not be
    // satisfied by the line of "./usr/bin/zolte-outils".
    const std::string entry = std::string(" ") + GetParam().entry + "\n";
    EXPECT_NE(contents.find(entry), std::string::npos) << contents;
}

INSTANTIATE_TEST_SUITE_P(Files, PackageContentTest, testing::ValuesIn(ContentCases()),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

class PackageBankTest : public testing::TestWithParam<std::string> {};

// The problem bank, a folder per level, is in the package as in the sources.
TEST_P(PackageBankTest, HoldsBankFile) {
    const std::string contents = DpkgDeb("--contents");
    const std::string entry = " ./usr/share/zolte/problemes/" + GetParam() + "\n";
    EXPECT_NE(contents.find(entry), std::string::npos) << contents;
}

INSTANTIATE_TEST_SUITE_P(Files, PackageBankTest,
                         testing::ValuesIn(ZOLTE_INSTALLED ? SourceBankFiles()
                                                           : std::vector<std::string>()),
                         [](const auto &paramInfo) { return BankFileTestName(paramInfo.param); });
// Without the player the list of values is empty, which GoogleTest would otherwise report as a
// failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PackageBankTest);

// Unpacked anywhere, the calculator finds the library of the package beside it.
TEST(PackageRunTest, UnpackedCalculatorComputes) {
    const fs::path folder = fs::path(WORK_FOLDER) / "package-unpacked";
    // Files left from an earlier run could stand in for ones that this package lacks.
    fs::remove_all(folder);
    const ProcessRequest unpack{{"dpkg-deb", "-x", kPackage.string(), folder.string()}};
    const ProcessResult unpacked = RunProcess(unpack);
    ASSERT_EQ(unpacked.status, 0) << Describe(unpack, unpacked);
    // LD_LIBRARY_PATH is searched before a program's RUNPATH, so an inherited value could supply
    // another libformix. Emptied, it leaves the unpacked library to be found through the program's
    // own path.
    const ProcessRequest run{
        {(folder / "usr/bin/formix").string(), "2+3="}, "", "", {{"LD_LIBRARY_PATH", ""}}};
    const ProcessResult result = RunProcess(run);
    EXPECT_EQ(result.status, 0) << Describe(run, result);
    EXPECT_EQ(result.out, "5\n") << Describe(run, result);
}

} // namespace
