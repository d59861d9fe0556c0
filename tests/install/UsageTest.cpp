// The help of every installed program, asked as a teacher asks it: one style for all, the
// French word "Utilisation" first, the options and the exit statuses under the same headings.
#include "Process.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// One row for both suites below. The name becomes the end of the test's name, so it must be unique
// within its suite and made of letters, digits or underscores.
struct UsageCase {
    const char *name;
    std::vector<std::string> command; // the program, under bin/, and its arguments
    bool installed;
};

// GoogleTest finds this by argument type and shows the row's name in its messages instead of a
// dump of the bytes.
void PrintTo(const UsageCase &row, std::ostream *out) {
    *out << row.name;
}

class UsageTest : public testing::TestWithParam<UsageCase> {};

TEST_P(UsageTest, OneStyleForEveryProgram) {
    const UsageCase &row = GetParam();
    if (!row.installed) {
        GTEST_SKIP() << row.command.front() << " is not built";
    }
    // The first word is replaced by its full path. As that holds a slash, PATH is not searched and
    // a copy installed elsewhere on the machine cannot be run by mistake.
    ProcessRequest request{{(fs::path(INSTALL_ROOT) / "bin" / row.command.front()).string()}};
    // Appends the words after the program, so ToolCommand runs zolte-outils with "verifier" and
    // "--help". The row must have at least one word, or begin() + 1 would go past the end.
    request.command.insert(request.command.end(), row.command.begin() + 1, row.command.end());
    // Real window platform, empty displays: a program that tried to open a window before answering
    // would fail the status check.
    request.environment = {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};
    const ProcessResult result = RunProcess(request);
    EXPECT_EQ(result.status, 0) << Describe(request, result);
    // Searching backwards from position 0 can match only at the very start, so the result is 0 or
    // npos. Text may follow the name, as it can for the subcommand.
    EXPECT_EQ(result.out.rfind("Utilisation : " + row.command.front(), 0), 0u)
        << Describe(request, result);
    // The newlines around the heading make it a line of its own, not words inside a sentence.
    EXPECT_NE(result.out.find("\nOptions :\n"), std::string::npos) << Describe(request, result);
    EXPECT_NE(result.out.find("\nÉtat de sortie : "), std::string::npos)
        << Describe(request, result);
    EXPECT_EQ(result.out.find("Usage"), std::string::npos) << Describe(request, result);
    EXPECT_TRUE(result.err.empty()) << Describe(request, result);
}

// The last row is marked as installed without a build setting, so a missing formix fails the test
// where another program would be skipped.
INSTANTIATE_TEST_SUITE_P(
    Programs, UsageTest,
    testing::Values(
        UsageCase{"Player", {"zolte", "--help"}, ZOLTE_INSTALLED},
        UsageCase{"Tools", {"zolte-outils", "--help"}, ZOLTE_OUTILS_INSTALLED},
        UsageCase{"ToolCommand", {"zolte-outils", "verifier", "--help"}, ZOLTE_OUTILS_INSTALLED},
        UsageCase{"TeacherWindow", {"zolte-maitre", "-h"}, ZOLTE_MAITRE_INSTALLED},
        UsageCase{"Calculator", {"formix", "--help"}, true}),
    [](const testing::TestParamInfo<UsageCase> &paramInfo) { return paramInfo.param.name; });

// --version answers on the terminal alike in the player, the tools and the teacher's window.
class VersionTest : public testing::TestWithParam<UsageCase> {};

TEST_P(VersionTest, NameAndVersionOnOneLine) {
    const UsageCase &row = GetParam();
    if (!row.installed) {
        GTEST_SKIP() << row.command.front() << " is not built";
    }
    ProcessRequest request{{(fs::path(INSTALL_ROOT) / "bin" / row.command.front()).string()}};
    request.command.insert(request.command.end(), row.command.begin() + 1, row.command.end());
    request.environment = {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};
    const ProcessResult result = RunProcess(request);
    EXPECT_EQ(result.status, 0) << Describe(request, result);
    // The whole output is compared, not its start: a second line, or a missing final newline,
    // fails the test.
    EXPECT_EQ(result.out, row.command.front() + " " + PROJECT_VERSION_TEXT + "\n")
        << Describe(request, result);
    EXPECT_TRUE(result.err.empty()) << Describe(request, result);
}

// There is no row for formix here, so its version output is not covered by this suite.
INSTANTIATE_TEST_SUITE_P(
    Programs, VersionTest,
    testing::Values(UsageCase{"Player", {"zolte", "--version"}, ZOLTE_INSTALLED},
                    UsageCase{"Tools", {"zolte-outils", "--version"}, ZOLTE_OUTILS_INSTALLED},
                    UsageCase{
                        "TeacherWindow", {"zolte-maitre", "--version"}, ZOLTE_MAITRE_INSTALLED}),
    [](const testing::TestParamInfo<UsageCase> &paramInfo) { return paramInfo.param.name; });

} // namespace
