// The installed player, started as a pupil's desktop starts it: from a folder of its own that
// holds a problem file, on the offscreen platform, with no help from the environment to find
// the library.
#include "Process.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = INSTALL_ROOT;
const fs::path kPlayer = kRoot / "bin/zolte";

// A folder with a copy of the installed sample problem file and nothing else: no settings
// file, no score file.
fs::path PupilFolder(const std::string &name) {
    const fs::path folder = fs::path(WORK_FOLDER) / name;
    fs::remove_all(folder);
    fs::create_directories(folder / "config");
    fs::copy_file(kRoot / "share/zolte/exocalc.dat", folder / "exocalc.dat");
    return folder;
}

ProcessRequest PlayerRequest(const fs::path &folder) {
    ProcessRequest request{{kPlayer.string()}, "", folder.string()};
    request.environment = {{"LD_LIBRARY_PATH", ""},
                           {"QT_QPA_PLATFORM", "offscreen"},
                           {"XDG_CONFIG_HOME", (folder / "config").string()},
                           {"XDG_CONFIG_DIRS", (folder / "config").string()}};
    return request;
}

// The loader resolves the library from the player's own folder, not from the build.
TEST(ZolteStartTest, LoaderFindsInstalledLibrary) {
    ProcessRequest request = PlayerRequest(PupilFolder("player-loader"));
    request.environment["LD_TRACE_LOADED_OBJECTS"] = "1";
    const ProcessResult result = RunProcess(request);
    ASSERT_EQ(result.status, 0) << Describe(request, result);
    const std::string library = (kRoot / "bin/../" LIBDIR "/libformix.so.1").string();
    EXPECT_NE(result.out.find("libformix.so.1 => " + library), std::string::npos)
        << Describe(request, result);
    EXPECT_EQ(result.out.find("not found"), std::string::npos) << Describe(request, result);
}

// The player runs its window until it is closed: still running when stopped means that the
// loader found every library, Qt its platform plugin, and that nothing failed on the way.
TEST(ZolteStartTest, RunsFromAnotherFolder) {
    ProcessRequest request = PlayerRequest(PupilFolder("player-start"));
    request.stopAfterMs = 2000;
    const ProcessResult result = RunProcess(request);
    EXPECT_TRUE(result.stopped) << Describe(request, result);
    EXPECT_EQ(result.err.find("rror"), std::string::npos) << Describe(request, result);
}

struct TerminalCase {
    const char *name;
    const char *option;
    std::string output; // the start of what is printed
};

void PrintTo(const TerminalCase &row, std::ostream *out) {
    *out << row.name;
}

class ZolteTerminalTest : public testing::TestWithParam<TerminalCase> {};

// Printed and done, without a window: with no display at all, a window would fail.
TEST_P(ZolteTerminalTest, PrintsAndExitsWithoutWindow) {
    const TerminalCase &row = GetParam();
    ProcessRequest request = PlayerRequest(PupilFolder(std::string("player-") + row.name));
    request.command.push_back(row.option);
    request.environment["QT_QPA_PLATFORM"] = "xcb";
    request.environment["DISPLAY"] = "";
    request.environment["WAYLAND_DISPLAY"] = "";
    const ProcessResult result = RunProcess(request);
    EXPECT_EQ(result.status, 0) << Describe(request, result);
    EXPECT_EQ(result.out.rfind(row.output, 0), 0u) << Describe(request, result);
    EXPECT_EQ(result.out.back(), '\n') << Describe(request, result);
    EXPECT_TRUE(result.err.empty()) << Describe(request, result);
}

INSTANTIATE_TEST_SUITE_P(
    Options, ZolteTerminalTest,
    testing::Values(TerminalCase{"Help", "--help", "Utilisation : zolte"},
                    TerminalCase{"ShortHelp", "-h", "Utilisation : zolte"},
                    TerminalCase{"Version", "--version",
                                 std::string("zolte ") + PROJECT_VERSION_TEXT + "\n"}),
    [](const testing::TestParamInfo<TerminalCase> &paramInfo) { return paramInfo.param.name; });

} // namespace
