// A program of another project, built against the installed library in each of the two ways
// that the installation offers, then run.
#include "Process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Both folders come from macros set by the build, which have to be string literals, as do the
// other macros joined to text below.
const fs::path kRoot = INSTALL_ROOT;
const fs::path kSource = CONSUMER_SOURCE;

// Runs one step of the build; false (with the failure recorded) when it failed.
bool Step(const ProcessRequest &request) {
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value; the caller stops on false instead.
    const ProcessResult result = RunProcess(request);
    EXPECT_EQ(result.status, 0) << Describe(request, result);
    return result.status == 0;
}

// Splits at blanks and line ends, so the newline that closes a program's output yields no empty
// word. No quoting is understood: a flag or path must not contain a blank.
std::vector<std::string> Words(const std::string &text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

// cc consumer.c $(pkg-config --cflags --libs formix); the program then needs the library's
// folder, as any program built that way against a library outside the system's folders.
fs::path BuildWithPkgConfig(const fs::path &folder, ProcessRequest &run) {
    // Points pkg-config at the installed description of the library.
    const std::map<std::string, std::string> environment = {
        {"PKG_CONFIG_PATH", (kRoot / LIBDIR "/pkgconfig").string()}};
    const ProcessRequest flags{{"pkg-config", "--cflags", "--libs", "formix"}, "", "", environment};
    const ProcessResult result = RunProcess(flags);
    EXPECT_EQ(result.status, 0) << Describe(flags, result);
    const fs::path program = folder / "consumer";
    ProcessRequest compile{{C_COMPILER, "-Wall", "-Wextra", "-Werror",
                            (kSource / "consumer.c").string(), "-o", program.string()}};
    // The flags follow the source file on purpose: linkers resolve libraries in order, and one
    // named before the code that uses it may be dropped. The two texts are joined with a blank so
    // that their last and first flags stay apart.
    for (const std::string &word : Words(result.out + " " CONSUMER_FLAGS)) {
        compile.command.push_back(word);
    }
    // An empty path tells the test that there is nothing to run. When pkg-config failed, the
    // compiler is not started at all.
    if (result.status != 0 || !Step(compile)) {
        return {};
    }
    // Set on the later run of the program, not on the compile step, which finds the library
    // through its flags.
    run.environment["LD_LIBRARY_PATH"] = (kRoot / LIBDIR).string();
    return program;
}

// A CMake project with find_package(formix) and formix::formix.
fs::path BuildWithFindPackage(const fs::path &folder, ProcessRequest &) {
    // The prefix path is what lets find_package discover the installation. The flags travel as one
    // argument, so they need no splitting here.
    const ProcessRequest configure{{CMAKE_PROGRAM, "-S", kSource.string(), "-B", folder.string(),
                                    "-DCMAKE_C_COMPILER=" C_COMPILER,
                                    "-DCMAKE_C_FLAGS=" CONSUMER_FLAGS,
                                    "-DCMAKE_PREFIX_PATH=" + kRoot.string()}};
    const ProcessRequest build{{CMAKE_PROGRAM, "--build", folder.string()}};
    // The build step is skipped when configuring failed, so the first failure is the one reported.
    if (!Step(configure) || !Step(build)) {
        return {};
    }
    return folder / "consumer";
}

struct ConsumerCase {
    const char *name;
    // Returns the built program, or an empty path after recording a failure. It may also add to
    // the request what the program needs to run, as the pkg-config way does with the library's
    // folder.
    fs::path (*build)(const fs::path &folder, ProcessRequest &run);
};

// Rows show by name in the test list.
void PrintTo(const ConsumerCase &row, std::ostream *out) {
    *out << row.name;
}

class ConsumerTest : public testing::TestWithParam<ConsumerCase> {};

TEST_P(ConsumerTest, BuildsAndRuns) {
    // Each way of building has its own folder, named after its row, so the two cannot pick up each
    // other's results.
    const fs::path folder = fs::path(WORK_FOLDER) / (std::string("consumer-") + GetParam().name);
    // Removing the old folder first keeps a program or CMake cache from an earlier run from hiding
    // a build that no longer works.
    fs::remove_all(folder);
    fs::create_directories(folder);
    ProcessRequest run{{}, "", folder.string(), {}};
    // The build may change the request's environment, so it has to come before the run; the
    // command is filled in afterwards, once the program's path is known.
    const fs::path program = GetParam().build(folder, run);
    // The failure itself is already recorded; this stops the test before it tries to start an
    // empty command.
    ASSERT_FALSE(program.empty());
    run.command = {program.string()};
    const ProcessResult result = RunProcess(run);
    EXPECT_EQ(result.status, 0) << Describe(run, result);
    EXPECT_EQ(result.out, "5 0\n") << Describe(run, result);
}

INSTANTIATE_TEST_SUITE_P(Installed, ConsumerTest,
                         testing::Values(ConsumerCase{"PkgConfig", BuildWithPkgConfig},
                                         ConsumerCase{"FindPackage", BuildWithFindPackage}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(PkgConfigTest, ReportsVersionAndPaths) {
    const std::map<std::string, std::string> environment = {
        {"PKG_CONFIG_PATH", (kRoot / LIBDIR "/pkgconfig").string()}};
    struct Query {
        const char *option;
        std::string expected;
    };
    for (const Query &query : {Query{"--modversion", PROJECT_VERSION_TEXT},
                               Query{"--variable=includedir", (kRoot / "include").string()},
                               Query{"--variable=libdir", (kRoot / LIBDIR).string()}}) {
        SCOPED_TRACE(query.option);
        const ProcessRequest request{{"pkg-config", query.option, "formix"}, "", "", environment};
        const ProcessResult result = RunProcess(request);
        ASSERT_EQ(result.status, 0) << Describe(request, result);
        const std::vector<std::string> words = Words(result.out);
        // The check comes before the first word is read, and it also catches an answer broken up
        // by a blank.
        ASSERT_EQ(words.size(), 1u) << result.out;
        // Normalizing removes detours such as "lib/../include", which name the same folder. The
        // expected side is taken as it is, so the installation root must already be in normal
        // form. A version text passes through unchanged.
        EXPECT_EQ(fs::path(words[0]).lexically_normal(), fs::path(query.expected));
    }
}

} // namespace
