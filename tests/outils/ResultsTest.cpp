// eleves and resultats on score files written by the player's own record update, as a table
// and as CSV, and on damaged files.
#include "OutilsTestSupport.h"
#include "ScoreFile.h"
#include "SeriesJournal.h"

#include <tuple>

namespace outils::test {
namespace {

// A data folder with three pupils made by the tool: marie has played two problem files and one
// of them twice, luc nothing, and zoe's file has lost the end of its header.
class ResultsTest : public testing::Test {
  protected:
    // Makes only marie and luc; a test that needs zoe writes that file itself. A failed ASSERT
    // here ends SetUp and keeps the test body from running, so no test works on a half-made
    // folder.
    void SetUp() override {
        for (const std::vector<std::string> &pupil :
             {std::vector<std::string>{"marie", "Marie", "Dupont"}, {"luc", "Luc", "Léger"}}) {
            // For marie this builds eleve creer marie Marie Dupont --dossier and the folder, so
            // the header of each score file comes from the tool's own command and not from bytes
            // written by hand.
            std::vector<std::string> arguments{"eleve", "creer"};
            arguments.insert(arguments.end(), pupil.begin(), pupil.end());
            arguments.insert(arguments.end(), {"--dossier", folder_.Path()});
            ASSERT_EQ(RunTool(arguments).status, 0);
        }
        // The better score comes first on purpose of the checks below: after 80 then 60, the
        // record must hold 2 series and keep 80 as its best, which a plain overwrite would turn
        // into 60. The directory of the problem file is dropped and its name cut to eight
        // characters, so exocalc.dat is listed as "exocalc." and fractions.dat as "fraction".
        const zolte::ScoreFiles scoreFiles(folder_.Path(), "zolte");
        ASSERT_TRUE(scoreFiles.RecordSeriesScore("marie", "/ecole/exocalc.dat", 80).ok);
        ASSERT_TRUE(scoreFiles.RecordSeriesScore("marie", "/ecole/exocalc.dat", 60).ok);
        ASSERT_TRUE(scoreFiles.RecordSeriesScore("marie", "fractions.dat", 100).ok);
    }

    // Takes the arguments by value because it adds to them: the command goes in front and the
    // folder at the end. A test passes just the pupils and options that matter to it, and an empty
    // list asks for every pupil.
    ToolRun Results(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), "resultats");
        arguments.insert(arguments.end(), {"--dossier", folder_.Path()});
        return RunTool(arguments);
    }

    // The line naming the folder in use. The table prints it on standard output, and CSV output
    // moves it to standard error.
    std::string FolderLine() const {
        return "Dossier des élèves : " + folder_.Path() + " (option --dossier)";
    }

    TempFolder folder_;
};

TEST_F(ResultsTest, TableOfEveryPupil) {
    const ToolRun run = Results({});
    EXPECT_EQ(run.status, 0) << run.err;
    // luc comes before marie although marie was made first, so the rows don't follow the order of
    // creation. A pupil without results still gets a row, and the numbers are aligned to the right
    // under their headings.
    EXPECT_EQ(
        Lines(run.out),
        (std::vector<std::string>{
            FolderLine(), "Élève  Nom           Fichier         Programme  Séries  Meilleur score",
            "luc    Luc Léger     aucun résultat",
            "marie  Marie Dupont  exocalc.        zolte           2              80",
            "marie  Marie Dupont  fraction        zolte           1             100"}))
        << run.out;
}

