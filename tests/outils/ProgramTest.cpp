// The program itself: its exit statuses and where its texts go.
#include "OutilsTestSupport.h"

namespace outils::test {
namespace {

// Each row is one command line for the built program, started as a separate process so that its
// real exit status and its two output streams are checked. The test writes a good and a bad
// problem file in a temporary folder, puts that folder in place of {F} and compares how each
// stream begins. An empty outStart or errStart is a stricter demand: that stream must then be
// empty.
struct ProgramCase {
    std::string name;
    std::vector<std::string> arguments; // {F} is the folder
    int status;
    std::string outStart; // how standard output begins
    std::string errStart; // how standard error begins
};

void PrintTo(const ProgramCase &row, std::ostream *out) {
    *out << row.name;
}

// A status of 2 marks a command line that cannot be understood, with its message on standard
// error. A status of 1 in RefusedProblemFile comes with an empty standard error: the report on
// mauvais.dat belongs to standard output.
const ProgramCase kProgramCases[] = {
    {"SoundProblemFile", {"verifier", "{F}bon.dat"}, 0, "{F}bon.dat : lu en", ""},
    {"RefusedProblemFile", {"verifier", "{F}bon.dat", "{F}mauvais.dat"}, 1, "{F}bon.dat : lu", ""},
    {"NoCommand", {}, 2, "", "zolte-outils : il manque la commande\nVoir « zolte-outils --help »."},
    {"UnknownCommand", {"effacer"}, 2, "", "zolte-outils : commande inconnue : « effacer »"},
    {"ToolHelp", {"--help"}, 0, "Utilisation : zolte-outils COMMANDE", ""},
    {"Version", {"--version"}, 0, "zolte-outils " ZOLTE_VERSION "\n", ""},
    {"VersionWithACommand",
     {"eleves", "--version"},
     2,
     "",
     "zolte-outils : --version ne se combine pas avec une commande"},
    {"CommandHelp",
     {"eleve", "creer", "--help"},
     0,
     "Utilisation : zolte-outils eleve creer ID",
     ""},
    {"PupilHelp",
     {"eleve", "-h"},
     0,
     "Utilisation : zolte-outils eleve creer ID NOM1 [NOM2]\n",
     ""},
    {"ResultsHelp", {"resultats", "--help"}, 0, "Utilisation : zolte-outils resultats", ""},
    {"ListHelp", {"eleves", "--help"}, 0, "Utilisation : zolte-outils eleves", ""},
    {"ImportHelp",
     {"eleve", "importer", "--help"},
     0,
     "Utilisation : zolte-outils eleve importer",
     ""},
    {"VerifyHelp", {"verifier", "--help"}, 0, "Utilisation : zolte-outils verifier FICHIER", ""},
    {"UnknownPupilAction",
     {"eleve", "effacer"},
     2,
     "",
     "zolte-outils : action inconnue : « eleve effacer »\nVoir « zolte-outils eleve --help »."},
    {"FolderWithoutItsValue",
     {"eleves", "--dossier"},
     2,
     "",
     "zolte-outils : il manque le dossier"},
};

class ProgramTest : public testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramTest, ExitsWithItsStatus) {
    const ProgramCase &row = GetParam();
    const TempFolder folder;
    folder.Write("bon.dat", "#Partages\r\n12\r\nCombien ?\r\n");
    folder.Write("mauvais.dat", "Bonjour\r\n");
    std::vector<std::string> arguments;
    for (const std::string &argument : row.arguments) {
        // Path() ends with a slash, so "{F}bon.dat" needs none of its own.
        arguments.push_back(Replaced(argument, "{F}", folder.Path()));
    }
    // A program that could not be started, or that a signal ended, gives -1, which matches no row.
    const ToolRun run = RunProgram(folder, arguments);
    EXPECT_EQ(run.status, row.status);
    EXPECT_TRUE(run.out.starts_with(Replaced(row.outStart, "{F}", folder.Path()))) << run.out;
    EXPECT_TRUE(run.err.starts_with(row.errStart)) << run.err;
    // Every text starts with an empty string, so the prefix check above proves nothing for such a
    // row, and the equality here does the work.
    if (row.outStart.empty()) {
        EXPECT_EQ(run.out, "");
    }
    if (row.errStart.empty()) {
        EXPECT_EQ(run.err, "");
    }
}

INSTANTIATE_TEST_SUITE_P(CommandLines, ProgramTest, testing::ValuesIn(kProgramCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

} // namespace
} // namespace outils::test
