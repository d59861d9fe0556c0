// The teacher's commands on entries of the data folder that are no regular file (links to
// elsewhere, folders, FIFOs) and on names and keys that hold control characters: each says
// what it found, shows nothing raw, and never reaches outside the folder.
#include "HostileEntry.h"
#include "OutilsTestSupport.h"

namespace outils::test {
namespace {

using zolte::test::EntryKind;
using zolte::test::HostileCase;

const HostileCase kHostileCases[] = {
    {"LinkToFileOutside", EntryKind::LinkToFile},
    {"HardLinkToFileOutside", EntryKind::HardLinkToFile},
    {"LinkToFolderOutside", EntryKind::LinkToFolder},
    {"FolderNamedLikeScoreFile", EntryKind::Folder},
    {"Fifo", EntryKind::Fifo},
};

// A header and a record, as a pupil's file outside the data folder would hold them.
const std::string kOutsideBytes =
    std::string("\x06Secret") + std::string(14, '\0') + std::string("\x05Texte") +
    std::string(15, '\0') + std::string(11, '\0') + std::string("\x08exocalc.") +
    std::string("\x05zolte\0\0\0", 9) + std::string("\x03\0\x28\0", 4);

class HostileFolderTest : public testing::TestWithParam<HostileCase> {
  protected:
    void SetUp() override {
        std::filesystem::create_directory(dataFolder_);
        outsideFile_ = root_.Write("secret.sco", kOutsideBytes);
        root_.Write("ailleurs/x.sco", kOutsideBytes);
        const std::string entry = dataFolder_ + "x.sco";
        zolte::test::MakeHostileEntry(GetParam().kind, entry, outsideFile_,
                                      root_.Path() + "ailleurs");
    }

    void TearDown() override {
        EXPECT_EQ(ReadBytes(outsideFile_), kOutsideBytes);
        EXPECT_EQ(ReadBytes(root_.Path() + "ailleurs/x.sco"), kOutsideBytes);
    }

    ToolRun Run(std::vector<std::string> arguments) const {
        arguments.insert(arguments.end(), {"--dossier", dataFolder_});
        return RunTool(arguments);
    }

    const TempFolder root_;
    const std::string dataFolder_ = root_.Path() + "Exer6/";
    std::string outsideFile_;
};

TEST_P(HostileFolderTest, ListSaysItIsNoRegularFile) {
    const ToolRun run = Run({"eleves"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out).back(), "x                                  x.sco n'est pas un "
                                     "fichier ordinaire");
}

TEST_P(HostileFolderTest, ResultsSayItIsNoRegularFile) {
    for (const std::vector<std::string> &arguments :
         {std::vector<std::string>{"resultats", "x"}, {"resultats"}}) {
        const ToolRun run = Run(arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "zolte-outils : aucun fichier lisible pour l'élève « x » : x.sco "
                           "n'est pas un fichier ordinaire\n");
    }
}

TEST_P(HostileFolderTest, CreationLeavesItAlone) {
    const ToolRun run = Run({"eleve", "creer", "x", "Marie"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "zolte-outils : élève refusé : " + dataFolder_ +
                           "x.sco n'est pas un fichier ordinaire ; il reste tel quel\n");
}

INSTANTIATE_TEST_SUITE_P(Rows, HostileFolderTest, testing::ValuesIn(kHostileCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

// Names, keys and file names read from the folder are shown with their control characters and
// their bytes that are not UTF-8 escaped, in the table and in the CSV text alike.
TEST(StoredTextsShownEscaped, NoControlCharacterReachesTheOutput) {
    const TempFolder folder;
    const std::string header = std::string("\x07"
                                           "Ma\x1B[2Jr") +
                               std::string(13, '\0') +
                               std::string("\x04"
                                           "Du\nx") +
                               std::string(16, '\0') + std::string(11, '\0');
    const std::string record = std::string("\x08"
                                           "exo\x7F"
                                           "c.da") +
                               std::string("\x05"
                                           "zo\x9Dte\0\0\0",
                                           9) +
                               std::string("\x01\0\x32\0", 4);
    folder.Write("a\xFF\x01.sco", header + record);

    const ToolRun list = RunTool({"eleves", "--dossier", folder.Path()});
    const ToolRun table = RunTool({"resultats", "--dossier", folder.Path()});
    const ToolRun csv = RunTool({"resultats", "--csv", "--dossier", folder.Path()});

    EXPECT_EQ(Lines(list.out).back(),
              "a\\xFF\\x01    Ma\\x1B[2Jr  Du\\x0Ax       1  ZOLTE ne peut pas reconnaître cet "
              "identifiant");
    EXPECT_EQ(
        Lines(table.out).back(),
        "a\\xFF\\x01  Ma\\x1B[2Jr Du\\x0Ax  exo\\x7Fc.da  zo\\x9Dte        1              50");
    EXPECT_EQ(Lines(csv.out).back(),
              "a\\xFF\\x01;Ma\\x1B[2Jr;Du\\x0Ax;exo\\x7Fc.da;zo\\x9Dte;1;50;;");
}

} // namespace
} // namespace outils::test
