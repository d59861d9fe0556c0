// Problem files that would take more memory than the machine gives: a sparse file of 1 GiB, and
// one just under the size limit packed with tiny exercises. Each runs in a child process under
// an address-space limit (outside AddressSanitizer builds), as on a school machine with little
// memory, and ends with its message and an ordinary exit: never an abort.
#include "RecordingView.h"
#include "ScoreFileBytes.h"
#include "Series.h"
#include "SeriesView.h"
#include "TextReading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ZOLTE_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOLTE_UNDER_ASAN 1
#endif
#endif

namespace zolte::test {
namespace {

constexpr rlim_t kMiB = rlim_t{1} << 20;

const std::string kBadFileMessage = "Fichier de donn\xE9"
                                    "es absent ou non valide.";

// A file of 1 GiB that holds one exercise and then a hole, which takes no disk.
std::string SparseGigabyteFile(const std::string &folder) {
    const std::string path = folder + "enorme.dat";
    std::ofstream(path, std::ios::binary) << "#Partages\r\n12\r\nCombien ?\r\n";
    std::filesystem::resize_file(path, std::uintmax_t{1} << 30);
    return path;
}

// Just under the size limit, an exercise every six bytes: far more than a set may hold.
std::string PackedFile(const std::string &folder) {
    const std::string path = folder + "serre.dat";
    std::string exercise = "#\r\n1\r\n";
    std::string bytes;
    bytes.reserve(kMaxProblemFileSize);
    while (bytes.size() + exercise.size() <= kMaxProblemFileSize) {
        bytes += exercise;
    }
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

enum class Program { PlayerLoader, Verifier };

struct MemoryCase {
    std::string name;
    std::string (*make)(const std::string &folder);
    Program program;
    rlim_t addressSpace;
    std::string output;             // the verifier's first line of output, {F} for the file
    bool onlyUnderTheLimit = false; // the row is about running out of memory itself
};

void PrintTo(const MemoryCase &row, std::ostream *out) {
    *out << row.name;
}

const MemoryCase kMemoryCases[] = {
    {"PlayerRefusesSparseGigabyte", SparseGigabyteFile, Program::PlayerLoader, 512 * kMiB, ""},
    {"VerifierRefusesSparseGigabyte", SparseGigabyteFile, Program::Verifier, 512 * kMiB,
     "{F}: erreur : fichier de 1073741824 octets : ZOLTE refuse un fichier de problèmes de plus "
     "de 16777216 octets (16 Mio)"},
    {"PlayerRefusesPackedFile", PackedFile, Program::PlayerLoader, 512 * kMiB, ""},
    {"VerifierRefusesPackedFile", PackedFile, Program::Verifier, 512 * kMiB,
     "{F}: erreur : plus de 32767 exercices"},
    // Too little memory even for that: the verifier says so and stops.
    {"VerifierOutOfMemory", PackedFile, Program::Verifier, 96 * kMiB,
     "zolte-outils : mémoire insuffisante ; la commande est arrêtée", true},
};

#ifdef ZOLTE_UNDER_ASAN
// AddressSanitizer reserves terabytes of address space for its shadow memory, so no program of
// this build starts under an address-space limit: the rows run without it, and the one that is
// about the limit itself is skipped.
constexpr bool kAddressSpaceLimited = false;
#else
constexpr bool kAddressSpaceLimited = true;
#endif

// In the child: the player's loader on the file; the exit status says whether it gave the
// bad-file message and ended the program.
[[noreturn]] void LoadInChild(const std::string &path) {
    RecordingView view;
    OrderGenerator generator(7);
    Series series(view, generator);
    const bool loaded = series.LoadProblemFile(path);
    const bool refused = !loaded && view.ended &&
                         view.messages == std::vector<std::string>{kBadFileMessage + "\r" + path};
    _exit(refused ? 0 : 1);
}

// In the child: the verifier, both outputs into the pipe.
[[noreturn]] void VerifyInChild(const std::string &path, int output) {
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execl(OUTILS_PROGRAM, OUTILS_PROGRAM, "verifier", path.c_str(), static_cast<char *>(nullptr));
    _exit(127);
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<size_t>(n));
    }
    return text;
}

class MemoryLimitTest : public testing::TestWithParam<MemoryCase> {};

TEST_P(MemoryLimitTest, EndsWithItsMessageUnderTheLimit) {
    const MemoryCase &row = GetParam();
    if (row.onlyUnderTheLimit && !kAddressSpaceLimited) {
        GTEST_SKIP() << "AddressSanitizer's shadow memory takes more address space than any "
                        "limit leaves, so running out of memory cannot be shown in this build";
    }
    const TempFolder folder;
    const std::string path = row.make(folder.Path());
    int output[2];
    ASSERT_EQ(pipe(output), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(output[0]);
        const rlimit limit{row.addressSpace, row.addressSpace};
        if (kAddressSpaceLimited && setrlimit(RLIMIT_AS, &limit) != 0) {
            _exit(126);
        }
        if (row.program == Program::PlayerLoader) {
            LoadInChild(path);
        }
        VerifyInChild(path, output[1]);
    }
    close(output[1]);
    const std::string text = ReadAll(output[0]);
    close(output[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << text;
    if (row.program == Program::PlayerLoader) {
        EXPECT_EQ(WEXITSTATUS(status), 0) << "no bad-file message and end of the program";
        return;
    }
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::string expected = row.output;
    if (const size_t file = expected.find("{F}"); file != std::string::npos) {
        expected.replace(file, 3, path);
    }
    EXPECT_EQ(text.substr(0, text.find('\n')), expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, MemoryLimitTest, testing::ValuesIn(kMemoryCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

} // namespace
} // namespace zolte::test