// Names and file names that a spreadsheet would run as formulas stay texts in both CSV texts.
TEST_F(ResultsTest, FormulasInNamesStayTexts) {
    // Both names begin with a character that starts a formula, = and @; the file names and the
    // program below add - and +.
    ASSERT_EQ(
        RunTool({"eleve", "creer", "zoe", "=1+1", "@SUM(A1)", "--dossier", folder_.Path()}).status,
        0);
    const zolte::ScoreFiles scoreFiles(folder_.Path(), "zolte");
    ASSERT_TRUE(scoreFiles.RecordSeriesScore("zoe", "-2+3.dat", 70).ok);
    // The fields follow the columns of the history: date, file, program, score, exercises, right
    // at the first try, right after errors, revealed, and seconds.
    ASSERT_TRUE(zolte::AppendToJournal(folder_.Path(), "zoe",
                                       {"2024-06-03T09:15:00+02:00", "=HYPERLINK(\"x\";\"y\")",
                                        "+zolte", 70, 10, 7, 0, 0, 300})
                    .ok);

    const ToolRun results = Results({"--csv", "zoe"});
    const ToolRun history = Results({"--csv", "--historique", "zoe"});

    // An apostrophe goes before each risky text. The last two columns stay empty because the
    // journal entry names another file than the record. "-2+3.dat" has just eight characters, so
    // it is stored whole.
    EXPECT_EQ(Lines(results.out).back(), "zoe;'=1+1;'@SUM(A1);'-2+3.dat;zolte;1;70;;");
    // The file name holds both the separator and quotes, so the field is quoted, its inner quotes
    // are doubled, and the apostrophe stands inside the quotes. The date and the numbers are left
    // as they are.
    EXPECT_EQ(
        Lines(history.out).back(),
        "zoe;2024-06-03T09:15:00+02:00;\"'=HYPERLINK(\"\"x\"\";\"\"y\"\")\";'+zolte;70;10;7;0;"
        "0;300");
}

