// analyse: series played through the core by two pupils, then the tool's table, its detail of
// each pupil's answers and calculations, and its CSV.
#include "CsvLine.h"
#include "OutilsTestSupport.h"
#include "RecordingView.h"
#include "ScoreFileBytes.h"
#include "Series.h"

namespace outils::test {
namespace {

// Two exercises, in UTF-8 as a teacher's editor writes them today.
const std::string kProblemFile = "#Partages\r\n12\r\n84 images pour 7 élèves.\r\n"
                                 "#Monnaie\r\n1,25\r\nLéa paie 3,75 € avec 5 €.\r\n";

// A series of the pupil: on each exercise as it comes, the wrong answers given for its theme, a
// sheet's line, then the right answer.
void PlaySeries(const TempFolder &folder, const std::string &pupil,
                const std::map<std::string, std::vector<std::string>> &wrongAnswers) {
    zolte::test::RecordingView view;
    zolte::OrderGenerator generator{7};
    zolte::Series series(view, generator);
    // The series holds the view and the view is given the series in turn, so both links are in
    // place before a pupil is identified or a file loaded.
    view.Attach(series);
    const zolte::ScoreFiles scoreFiles(folder.File("d") + "/", "zolte");
    series.IdentifyPupil(scoreFiles, pupil);
    // A failed ASSERT leaves only this function, which must return void for it to compile; the
    // fixture's constructor then goes on to its next statement.
    ASSERT_TRUE(series.LoadProblemFile(folder.File("partages.dat")));
    // One turn for each entry of the map, so the caller names each theme of the file, with an
    // empty list where the first answer is right, as Ana has for Monnaie. Answers are looked up by
    // the theme on show, so the order of the exercises does not matter, but at() throws on a theme
    // left out.
    for (size_t played = 0; played < wrongAnswers.size(); ++played) {
        const zolte::Exercise &onShow = series.ExerciseOnShow();
        for (const std::string &answer : wrongAnswers.at(onShow.theme)) {
            series.CheckAnswer(answer);
        }
        series.NoteCalculation("84/7=12");
        // The explicit copy keeps the argument apart from the exercise, which a right answer may
        // replace while onShow still refers to it.
        series.CheckAnswer(std::string(onShow.expectedAnswer));
    }
    ASSERT_EQ(view.closeCount, 1);
    ASSERT_TRUE(view.closeResult.ok) << view.closeResult.message;
}

// GoogleTest builds the fixture anew for each test, so each one has its own folder and plays both
// series again. The pupils' files lie in d, the problem file beside it.
struct AnalyseFolder : ::testing::Test {
    AnalyseFolder() {
        folder.Write("partages.dat", kProblemFile);
        folder.Write("d/ana.sco", zolte::test::PupilHeaderBytes("Ana", "Roux", ""));
        folder.Write("d/ben.sco", zolte::test::PupilHeaderBytes("Ben", "Petit", ""));
        // The counts that the tests expect come from these two calls. For Partages, 13 is given
        // twice and 11 once; for Monnaie, Ana is right at once and Ben only after 1.5, so one
        // first try in two succeeds, the 50 % of the table.
        PlaySeries(folder, "ana", {{"Partages", {"13"}}, {"Monnaie", {}}});
        PlaySeries(folder, "ben", {{"Partages", {"13", "11"}}, {"Monnaie", {"1.5"}}});
    }
    ToolRun Run(std::vector<std::string> words) const {
        words.push_back("--dossier");
        words.push_back(folder.File("d"));
        return RunTool(words);
    }
    TempFolder folder;
};

TEST_F(AnalyseFolder, TableShowsEachExercise) {
    const ToolRun run = Run({"analyse", folder.File("partages.dat"), "--detail"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);
    // Gives the first line that holds the piece, or lines.end(), which must be ruled out before
    // the iterator is dereferenced.
    const auto find = [&](const std::string &piece) {
        return std::find_if(lines.begin(), lines.end(), [&](const std::string &line) {
            return line.find(piece) != std::string::npos;
        });
    };
    ASSERT_NE(find("Fichier de problèmes : partages.dat"), lines.end()) << run.out;
    ASSERT_NE(find("2 élèves l'ont joué."), lines.end()) << run.out;
    // The search respects case, so the heading's « partages.dat » is not taken for the row of the
    // theme.
    const auto partages = find("Partages");
    ASSERT_NE(partages, lines.end()) << run.out;
    // Both pupils met it once, after wrong answers: 0 % at the first try, 13 given twice.
    EXPECT_NE(partages->find("  12  "), std::string::npos) << *partages;
    // The leading space matters: without it, « 50 % » or « 100 % » would match too.
    EXPECT_NE(partages->find(" 0 %"), std::string::npos) << *partages;
    EXPECT_NE(partages->find("« 13 » (2), « 11 » (1)"), std::string::npos) << *partages;
    const auto monnaie = find("Monnaie");
    ASSERT_NE(monnaie, lines.end()) << run.out;
    EXPECT_NE(monnaie->find("50 %"), std::string::npos) << *monnaie;
    EXPECT_NE(monnaie->find("« 1.5 » (1)"), std::string::npos) << *monnaie;
    // The numbers are those of the exercises answered wrong: the first for Ana, both for Ben.
    EXPECT_NE(find("  ana (Ana Roux) : 1"), lines.end()) << run.out;
    EXPECT_NE(find("  ben (Ben Petit) : 1, 2"), lines.end()) << run.out;
    EXPECT_NE(find("    réponse fausse : 11"), lines.end()) << run.out;
    EXPECT_NE(find("    calcul : 84/7=12"), lines.end()) << run.out;
}

TEST_F(AnalyseFolder, CsvForASpreadsheet) {
    // The file is given here by its bare name, and in the table's test by its full path; both must
    // lead to the same series.
    const ToolRun run = Run({"analyse", "partages.dat", "--csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    // A heading, then one line for each of the two exercises.
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_EQ(lines[0].rfind("fichier;numero;theme;", 0), 0u);
    const auto partages = zolte::SplitCsvLine(lines[1], ';');
    ASSERT_TRUE(partages.has_value());
    EXPECT_EQ((*partages)[1], "1");
    EXPECT_EQ((*partages)[2], "Partages");
    EXPECT_EQ((*partages)[4], "2");
    // Wrong answers share one column, joined by a bar because the semicolon already parts the
    // columns.
    EXPECT_EQ((*partages)[9], "13 (2)|11 (1)");
}

TEST_F(AnalyseFolder, FileNobodyPlayedAndBadLines) {
    const ToolRun unknown = Run({"analyse", "autre.dat"});
    EXPECT_EQ(unknown.status, 0) << unknown.err;
    EXPECT_NE(unknown.out.find("Aucun élève n'a encore joué ce fichier"), std::string::npos);
    // Status 2 marks a command line that analyse cannot accept: no file, two files, or an option
    // it does not take. A file that nobody played is no error and gives 0.
    EXPECT_EQ(Run({"analyse"}).status, 2);
    EXPECT_EQ(Run({"analyse", "a.dat", "b.dat"}).status, 2);
    EXPECT_EQ(Run({"analyse", "a.dat", "--apercu"}).status, 2);
}

} // namespace
} // namespace outils::test
