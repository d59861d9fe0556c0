// SetUp in a temporary installation: the roles of the parameters, the data folder, the
// pupil's names and the start-up failures.
#include "WindowFixture.h"

#include "CalculationSheet.h"
#include "ScoreFileLayout.h"
#include "Series.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>

#include <ostream>

namespace {

// The first line of the refusal. The tests append a line break and the name of the file as the
// loader was given it.
const QString kBadFile = QStringLiteral("Fichier de données absent ou non valide.");

struct CommandLineCase {
    const char *name;
    QStringList parameters;
    QString identity;        // the identification label
    std::string pupilId;     // the pupil that records the series
    // Filled in for refused rows too, since the series keeps the name it was asked to load and the
    // message repeats it.
    std::string problemFile; // as handed to the loader
    // Decides two expectations: a loaded row shows no box and does not end the program, a refused
    // one shows the refusal and ends it once.
    bool loaded;
};

void PrintTo(const CommandLineCase &row, std::ostream *out) {
    *out << row.name;
}

class CommandLineTest : public WindowTest, public testing::WithParamInterface<CommandLineCase> {};

// Both pupils and both problem files exist for each row, so what is chosen depends on the
// parameters alone and not on what happens to be there.
TEST_P(CommandLineTest, ChoosesPupilAndProblemFile) {
    const CommandLineCase &row = GetParam();
    WritePupil("prog", "lmoreau",
               "L\xE9"
               "a",
               "Moreau");
    // The file bears the first eight letters of martinaud, which is the name the program looks for
    // after cutting the parameter.
    WritePupil("prog", "martinau", "Hugo", "Martinaud");
    WriteProblemFile("work/partages.dat", kThreeExercises);
    // It holds one exercise and shares its base name with the file above. The expected name keeps
    // the folder, blank included, so the two cannot be confused.
    WriteProblemFile("work/Mes exercices/partages.dat", {kThreeExercises[0]});

    const MainWindow &form = Start(row.parameters);

    EXPECT_EQ(PupilLabel(form)->text(), row.identity);
    EXPECT_EQ(form.Series().PupilId(), row.pupilId);
    EXPECT_EQ(form.Series().ProblemFileName(), row.problemFile);
    EXPECT_EQ(form.Series().HasExerciseSet(), row.loaded);
    EXPECT_EQ(services_.programEnds, row.loaded ? 0 : 1);
    // The refusal names the file on a second line.
    EXPECT_EQ(services_.informations,
              row.loaded ? QStringList()
                         : QStringList{kBadFile + "\n" + QString::fromStdString(row.problemFile)});
}

// A lone parameter is a pupil if a score file bears its name, and the default exocalc.dat is then
// played; otherwise it is taken as a problem file. So lmoreau starts exocalc.dat for Léa,
// partages.dat is loaded without a pupil, and inconnu is refused as a missing file. In the row
// with the parameters swapped, Léa is still identified although the load fails.
INSTANTIATE_TEST_SUITE_P(
    Rows, CommandLineTest,
    testing::Values(CommandLineCase{"Nothing", {}, "", "", "exocalc.dat", true},
                    CommandLineCase{"ProblemFile", {"partages.dat"}, "", "", "partages.dat", true},
                    CommandLineCase{
                        "Pupil", {"lmoreau"}, "Léa Moreau", "lmoreau", "exocalc.dat", true},
                    CommandLineCase{"ProblemFileThenPupil",
                                    {"partages.dat", "lmoreau"},
                                    "Léa Moreau",
                                    "lmoreau",
                                    "partages.dat",
                                    true},
                    // The first of two parameters is always the problem file, even a pupil's name.
                    CommandLineCase{"PupilThenProblemFile",
                                    {"lmoreau", "partages.dat"},
                                    "Léa Moreau",
                                    "lmoreau",
                                    "lmoreau",
                                    false},
                    CommandLineCase{"ParameterCutToEight",
                                    {"martinaud"},
                                    "Hugo Martinaud",
                                    "martinau",
                                    "exocalc.dat",
                                    true},
                    CommandLineCase{"UnknownPupil", {"inconnu"}, "", "", "inconnu", false},
                    CommandLineCase{"BlankInsideFileName",
                                    {"Mes exercices/partages.dat", "lmoreau"},
                                    "Léa Moreau",
                                    "lmoreau",
                                    "Mes exercices/partages.dat",
                                    true}),
    [](const testing::TestParamInfo<CommandLineCase> &paramInfo) { return paramInfo.param.name; });

struct DataFolderCase {
    const char *name;
    bool withDossier;
    // Where the test puts the pupil's file, which in one row is not where the program looks for
    // it.
    QString pupilFolder;
    // Expected with its trailing slash, as DataFolder() gives it.
    QString dataFolder;
    bool identified;
};

void PrintTo(const DataFolderCase &row, std::ostream *out) {
    *out << row.name;
}

class DataFolderWindowTest : public WindowTest,
                             public testing::WithParamInterface<DataFolderCase> {};

// The settings name the folder ecole, and the data folder expected from it is ecole/Exer6/. A
// pupil left in the program folder is then not found: the program folder serves only when the
// settings give no Dossier, not as a second place to look.
TEST_P(DataFolderWindowTest, FindsPupilInDataFolder) {
    const DataFolderCase &row = GetParam();
    if (row.withDossier) {
        // The comment line with its accent comes before the section, so reading must get past both
        // to reach the key.
        WriteSettings("; partagé\n[Installation]\nDossier=" + SystemPath("ecole") + "\n");
    }
    WritePupil(row.pupilFolder, "lmoreau",
               "L\xE9"
               "a",
               "Moreau");

    const MainWindow &form = Start({"lmoreau"});

    EXPECT_EQ(form.DataFolder(), SystemPath(row.dataFolder));
    EXPECT_EQ(form.Series().PupilId(), row.identified ? "lmoreau" : "");
    EXPECT_EQ(PupilLabel(form)->text(), row.identified ? QStringLiteral("Léa Moreau") : QString());
}

INSTANTIATE_TEST_SUITE_P(
    Settings, DataFolderWindowTest,
    testing::Values(DataFolderCase{"DossierGivesExer6", true, "ecole/Exer6", "ecole/Exer6/", true},
                    DataFolderCase{"DossierHidesProgramFolder", true, "prog", "ecole/Exer6/",
                                   false},
                    DataFolderCase{"NoSettingsGivesProgramFolder", false, "prog", "prog/", true}),
    [](const testing::TestParamInfo<DataFolderCase> &paramInfo) { return paramInfo.param.name; });

// The settings file as editors save it: the window finds the installation folder behind a UTF-8
// byte order mark and in UTF-16, and takes a value with a NUL byte for none at all, rather than
// the folder that the cut path would name.
struct SavedSettingsCase {
    const char *name;
    // A function rather than a text, because the table is built before the fixture has its
    // temporary folder. The test passes the real path in when it runs.
    std::string (*settings)(const std::string &dossier);
    QString dataFolder;
};

void PrintTo(const SavedSettingsCase &row, std::ostream *out) {
    *out << row.name;
}

// The mark stands directly before the bracket. A reader that kept its three bytes would not
// recognise the section, and the folder would fall back to prog/.
std::string WithUtf8Mark(const std::string &dossier) {
    return "\xEF\xBB\xBF[Installation]\r\nDossier=" + dossier + "\r\n";
}

// Writes the little-endian mark FF FE, then each character as its byte and a zero byte, so D
// becomes 44 00. This is valid UTF-16 for ASCII text, which the path of the temporary folder
// therefore has to be.
std::string InUtf16(const std::string &dossier) {
    std::string bytes = "\xFF\xFE";
    for (const char c : "[Installation]\r\nDossier=" + dossier + "\r\n") {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// The NUL is added as a string of length one, since a literal taken as a C string would end there
// and drop the rest. Cut at the NUL, the value would name ecole; the row expects prog/, as if
// there were no value.
std::string WithNul(const std::string &dossier) {
    return "[Installation]\nDossier=" + dossier + std::string(1, '\0') + "/autre\n";
}

class SavedSettingsWindowTest : public WindowTest,
                                public testing::WithParamInterface<SavedSettingsCase> {};

// No pupil and no other parameter is needed: the data folder is settled at the start, whatever is
// played.
TEST_P(SavedSettingsWindowTest, FindsTheFolderMeant) {
    const SavedSettingsCase &row = GetParam();
    WriteSettings(row.settings(SystemPath("ecole")));
    EXPECT_EQ(Start().DataFolder(), SystemPath(row.dataFolder));
}

INSTANTIATE_TEST_SUITE_P(Settings, SavedSettingsWindowTest,
                         testing::Values(SavedSettingsCase{"Utf8ByteOrderMark", WithUtf8Mark,
                                                           "ecole/Exer6/"},
                                         SavedSettingsCase{"Utf16", InUtf16, "ecole/Exer6/"},
                                         SavedSettingsCase{"NulInValue", WithNul, "prog/"}),
                         [](const testing::TestParamInfo<SavedSettingsCase> &paramInfo) {
                             return paramInfo.param.name;
                         });

TEST_F(WindowTest, SettingsWithoutDossierGiveProgramFolder) {
    // The section is there but the key is not, which must count the same as having no settings
    // file.
    WriteSettings("[Installation]\nAutre=/srv\n");
    EXPECT_EQ(Start().DataFolder(), SystemPath("prog/"));
}

TEST_F(WindowTest, ShortPupilHeaderIsReportedAndStartGoesOn) {
    const std::string shortHeader = PupilHeaderBytes("L\xE9"
                                                     "a",
                                                     "Moreau", "")
                                        .substr(0, 30);
    // Thirty bytes are too few for a header, but the file exists. So lmoreau still counts as a
    // pupil's name and is not tried as a problem file, unlike a name that no file bears; that is
    // why exocalc.dat is loaded and the program does not end.
    WriteFile("prog/lmoreau.sco", shortHeader);

    const MainWindow &form = Start({"lmoreau"});

    ASSERT_EQ(services_.errors.size(), 1);
    EXPECT_TRUE(services_.errors[0].startsWith(QStringLiteral("Erreur d'entrée-sortie")))
        << services_.errors[0].toStdString();
    EXPECT_TRUE(PupilLabel(form)->text().isEmpty());
    EXPECT_TRUE(form.Series().PupilId().empty());
    EXPECT_TRUE(form.Series().HasExerciseSet());
    EXPECT_EQ(services_.programEnds, 0);
    // The damaged file is left byte for byte as it was.
    EXPECT_EQ(ReadFile("prog/lmoreau.sco"), shortHeader);
}

struct DamagedPupilCase {
    const char *name;
    std::string bytes; // of the pupil's score file
};

void PrintTo(const DamagedPupilCase &row, std::ostream *out) {
    *out << row.name;
}

class DamagedPupilFileTest : public WindowTest,
                             public testing::WithParamInterface<DamagedPupilCase> {};

// One box tells the pupil that the file is damaged and the score will not be kept; the series
// runs, and its end neither records nor claims a score.
TEST_P(DamagedPupilFileTest, IsToldOnceAndNothingIsRecorded) {
    const DamagedPupilCase &row = GetParam();
    WriteFile("prog/lmoreau.sco", row.bytes);

    MainWindow &form = Start({"lmoreau"});

    ASSERT_EQ(services_.errors.size(), 1);
    EXPECT_EQ(services_.errors[0],
              QStringLiteral("Erreur d'entrée-sortie sur le fichier lmoreau.sco\nTa fiche est "
                             "abîmée : ton score ne sera pas noté. Préviens ton enseignant, qui "
                             "peut refaire ta fiche."));
    EXPECT_TRUE(form.Series().PupilId().empty());
    // An ASSERT, because the answer below needs an exercise on show.
    ASSERT_TRUE(form.Series().HasExerciseSet());
    Answer(ExpectedAnswer());
    // Shows that a right answer still gets its box. The list is then cleared, so that a box found
    // after the close can only come from the close.
    ASSERT_FALSE(services_.informations.isEmpty());
    services_.informations.clear();
    form.close();
    // Still the one error from the start: closing must not try the file again.
    EXPECT_EQ(services_.errors.size(), 1);
    EXPECT_EQ(services_.informations, QStringList{});
    EXPECT_EQ(ReadFile("prog/lmoreau.sco"), row.bytes);
}

// No byte at all, a header that stops after 30 bytes, and a header followed by kMaxScoreFileSize
// zero bytes, which makes the file larger than the limit by the length of the header.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedPupilFileTest,
    testing::Values(DamagedPupilCase{"Empty", ""},
                    DamagedPupilCase{"HeaderCutShort",
                                     PupilHeaderBytes("Marie", "Moreau", "").substr(0, 30)},
                    DamagedPupilCase{"LargerThanAScoreFileCanBe",
                                     PupilHeaderBytes("Marie", "Moreau", "") +
                                         std::string(zolte::kMaxScoreFileSize, '\0')}),
    [](const testing::TestParamInfo<DamagedPupilCase> &paramInfo) {
        return std::string(paramInfo.param.name);
    });

TEST_F(WindowTest, BadProblemFileEndsProgramBeforeUse) {
    // Takes the place of the default problem file. The text before the first # line makes the
    // whole file invalid, although a well-formed beginning of an exercise follows it.
    WriteFile("work/exocalc.dat", "Une ligne avant le premier exercice\n#Partages\n12\n");

    const MainWindow &form = Start();

    EXPECT_EQ(services_.informations, QStringList{kBadFile + QStringLiteral("\nexocalc.dat")});
    // The end of the program is counted by the services and not carried out, so the window can
    // still be asked for its state.
    EXPECT_EQ(services_.programEnds, 1);
    EXPECT_FALSE(form.Series().HasExerciseSet());
}

TEST_F(WindowTest, FirstExerciseShownAtStart) {
    const MainWindow &form = Start();
    const zolte::Series &series = form.Series();
    // The play order maps a position in the series to an exercise of the file. The test goes
    // through it, because the exercise shown first need not be the first of the file.
    const int16_t index = series.PlayOrder()[0].ExerciseIndex;
    EXPECT_EQ(ThemeLabel(form)->text(),
              QStringLiteral("Thème : ") + QString::fromStdString(kThreeExercises[index].theme));
    EXPECT_EQ(PositionLabel(form)->text(), QStringLiteral("Enoncé : 1 sur 3"));
    EXPECT_EQ(StatementView(form)->toPlainText(),
              QString::fromStdString(kThreeExercises[index].statement));
    EXPECT_EQ(ScoreGauge(form)->value(), 0);
    // At the start the keyboard goes to the sheet and not to the answer box, so a pupil can
    // calculate at once.
    EXPECT_EQ(form.focusWidget(), Sheet(form));
}

} // namespace
