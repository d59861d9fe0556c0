// Problem files that are no files: a folder, devices, a pipe, a file that cannot be read. Each
// gives the bad-file message and the end of the program, and none hangs the player.
#include "RecordingView.h"
#include "ScoreFileBytes.h"
#include "Series.h"
#include "SeriesView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zolte::test {
namespace {

const std::string kBadFileMessage = "Fichier de donn\xE9"
                                    "es absent ou non valide.";

struct ProblemFileCase {
    std::string name;
    // Makes the problem file in the folder and returns its name.
    std::string (*make)(const std::string &folder);
    bool loads;
    bool needsOrdinaryUser; // root reads a file whatever its mode
};

void PrintTo(const ProblemFileCase &row, std::ostream *out) {
    *out << row.name;
}

const char kGoodFile[] = "#Partages\n12\nTrois amis se partagent 36 billes.\n";

std::string WriteGoodFile(const std::string &path) {
    WriteFile(path, Bytes(std::begin(kGoodFile), std::end(kGoodFile) - 1));
    return path;
}

std::string LinkTo(const std::string &target, const std::string &link) {
    EXPECT_EQ(symlink(target.c_str(), link.c_str()), 0);
    return link;
}

const ProblemFileCase kProblemFileCases[] = {
    {"Missing", [](const std::string &folder) { return folder + "absent.dat"; }, false, false},
    {"Folder",
     [](const std::string &folder) {
         EXPECT_EQ(mkdir((folder + "dossier.dat").c_str(), 0700), 0);
         return folder + "dossier.dat";
     },
     false, false},
    {"EmptyDevice", [](const std::string &) { return std::string("/dev/null"); }, false, false},
    // Reading it never comes to an end.
    {"EndlessDevice", [](const std::string &) { return std::string("/dev/zero"); }, false, false},
    {"LinkToEndlessDevice",
     [](const std::string &folder) { return LinkTo("/dev/zero", folder + "zero.dat"); }, false,
     false},
    // Opening it waits for a writer that never comes.
    {"PipeWithoutWriter",
     [](const std::string &folder) {
         EXPECT_EQ(mkfifo((folder + "tube.dat").c_str(), 0600), 0);
         return folder + "tube.dat";
     },
     false, false},
    // It opens, and its first read fails.
    {"ReadError", [](const std::string &) { return std::string("/proc/self/mem"); }, false, false},
    {"NoReadPermission",
     [](const std::string &folder) {
         const std::string path = WriteGoodFile(folder + "prive.dat");
         EXPECT_EQ(chmod(path.c_str(), 0200), 0);
         return path;
     },
     false, true},
    {"LinkToGoodFile",
     [](const std::string &folder) {
         return LinkTo(WriteGoodFile(folder + "vrai.dat"), folder + "lien.dat");
     },
     true, false},
};

class ProblemFileFailureTest : public testing::TestWithParam<ProblemFileCase> {};

TEST_P(ProblemFileFailureTest, BadFileEndsTheProgramWithItsMessage) {
    const ProblemFileCase &row = GetParam();
    if (row.needsOrdinaryUser && geteuid() == 0) {
        GTEST_SKIP() << "root reads a file whatever its mode";
    }
    const TempFolder folder;
    const std::string path = row.make(folder.Path());
    RecordingView view;
    OrderGenerator generator(7);
    Series series(view, generator);

    EXPECT_EQ(series.LoadProblemFile(path), row.loads);

    EXPECT_EQ(series.HasExerciseSet(), row.loads);
    EXPECT_EQ(view.ended, !row.loads);
    EXPECT_EQ(view.messages, row.loads ? std::vector<std::string>{}
                                       : std::vector<std::string>{kBadFileMessage + "\r" + path});
}

INSTANTIATE_TEST_SUITE_P(Rows, ProblemFileFailureTest, testing::ValuesIn(kProblemFileCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

} // namespace
} // namespace zolte::test
