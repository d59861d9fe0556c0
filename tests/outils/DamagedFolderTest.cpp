// The teacher's commands where the pupils' folder or the installation is damaged: a share that
// gives no file lock, a settings file that cannot be read, and score files that a crash left
// empty, mended with eleve creer --remplacer.
#include "OutilsTestSupport.h"
#include "ScoreFile.h"

#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace outils::test {
namespace {

// One command run on a share without locks, next to a healthy marie.sco.
struct NoLockCase {
    std::string name;
    std::vector<std::string> arguments;
    int status;
    bool lockMessage; // standard error tells that the share gives no lock
};

// Must stand in the same namespace as the type for GoogleTest to find it; a failing row is then
// shown by its name.
void PrintTo(const NoLockCase &row, std::ostream *out) {
    *out << row.name;
}

const NoLockCase kNoLockCases[] = {
    {"List", {"eleves"}, 1, true},
    {"Results", {"resultats"}, 1, true},
    {"ResultsAsCsv", {"resultats", "--csv"}, 1, true},
    {"History", {"resultats", "--historique", "marie"}, 1, true},
    {"RemakeDamagedPupil", {"eleve", "creer", "--remplacer", "marie", "Marie"}, 1, true},
    // A new file is named only once whole, and needs no lock.
    {"NewPupil", {"eleve", "creer", "luc", "Luc"}, 0, false},
};

class NoLockShareTest : public testing::TestWithParam<NoLockCase> {};

TEST_P(NoLockShareTest, SaysWhatThePlayerSaysAndFails) {
    const NoLockCase &row = GetParam();
    const TempFolder folder;
    const std::string data = folder.Path() + "Exer6/";
    std::filesystem::create_directory(data);
    // Marie is created without the shim, so the folder starts out sound and only the command under
    // test meets the missing lock.
    ASSERT_EQ(RunTool({"eleve", "creer", "marie", "Marie", "--dossier", data}).status, 0);
    const std::string before = ReadBytes(data + "marie.sco");
    std::vector<std::string> arguments = row.arguments;
    arguments.insert(arguments.end(), {"--dossier", data});

    // LD_PRELOAD is read by the loader when a process starts, so the command has to run as a
    // program of its own. AddressSanitizer normally stops a program when another library is loaded
    // ahead of its runtime, as the shim is; the second variable turns that check off.
    const ToolRun run = RunProgram(
        folder, arguments,
        {std::string("LD_PRELOAD=") + NO_LOCK_SHIM, "ASAN_OPTIONS=verify_asan_link_order=0"});

    EXPECT_EQ(run.status, row.status) << run.err;
    // The player's message on the file, and why.
    const std::string message = "Erreur d'entrée-sortie sur le fichier " +
                                std::string(row.name == "RemakeDamagedPupil" ? data : "") +
                                "marie.sco : le dossier partagé ne donne pas de verrou de fichier "
                                "(ENOLCK), sans lequel rien n'est lu ni écrit";
    // Comparing the two booleans checks both ways: the message must be there in the rows that
    // expect it, and absent for the new pupil. The remake names the file with its folder, the
    // other commands by its name alone.
    EXPECT_EQ(run.err.find(message) != std::string::npos, row.lockMessage) << run.err;
    // Holds for every row, the successful one included: creating luc must not touch Marie's file.
    EXPECT_EQ(ReadBytes(data + "marie.sco"), before);
}

INSTANTIATE_TEST_SUITE_P(Rows, NoLockShareTest, testing::ValuesIn(kNoLockCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

// make puts something unreadable at the path where the settings file is expected; reason is the
// part of the error that explains it. A plain function pointer is enough because the lambdas
// capture nothing.
struct SettingsCase {
    std::string name;
    void (*make)(const std::string &path);
    std::string reason;
};

void PrintTo(const SettingsCase &row, std::ostream *out) {
    *out << row.name;
}

const SettingsCase kSettingsCases[] = {
    {"Fifo", [](const std::string &path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
     "c'est un tube nommé (FIFO)"},
    {"LinkToDevice",
     [](const std::string &path) { std::filesystem::create_symlink("/dev/zero", path); },
     "c'est un périphérique"},
    {"LinkToNothing",
     [](const std::string &path) { std::filesystem::create_symlink(path + ".absent", path); },
     "c'est un lien vers un fichier qui n'existe pas"},
    {"Folder", [](const std::string &path) { std::filesystem::create_directory(path); },
     "c'est un dossier"},
    {"FourGigabytes",
     [](const std::string &path) {
         // Creates an empty file and closes it at once; truncate then works by path.
         ASSERT_EQ(close(open(path.c_str(), O_WRONLY | O_CREAT, 0644)), 0);
         // 4 shifted left by 30 is 4294967296, the size quoted in the reason. The shift is done in
         // off_t because the result does not fit a 32-bit int. truncate extends the file without
         // writing the bytes.
         ASSERT_EQ(truncate(path.c_str(), off_t{4} << 30), 0);
     },
     "il fait 4294967296 octets, plus que les 1048576 qu'un fichier de réglages peut avoir"},
    {"TextThenZeros",
     [](const std::string &path) {
         std::ofstream(path, std::ios::binary) << "[Installation]\nDossier=/ecole\n"
                                               << std::string(4096, '\0');
     },
     "la ligne 3 n'est pas du texte (octet \\x00)"},
};

class UnreadableSettingsTest : public testing::TestWithParam<SettingsCase> {};

TEST_P(UnreadableSettingsTest, ToolsSayWhichFileAndWhyAndFail) {
    const SettingsCase &row = GetParam();
    const TempFolder temp;
    // Path() ends with a slash. It is taken off so that the joined paths hold no double slash,
    // which matters because the error is compared whole, path included.
    const std::string t = temp.Path().substr(0, temp.Path().size() - 1);
    std::filesystem::create_directories(t + "/user");
    std::filesystem::create_directories(t + "/bin");
    // A readable settings file further on, which must not be taken in silence instead.
    temp.Write("system/selmanto.ini", "[Installation]\nDossier=" + t + "/autre\n");
    // XDG_CONFIG_HOME ranks before XDG_CONFIG_DIRS, so this file is met before the readable one
    // under system.
    const std::string settings = t + "/user/selmanto.ini";
    row.make(settings);
    for (const std::string command : {"eleves", "resultats"}) {
        SCOPED_TRACE(command);
        // No --dossier is given, which leaves the settings as the source of the pupils' folder.
        const ToolRun run = RunTool(
            {command}, {{"XDG_CONFIG_HOME", t + "/user"}, {"XDG_CONFIG_DIRS", t + "/system"}},
            t + "/bin/zolte-outils");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "zolte-outils : le fichier de réglages " + settings +
                               " ne peut pas être lu : " + row.reason +
                               " ; donnez le dossier des élèves avec --dossier DOSSIER\n");
        EXPECT_EQ(run.out, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, UnreadableSettingsTest, testing::ValuesIn(kSettingsCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

// In said, {D} stands for the temporary folder, whose path is known only when the test runs.
struct RemakeCase {
    std::string name;
    std::string before; // marie.sco
    int status;
    std::string listed; // the remark of « eleves » before the command
    std::string said;   // standard output's last line, or standard error's
};

void PrintTo(const RemakeCase &row, std::ostream *out) {
    *out << row.name;
}

// Each text is a length byte and its characters: 8 for « exocalc. », then 5 for « zolte », filled
// with zeros up to 8. The first literal is cut after \x08 because the « e » would otherwise join
// the escape. The explicit lengths 9 and 4 keep the zero bytes, at which a plain C string would
// end. The whole makes 9 + 9 + 4 = 22 bytes.
const std::string kRecord = std::string("\x08"
                                        "exocalc.") +
                            std::string("\x05zolte\0\0\0", 9) + std::string("\x01\0\x32\0", 4);

// The second row has 1 + 5 + 10 = 16 bytes, the count in its remark. The third has 1 + 5 + 47 =
// 53, a full header, followed by a record, and this is what makes the remake refuse it.
const RemakeCase kRemakeCases[] = {
    {"EmptyFile", "", 0,
     "fichier vide : ZOLTE signalera une erreur d'entrée-sortie pour cet élève ; « eleve creer "
     "--remplacer » le refait",
     "Élève refait : {D}marie.sco"},
    {"HeaderCutShort", std::string("\x05Marie") + std::string(10, '\0'), 0,
     "en-tête incomplet (16 octets sur 53) : ZOLTE signalera une erreur d'entrée-sortie pour "
     "cet élève ; « eleve creer --remplacer » le refait",
     "Élève refait : {D}marie.sco"},
    {"FileWithARecord", std::string("\x05Marie") + std::string(47, '\0') + kRecord, 1, "",
     "zolte-outils : élève refusé : le fichier {D}marie.sco contient des résultats ; il reste "
     "tel quel"},
};

class RemakePupilTest : public testing::TestWithParam<RemakeCase> {};

TEST_P(RemakePupilTest, DamagedFileIsListedAndRemadeButRecordsAreKept) {
    const RemakeCase &row = GetParam();
    const TempFolder folder;
    folder.Write("marie.sco", row.before);
    const ToolRun list = RunTool({"eleves", "--dossier", folder.Path()});
    ASSERT_FALSE(list.out.empty());
    // ends_with accepts an empty text, so the row with a sound file asks for no remark here.
    EXPECT_TRUE(Lines(list.out).back().ends_with(row.listed)) << list.out;

    // Without --remplacer an existing file is refused in every row, even an empty one.
    const ToolRun plain = RunTool({"eleve", "creer", "marie", "Marie", "--dossier", folder.Path()});
    EXPECT_EQ(plain.status, 1);
    const ToolRun remade = RunTool(
        {"eleve", "creer", "--remplacer", "marie", "Marie", "Durand", "--dossier", folder.Path()});

    ASSERT_EQ(remade.status, row.status) << remade.err;
    // Success is told on standard output, a refusal on standard error.
    const std::vector<std::string> said = Lines(row.status == 0 ? remade.out : remade.err);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), Replaced(row.said, "{D}", folder.Path()));
    zolte::PupilHeader header;
    const zolte::IoResult read =
        zolte::ScoreFiles(folder.Path(), "zolte").ReadPupilHeader("marie", header);
    // Whichever way the row goes, the file ends with a readable header: a new one, or the one that
    // was kept.
    EXPECT_TRUE(read.ok) << read.message;
    if (row.status == 0) {
        EXPECT_EQ(header.name1 + " " + header.name2, "Marie Durand");
        // A remade file is a header and nothing more.
        EXPECT_EQ(ReadBytes(folder.File("marie.sco")).size(), 53u);
    } else {
        EXPECT_EQ(ReadBytes(folder.File("marie.sco")), row.before);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, RemakePupilTest, testing::ValuesIn(kRemakeCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

} // namespace
} // namespace outils::test
