// A new pupil's score file appears whole or not at all: a creation killed after the header was
// written leaves no file, nor any temporary one, and an existing entry of the name is never
// replaced. A file that a crash left empty or headerless is mended, one with records refused.
#include "PupilFileCreation.h"
#include "ScoreFile.h"
#include "ScoreFileBytes.h"
#include "WriteStep.h"

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace zolte::test {
namespace {

const PupilHeader kMarie{"Marie", "Dupont", ""};

std::vector<std::string> Names(const std::string &folder) {
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void KillAtStep(WriteStep step) {
    if (step == WriteStep::PupilFileWritten) {
        raise(SIGKILL);
    }
}

// Runs the creation in a child process that kills itself once the header is written; true when
// it died there.
bool CreateAndDieBeforeTheName(const std::string &folder) {
    const pid_t child = fork();
    if (child == 0) {
        SetWriteStepHook(KillAtStep);
        CreatePupilFile(folder, "marie", kMarie);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST(PupilFileCreationTest, KilledCreationLeavesNothingAndTheNextOneSucceeds) {
    const TempFolder folder;
    folder.Write("luc.sco", AsString(Header("Luc", "")));
    ASSERT_TRUE(CreateAndDieBeforeTheName(folder.Path()));
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"luc.sco"});

    ASSERT_EQ(CreatePupilFile(folder.Path(), "marie", kMarie), PupilFileCreation::Created);
    EXPECT_EQ(ReadBytes(folder.File("marie.sco")), PupilHeaderBytes("Marie", "Dupont", ""));
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"luc.sco", "marie.sco"}));
}

struct ExistingCase {
    std::string name;
    Bytes before;
    PupilFileCreation created;   // by CreatePupilFile
    PupilFileCreation recreated; // by RecreatePupilFile
    bool mended;                 // the file then holds the new header alone
};

void PrintTo(const ExistingCase &row, std::ostream *out) {
    *out << row.name;
}

const ExistingCase kExistingCases[] = {
    {"EmptyFile", {}, PupilFileCreation::AlreadyExists, PupilFileCreation::Created, true},
    {"HeaderCutShort", Slice(Header(), 0, 30), PupilFileCreation::AlreadyExists,
     PupilFileCreation::Created, true},
    {"HeaderAndPiece", Concat({Header("Zoe", ""), Slice(Record("a", "zolte", 1, 9), 0, 7)}),
     PupilFileCreation::AlreadyExists, PupilFileCreation::Created, true},
    {"OneRecord", Concat({Header(), Record("exocalc.", "zolte", 1, 50)}),
     PupilFileCreation::AlreadyExists, PupilFileCreation::HoldsRecords, false},
};

class ExistingPupilFileTest : public testing::TestWithParam<ExistingCase> {};

TEST_P(ExistingPupilFileTest, NewRefusesItAndReplaceMendsOnlyAFileWithoutRecords) {
    const ExistingCase &row = GetParam();
    const TempFolder folder;
    const std::string path = folder.File("marie.sco");
    WriteFile(path, row.before);

    EXPECT_EQ(CreatePupilFile(folder.Path(), "marie", kMarie), row.created);
    EXPECT_EQ(ReadFile(path), row.before);

    EXPECT_EQ(RecreatePupilFile(folder.Path(), "marie", kMarie), row.recreated);
    EXPECT_EQ(ReadBytes(path),
              row.mended ? PupilHeaderBytes("Marie", "Dupont", "") : AsString(row.before));
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"marie.sco"});
    if (row.mended) {
        PupilHeader read;
        EXPECT_TRUE(ScoreFiles(folder.Path(), "zolte").ReadPupilHeader("marie", read).ok);
        EXPECT_EQ(read.name1, "Marie");
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ExistingPupilFileTest, testing::ValuesIn(kExistingCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

} // namespace
} // namespace zolte::test
