// eleve renommer, archiver and restaurer: a pupil's score file and journals move together, the
// player finds the pupil under the new identifier, nothing is ever deleted, and each refusal
// leaves the folder as it was.
#include "OutilsTestSupport.h"
#include "ScoreFile.h"
#include "ScoreFileBytes.h"

namespace outils::test {
namespace {

// The literal is cut after \xE9 because a hexadecimal escape takes in every hexadecimal digit that
// follows, and the « a » of Léa is one. The byte E9 is é in Latin-1.
const std::string kLeaHeader = zolte::test::PupilHeaderBytes("L\xE9"
                                                             "a",
                                                             "Martin", "CM2");
// The bytes after the header only have to come through each command unchanged, so a run of one
// letter is enough. The constants of this file are initialised from top to bottom, which is why
// the header comes before this one, and both before the table of cases.
const std::string kScores = kLeaHeader + std::string(22, 'r');

// A data folder with its pupils' files, as the case sets it.
struct ClassFolder {
    // Lea has a score file and both journals, so a move that forgets one of them shows. Paul has a
    // score file alone and is the bystander, or the pupil whose identifier is already taken.
    ClassFolder() {
        folder.Write("d/lea.sco", kScores);
        folder.Write("d/lea.jnl", "journal de lea\n");
        folder.Write("d/lea.exo", "exercices de lea\n");
        folder.Write("d/paul.sco", zolte::test::PupilHeaderBytes("Paul", "Roux", ""));
    }
    // The closing slash is needed because the tests append file names directly to this string.
    std::string Data() const { return folder.File("d") + "/"; }
    ToolRun Run(std::vector<std::string> words) const {
        words.push_back("--dossier");
        words.push_back(folder.File("d"));
        return RunTool(words);
    }
    // Every file under the data folder with its bytes, archives included.
    std::map<std::string, std::string> Contents() const {
        // The map sorts its keys, so the unspecified order in which the iterator visits the folder
        // has no effect on comparisons. Keys are relative to the data folder, such as «
        // archives/lea.sco », and so do not depend on where the temporary folder lies.
        std::map<std::string, std::string> contents;
        for (const auto &entry : std::filesystem::recursive_directory_iterator(folder.File("d"))) {
            const std::string relative =
                std::filesystem::relative(entry.path(), folder.File("d")).string();
            contents[relative] = entry.is_regular_file() ? ReadBytes(entry.path().string()) : "/";
        }
        return contents;
    }
    TempFolder folder;
};

// One scenario on a fresh ClassFolder. The map gives the whole expected folder, not just what
// changed, so a file left behind under its old name fails the case as surely as a missing one.
struct MoveCase {
    const char *name;
    std::vector<std::vector<std::string>> commands; // run in turn, all but the last succeeding
    int lastStatus;
    std::map<std::string, std::string> after; // the files and their bytes; "/" for a folder
    std::string error;                        // a piece of the last command's error
    // GoogleTest finds this function through the type of its argument and uses it to show a
    // failing row by name instead of dumping its contents.
    friend void PrintTo(const MoveCase &row, std::ostream *os) { *os << row.name; }
};

// Every expected folder starts from this entry, since no command in the table may touch Paul's
// file.
const std::map<std::string, std::string> kPaul = {
    {"paul.sco", zolte::test::PupilHeaderBytes("Paul", "Roux", "")}};

// The first map is taken by value, so kPaul itself stays as it is. insert keeps an entry already
// there: a row that listed « paul.sco » again would not change its expected bytes.
std::map<std::string, std::string> With(std::map<std::string, std::string> files,
                                        const std::map<std::string, std::string> &more) {
    files.insert(more.begin(), more.end());
    return files;
}

// Case twins are judged against the other pupils in the folder: lea may become Lea, but not PAUL
// while paul is there. Archived pupils do not count, so LEA can be created once lea is archived,
// and it is the later restoring of lea that is refused. An archive is not overwritten either: a
// second lea stays in the folder when the first is already in archives. Restoring leaves the
// emptied archives folder in place, hence its « / » entry.
const MoveCase kMoveCases[] = {
    {"RenameMovesTheScoreFileAndBothJournals",
     {{"eleve", "renommer", "lea", "lmartin"}},
     0,
     With(kPaul, {{"lmartin.sco", kScores},
                  {"lmartin.jnl", "journal de lea\n"},
                  {"lmartin.exo", "exercices de lea\n"}}),
     ""},
    {"RenameOnlyByCaseIsAllowed",
     {{"eleve", "renommer", "lea", "Lea"}},
     0,
     With(kPaul, {{"Lea.sco", kScores},
                  {"Lea.jnl", "journal de lea\n"},
                  {"Lea.exo", "exercices de lea\n"}}),
     ""},
    {"RenameOntoAPupilIsRefused",
     {{"eleve", "renommer", "lea", "paul"}},
     1,
     With(kPaul, {{"lea.sco", kScores},
                  {"lea.jnl", "journal de lea\n"},
                  {"lea.exo", "exercices de lea\n"}}),
     "paul.sco existe déjà"},
    {"RenameOntoACaseTwinIsRefused",
     {{"eleve", "renommer", "lea", "PAUL"}},
     1,
     With(kPaul, {{"lea.sco", kScores},
                  {"lea.jnl", "journal de lea\n"},
                  {"lea.exo", "exercices de lea\n"}}),
     "ne diffère de « paul » que par les majuscules"},
    {"RenameToABadIdentifierIsRefused",
     {{"eleve", "renommer", "lea", "le a"}},
     1,
     With(kPaul, {{"lea.sco", kScores},
                  {"lea.jnl", "journal de lea\n"},
                  {"lea.exo", "exercices de lea\n"}}),
     "l'identifiant « le a » contient une espace"},
    {"RenameOfNobodyIsRefused",
     {{"eleve", "renommer", "zoe", "zoe2"}},
     1,
     With(kPaul, {{"lea.sco", kScores},
                  {"lea.jnl", "journal de lea\n"},
                  {"lea.exo", "exercices de lea\n"}}),
     "« zoe » n'existe pas"},
    {"ArchiveMovesEverythingIntoArchives",
     {{"eleve", "archiver", "lea"}},
     0,
     With(kPaul, {{"archives", "/"},
                  {"archives/lea.sco", kScores},
                  {"archives/lea.jnl", "journal de lea\n"},
                  {"archives/lea.exo", "exercices de lea\n"}}),
     ""},
    {"RestoreBringsItAllBack",
     {{"eleve", "archiver", "lea"}, {"eleve", "restaurer", "lea"}},
     0,
     With(kPaul, {{"archives", "/"},
                  {"lea.sco", kScores},
                  {"lea.jnl", "journal de lea\n"},
                  {"lea.exo", "exercices de lea\n"}}),
     ""},
    {"RestoreOverACaseTwinIsRefused",
     {{"eleve", "archiver", "lea"},
      {"eleve", "creer", "LEA", "Autre"},
      {"eleve", "restaurer", "lea"}},
     1,
     With(kPaul, {{"archives", "/"},
                  {"archives/lea.sco", kScores},
                  {"archives/lea.jnl", "journal de lea\n"},
                  {"archives/lea.exo", "exercices de lea\n"},
                  {"LEA.sco", zolte::test::PupilHeaderBytes("Autre", "", "")}}),
     "ne diffère de « LEA » que par les majuscules"},
    {"ArchiveOverAnArchivedPupilIsRefused",
     {{"eleve", "archiver", "lea"},
      {"eleve", "creer", "lea", "Nouvelle"},
      {"eleve", "archiver", "lea"}},
     1,
     With(kPaul, {{"archives", "/"},
                  {"archives/lea.sco", kScores},
                  {"archives/lea.jnl", "journal de lea\n"},
                  {"archives/lea.exo", "exercices de lea\n"},
                  {"lea.sco", zolte::test::PupilHeaderBytes("Nouvelle", "", "")}}),
     "archives/lea.sco existe déjà"},
};

struct ClassMoveTest : ::testing::TestWithParam<MoveCase> {};

TEST_P(ClassMoveTest, FilesMoveTogetherOrNotAtAll) {
    const MoveCase &row = GetParam();
    ClassFolder folder;
    // Declared outside the loop so that the result of the last command is still there for the
    // checks below.
    ToolRun run;
    for (size_t i = 0; i < row.commands.size(); ++i) {
        run = folder.Run(row.commands[i]);
        // The earlier commands only set the scene, so a failure there stops the test. With «
        // archiver » then « restaurer », the first must give 0 here, and the second is judged
        // after the loop by lastStatus.
        if (i + 1 < row.commands.size()) {
            ASSERT_EQ(run.status, 0) << run.err;
        }
    }
    EXPECT_EQ(run.status, row.lastStatus) << run.err;
    // Compared after refusals as well, where it proves that nothing was moved halfway.
    EXPECT_EQ(folder.Contents(), row.after);
    // An empty piece would be found in any text, so a row without an error asks for an empty
    // standard error instead.
    if (!row.error.empty()) {
        EXPECT_NE(run.err.find(row.error), std::string::npos) << run.err;
    } else {
        EXPECT_EQ(run.err, "");
    }
}

// The row names become parts of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Commands, ClassMoveTest, ::testing::ValuesIn(kMoveCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// The player finds the renamed pupil under the new identifier, with new names and the records.
TEST(ClassRename, PlayerReadsTheNewNamesAndKeepsTheRecords) {
    ClassFolder folder;
    // The two words after the new identifier replace the names. They are typed in UTF-8 and read
    // back below with é as the single byte E9. The class is not given, so CM2 must survive from
    // the old header.
    const ToolRun run = folder.Run({"eleve", "renommer", "lea", "lmartin", "Léa", "Martin-Dupré"});
    ASSERT_EQ(run.status, 0) << run.err;
    const zolte::ScoreFiles scoreFiles(folder.Data(), "zolte");
    EXPECT_FALSE(scoreFiles.PupilFileExists("lea"));
    zolte::PupilHeader header;
    ASSERT_TRUE(scoreFiles.ReadPupilHeader("lmartin", header).ok);
    EXPECT_EQ(header.name1, "L\xE9"
                            "a");
    EXPECT_EQ(header.name2, "Martin-Dupr\xE9");
    EXPECT_EQ(header.extra, "CM2");
    // The header takes the first 53 bytes; what follows must be the same 22 bytes as before the
    // renaming, although the names in front of them changed length.
    EXPECT_EQ(ReadBytes(folder.Data() + "lmartin.sco").substr(53), std::string(22, 'r'));
}

// A new pupil whose identifier differs from a pupil's only by case is refused, alone or in an
// import.
TEST(ClassCaseTwins, NewPupilDifferingOnlyByCaseIsRefused) {
    ClassFolder folder;
    const ToolRun created = folder.Run({"eleve", "creer", "LEA", "Autre"});
    EXPECT_EQ(created.status, 1);
    EXPECT_NE(created.err.find("« LEA » ne diffère de « lea » que par les majuscules"),
              std::string::npos)
        << created.err;
    // The list is written beside the data folder, not in it. Its first line clashes with lea and
    // its second is good.
    folder.folder.Write("classe.csv", "Lea;Léa;Autre\nzoe;Zoé;Petit\n");
    const ToolRun imported = folder.Run({"eleve", "importer", folder.folder.File("classe.csv")});
    // The import refuses line by line: status 1 reports the refusal of Lea, yet zoe is still
    // created.
    EXPECT_EQ(imported.status, 1);
    EXPECT_FALSE(std::filesystem::exists(folder.Data() + "Lea.sco"));
    EXPECT_TRUE(std::filesystem::exists(folder.Data() + "zoe.sco"));
}

} // namespace
} // namespace outils::test