// The columns of the window's table and of its export, with the last series of each record
// from the journal, the problem files' whole names and the date as a spreadsheet reads it.
TEST_F(ResultsTest, CsvOfTheNamedPupilsForASpreadsheet) {
    // These entries repeat the three scores of SetUp in the same order, so each record finds its
    // series in the journal. The last one for exocalc.dat is the 60, not the best score.
    for (const auto &[date, file, score] : std::vector<std::tuple<std::string, std::string, int>>{
             {"2024-06-03T09:15:00+02:00", "exocalc.dat", 80},
             {"2024-06-04T10:00:00+02:00", "exocalc.dat", 60},
             {"2024-06-05T11:30:00+02:00", "fractions.dat", 100}}) {
        ASSERT_TRUE(zolte::AppendToJournal(folder_.Path(), "marie",
                                           {date, file, "zolte", score, 10, 5, 0, 0, 60})
                        .ok);
    }
    const ToolRun run = Results({"--csv", "marie", "luc"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The rows keep the order of the command line, marie before luc. The record's "exocalc."
    // becomes exocalc.dat through the journal, and 2024-06-04T10:00:00+02:00 loses its T, seconds
    // and offset. luc has nine columns like the others, the last six empty.
    EXPECT_EQ(run.out, "identifiant;nom1;nom2;fichier;programme;series;meilleur_score;"
                       "dernier_score;derniere_date\n"
                       "marie;Marie;Dupont;exocalc.dat;zolte;2;80;60;2024-06-04 10:00\n"
                       "marie;Marie;Dupont;fractions.dat;zolte;1;100;100;2024-06-05 11:30\n"
                       "luc;Luc;Léger;;;;;;\n");
    // Standard output must hold nothing but the CSV, so that it can be redirected to a file.
    EXPECT_EQ(run.err, FolderLine() + "\n");
}

TEST_F(ResultsTest, DamagedFilesAreReportedAndTheRestListed) {
    const std::string marie = ReadBytes(folder_.Path() + "marie.sco");
    // Ten extra bytes after the last whole record, as a write cut short would leave; the records
    // before them must still be read.
    folder_.Write("marie.sco", marie + std::string(10, '\x01'));
    // 4 + 26 = 30 bytes, short of the 53 of a whole header.
    folder_.Write("zoe.sco", std::string("\x03Zo\xE9", 4) + std::string(26, '\0'));
    const ToolRun run = Results({"--csv"});
    // Damage sets the status to 1 but doesn't stop the listing. No journal exists here, so the
    // short names stay and the last two columns are empty. zoe keeps a row with the identifier
    // alone.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "identifiant;nom1;nom2;fichier;programme;series;meilleur_score;"
                       "dernier_score;derniere_date\n"
                       "luc;Luc;Léger;;;;;;\n"
                       "marie;Marie;Dupont;exocalc.;zolte;2;80;;\n"
                       "marie;Marie;Dupont;fraction;zolte;1;100;;\n"
                       "zoe;;;;;;;;\n");
    EXPECT_EQ(Lines(run.err),
              (std::vector<std::string>{
                  FolderLine(),
                  "zolte-outils : marie.sco : fichier abîmé : 10 octets en trop après le dernier "
                  "résultat, reste d'une écriture interrompue, que ZOLTE coupe au prochain "
                  "résultat enregistré",
                  "zolte-outils : zoe.sco : fichier abîmé : en-tête incomplet (30 octets sur "
                  "53) : ZOLTE signalera une erreur d'entrée-sortie pour cet élève ; « eleve "
                  "creer --remplacer » le refait"}));
}

TEST_F(ResultsTest, UnknownPupilIsReportedAndTheOthersShown) {
    // An identifier is cut to eight characters, so marie-claire is looked up as marie-cl. "a/b" is
    // given last but reported first: the form of the identifiers is checked before a file is
    // looked for.
    const ToolRun run = Results({"personne", "marie-claire", "a/b"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Lines(run.err),
              (std::vector<std::string>{
                  "zolte-outils : « a/b » n'est pas un identifiant d'élève",
                  "zolte-outils : aucun fichier lisible pour l'élève « personne » : personne.sco "
                  "n'existe pas",
                  "zolte-outils : aucun fichier lisible pour l'élève « marie-cl » : marie-cl.sco "
                  "n'existe pas"}));
    EXPECT_EQ(Lines(run.out), (std::vector<std::string>{FolderLine()}));
}

// Marie's journal: two series of exocalc.dat and one of a file with a separator in its name.
void WriteMarieJournal(const std::string &folder) {
    // The values within an entry differ from column to column, so two swapped columns would show
    // in the expected output.
    const zolte::JournalEntry entries[] = {
        {"2024-06-03T09:15:00+02:00", "exocalc.dat", "zolte", 80, 10, 6, 2, 1, 420},
        {"2024-06-04T10:00:05+02:00", "exocalc.dat", "zolte", 60, 10, 4, 2, 3, 615},
        {"2024-06-05T11:30:00+02:00", "fractions; été.dat", "zolte", 100, 4, 4, 0, 0, 98},
    };
    for (const zolte::JournalEntry &entry : entries) {
        // A failed ASSERT leaves this helper only; the calling test goes on and then fails on its
        // output.
        ASSERT_TRUE(zolte::AppendToJournal(folder, "marie", entry).ok);
    }
}

TEST_F(ResultsTest, HistoryTableOfEveryPupil) {
    WriteMarieJournal(folder_.Path());
    const ToolRun run = Results({"--historique"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The history shows dates as the journal stores them, with seconds and offset. Widths count
    // characters, not bytes: "fractions; été.dat" has 18, so "exocalc.dat" with its 11 gets 7
    // blanks of padding and 2 between columns. luc has no journal and adds no row.
    EXPECT_EQ(Lines(run.out),
              (std::vector<std::string>{
                  FolderLine(),
                  "Élève  Date                       Fichier             Programme  Score  "
                  "Exercices  Premier essai  Après erreurs  Révélés  Durée (s)",
                  "marie  2024-06-03T09:15:00+02:00  exocalc.dat         zolte         80  "
                  "       10              6              2        1        420",
                  "marie  2024-06-04T10:00:05+02:00  exocalc.dat         zolte         60  "
                  "       10              4              2        3        615",
                  "marie  2024-06-05T11:30:00+02:00  fractions; été.dat  zolte        100  "
                  "        4              4              0        0         98"}))
        << run.out;
}

TEST_F(ResultsTest, HistoryCsvOfOnePupil) {
    WriteMarieJournal(folder_.Path());
    const ToolRun run = Results({"--historique", "--csv", "marie"});
    EXPECT_EQ(run.status, 0) << run.err;
    // Just the name that contains the separator is quoted; the accents and blanks alone would not
    // need it.
    EXPECT_EQ(run.out,
              "identifiant;date;fichier;programme;score;exercices;premier_essai;apres_erreurs;"
              "reveles;duree_s\n"
              "marie;2024-06-03T09:15:00+02:00;exocalc.dat;zolte;80;10;6;2;1;420\n"
              "marie;2024-06-04T10:00:05+02:00;exocalc.dat;zolte;60;10;4;2;3;615\n"
              "marie;2024-06-05T11:30:00+02:00;\"fractions; été.dat\";zolte;100;4;4;0;0;98\n");
    EXPECT_EQ(run.err, FolderLine() + "\n");
}

TEST_F(ResultsTest, HistoryCountsDamagedLinesAndShowsTheRest) {
    WriteMarieJournal(folder_.Path());
    const std::string journal = ReadBytes(folder_.Path() + "marie.jnl");
    // One line without any separator and one with too few fields, both after the three good
    // entries.
    folder_.Write("marie.jnl", journal + "pas une ligne\n2024-06-06;exocalc.dat\n");
    const ToolRun run = Results({"--historique", "--csv"});
    EXPECT_EQ(run.status, 1);
    // The heading and the three good entries. The damaged lines are reported once with their
    // count, not one message each.
    EXPECT_EQ(Lines(run.out).size(), 4u);
    EXPECT_EQ(Lines(run.err),
              (std::vector<std::string>{FolderLine(),
                                        "zolte-outils : marie.jnl : 2 lignes abîmées ignorées"}));
}

TEST_F(ResultsTest, HistoryWithoutJournalSaysSo) {
    const ToolRun run = Results({"--historique", "luc"});
    // A pupil who has played nothing has no journal, which is no error. One sentence replaces the
    // headings.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out),
              (std::vector<std::string>{FolderLine(), "Aucune série dans le journal."}));
}

TEST_F(ResultsTest, ListOfPupilsWithWhatThePlayerCannotUse) {
    folder_.Write("zoe.sco", std::string("\x03Zo\xE9", 4));
    // 53 bytes make a complete header, so the remark on this pupil is about the identifier, longer
    // than eight characters, and not about the file's length. notes.txt is not a score file and
    // must not be listed.
    folder_.Write("marie-claire.sco", std::string(53, '\0'));
    folder_.Write("notes.txt", "pas un élève");
    const ToolRun run = RunTool({"eleves", "--dossier", folder_.Path()});
    // Unlike resultats, this command ends with 0 when files are damaged: the trouble goes in the
    // remark column. marie's 3 series are the 2 of one record and the 1 of the other.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out),
              (std::vector<std::string>{
                  FolderLine(), "Identifiant   Nom 1  Nom 2   Séries  Remarque",
                  "luc           Luc    Léger        0", "marie         Marie  Dupont       3",
                  "marie-claire                      0  ZOLTE ne peut pas reconnaître cet "
                  "identifiant",
                  "zoe                               0  en-tête incomplet (4 octets sur 53) : "
                  "ZOLTE signalera une erreur d'entrée-sortie pour cet élève ; « eleve creer "
                  "--remplacer » le refait"}));
}

// Stands outside the fixture, whose SetUp would put pupils in the folder.
TEST(EmptyDataFolder, SaysSoForBothCommands) {
    const TempFolder folder;
    for (const std::string command : {"eleves", "resultats"}) {
        SCOPED_TRACE(command);
        const ToolRun run = RunTool({command, "--dossier", folder.Path()});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(Lines(run.out).back(), "Aucun élève dans ce dossier.");
    }
}

} // namespace
} // namespace outils::test
