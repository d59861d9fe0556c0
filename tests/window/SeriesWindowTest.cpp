// Whole series played through the window's own handlers, loads of other problem files, and the
// end of the series with its score record.
#include "WindowFixture.h"

#include "CalculationSheet.h"
#include "LocalTimeText.h"
#include "ScoreFile.h"
#include "SeriesJournal.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <ostream>

namespace {

// Builds the bytes that one run is expected to add to the pupil's file. The program name is asked
// of the running program, so the expectation follows whatever the test binary is called. Callers
// pass "exocalc.", the first eight characters of exocalc.dat, while the journal entry is expected
// to hold the whole name.
std::string RecordBytes(const std::string &exerciseFile, int16_t runCount, int16_t bestScore) {
    return zolte::test::AsString(
        zolte::test::Record(exerciseFile, zolte::RunningProgramName(), runCount, bestScore));
}

// The answer as a pupil may type it: a point for the decimal comma.
QString Typed(QString answer) {
    // The parameter is a copy, so the caller's string keeps its comma: 3,75 comes back as 3.75. A
    // test that compares a message with the expected answer needs the unchanged form.
    return answer.replace(QLatin1Char(','), QLatin1Char('.'));
}

// The literal is split after \xE9 because a hexadecimal escape swallows the hex digits that follow
// it, and the a of the name is one. The byte is the Latin-1 é. The whole-file comparisons below
// expect CM2 in the header although the calls of WritePupil do not pass it.
const std::string kLeaHeader = PupilHeaderBytes("L\xE9"
                                                "a",
                                                "Moreau", "CM2");

// Three exercises are worth 33 points apiece, 100 / 3 rounded down, and a wrong answer costs 4.
// The 999 leaves the first exercise at 29, so the series ends with 29 + 33 + 33 = 95.
TEST_F(WindowTest, WholeSeriesRecordsScore) {
    WritePupil("prog", "lmoreau",
               "L\xE9"
               "a",
               "Moreau");
    MainWindow &form = Start({"lmoreau"});
    // Without this the check at the end that the window is hidden would hold even if the series
    // had not closed it.
    form.show();

    Answer(QStringLiteral("999"));
    // The wrong answer left the same exercise on show, so this is still the answer to the first
    // one. ExpectedAnswer() is called anew before each answer because a right answer moves the
    // window on.
    Answer(Typed(ExpectedAnswer()));
    Answer(Typed(ExpectedAnswer()));
    // The cleared box, the focus and the position are checked before the last answer, since that
    // one ends the series and closes the window.
    EXPECT_TRUE(AnswerEdit(form)->text().isEmpty());
    EXPECT_EQ(form.focusWidget(), Sheet(form));
    EXPECT_EQ(PositionLabel(form)->text(), QStringLiteral("Enoncé : 3 sur 3"));
    Answer(Typed(ExpectedAnswer()));

    // The whole list is compared, so a box too many, a missing one or a changed order fails as
    // well as a wrong text.
    EXPECT_EQ(services_.informations,
              (QStringList{QStringLiteral("Ce n'est pas la réponse attendue !"),
                           QStringLiteral("Bonne réponse."), QStringLiteral("Bonne réponse."),
                           QStringLiteral("Bonne réponse."),
                           QStringLiteral("Exercice réussi.\nTu marques 95 points.")}));
    EXPECT_EQ(services_.beeps, 1);
    EXPECT_EQ(ScoreGauge(form)->value(), 95);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.Series().HasExerciseSet());
    EXPECT_TRUE(services_.errors.isEmpty());
    EXPECT_EQ(ReadFile("prog/lmoreau.sco"), kLeaHeader + RecordBytes("exocalc.", 1, 95));

    zolte::JournalContents journal;
    ASSERT_TRUE(zolte::ReadJournal(SystemPath("prog/"), "lmoreau", journal));
    EXPECT_EQ(journal.damagedLines, 0u);
    // An ASSERT, because the next line indexes the list and must not run on an empty one.
    ASSERT_EQ(journal.entries.size(), 1u);
    const zolte::JournalEntry &entry = journal.entries[0];
    EXPECT_TRUE(zolte::IsLocalTimeText(entry.dateTime)) << entry.dateTime;
    EXPECT_EQ(entry.problemFile, "exocalc.dat");
    EXPECT_EQ(entry.program, zolte::RunningProgramName());
    EXPECT_EQ(entry.score, 95);
    EXPECT_EQ(entry.exercises, 3);
    // The exercise that was solved after 999 counts under afterWrongAnswers and not under
    // firstTry, so the three counters add up to the exercises: 2 + 1 + 0 = 3.
    EXPECT_EQ(entry.firstTry, 2);
    EXPECT_EQ(entry.afterWrongAnswers, 1);
    EXPECT_EQ(entry.revealed, 0);
    EXPECT_LT(entry.durationSeconds, 60);
}

TEST_F(WindowTest, RevealedAnswerComesBack) {
    // With two exercises, one is worth 100 / 2 = 50 points, which sets the number of wrong answers
    // needed below.
    WriteProblemFile("work/exocalc.dat", {kThreeExercises[0], kThreeExercises[1]});
    MainWindow &form = Start();
    const int16_t first = form.Series().CurrentPos();
    // Kept before the wrong answers, because the reveal moves the window to the other exercise and
    // ExpectedAnswer() would then follow it.
    const QString expected = ExpectedAnswer();
    // Twelve wrong answers leave 50 - 12 * 4 = 2 points; the thirteenth costs more than what is
    // left, and the answer is revealed.
    for (int wrong = 0; wrong < 13; ++wrong) {
        Answer(QStringLiteral("999"));
    }
    EXPECT_EQ(services_.informations.last(), QStringLiteral("Faux. La réponse est ") + expected);
    EXPECT_NE(form.Series().CurrentPos(), first);
    // Of two exercises the other one is on show, so one step forward leads back to the revealed
    // exercise. It is still to be solved, and its points are back at 50.
    NextButton(form)->click();
    EXPECT_EQ(form.Series().CurrentPos(), first);
    EXPECT_EQ(form.Series().Points(), 50);
}

TEST_F(WindowTest, QuitMidSeriesRecordsScoreOnce) {
    WritePupil("prog", "lmoreau",
               "L\xE9"
               "a",
               "Moreau");
    MainWindow &form = Start({"lmoreau"});
    Answer(Typed(ExpectedAnswer()));
    QuitButton(form)->click();
    // The button has already ended the series. Closing again must neither show a second score box
    // nor add a second record, which the two exact comparisons below would reveal.
    form.close();

    EXPECT_EQ(services_.informations,
              (QStringList{QStringLiteral("Bonne réponse."),
                           QStringLiteral("Tu ne marques que 33 points.")}));
    EXPECT_EQ(ReadFile("prog/lmoreau.sco"), kLeaHeader + RecordBytes("exocalc.", 1, 33));
}

TEST_F(WindowTest, JournalErrorIsReportedAndScoreFileStillWritten) {
    WritePupil("prog", "lmoreau",
               "L\xE9"
               "a",
               "Moreau");
    // A folder that bears the journal's name cannot be opened as a file, so writing the entry
    // fails while the score file beside it stays writable.
    ASSERT_TRUE(QDir(Path("prog")).mkdir(QStringLiteral("lmoreau.jnl")));
    MainWindow &form = Start({"lmoreau"});
    Answer(Typed(ExpectedAnswer()));
    QuitButton(form)->click();

    EXPECT_EQ(services_.errors,
              QStringList{QStringLiteral("Erreur d'entrée-sortie sur le fichier lmoreau.jnl")});
    EXPECT_FALSE(form.Series().HasExerciseSet());
    EXPECT_EQ(ReadFile("prog/lmoreau.sco"), kLeaHeader + RecordBytes("exocalc.", 1, 33));
}

// With no pupil there is nobody to record a score for, so the box for the right answer stays the
// last one, yet the series is still ended.
TEST_F(WindowTest, QuitWithoutPupilShowsNothing) {
    MainWindow &form = Start();
    Answer(Typed(ExpectedAnswer()));
    QuitButton(form)->click();
    EXPECT_EQ(services_.informations, QStringList{QStringLiteral("Bonne réponse.")});
    EXPECT_FALSE(form.Series().HasExerciseSet());
}

TEST_F(WindowTest, RecordErrorIsReportedAndWindowCloses) {
    WritePupil("prog", "lmoreau",
               "L\xE9"
               "a",
               "Moreau");
    MainWindow &form = Start({"lmoreau"});
    form.show();
    // The file goes bad while the series runs.
    const std::string damaged = kLeaHeader.substr(0, 30);
    // Written after Start(), which has read the pupil from a good file. Only the recording at the
    // end meets the 30 bytes, too few for the header.
    WriteFile("prog/lmoreau.sco", damaged);
    Answer(Typed(ExpectedAnswer()));
    QuitButton(form)->click();

    // The score is announced even though recording it fails. The failure adds one error box, does
    // not keep the window open and leaves the damaged bytes as they were.
    EXPECT_EQ(services_.informations.last(), QStringLiteral("Tu ne marques que 33 points."));
    ASSERT_EQ(services_.errors.size(), 1);
    EXPECT_TRUE(services_.errors[0].startsWith(QStringLiteral("Erreur d'entrée-sortie")));
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(ReadFile("prog/lmoreau.sco"), damaged);
}

struct LoadCase {
    // Also becomes the suffix of the test's name, where GoogleTest accepts only ASCII letters,
    // digits and underscores, and wants no duplicates within a suite.
    const char *name;
    // Loads work/autre.dat as the pupil would.
    std::function<void(WindowTest &, MainWindow &, RecordingServices &)> load;
};

// GoogleTest finds this overload through the namespace of the row's type and prints the name in
// place of a dump of the object's bytes.
void PrintTo(const LoadCase &row, std::ostream *out) {
    *out << row.name;
}

class OtherFileTest : public WindowTest, public testing::WithParamInterface<LoadCase> {
  protected:
    // Hands the fixture's services to the row, whose lambda is not a member and gets what it needs
    // through its parameters.
    void LoadOther(MainWindow &form) { GetParam().load(*this, form, services_); }

  public:
    // Public because the lambdas of the table call it from outside the class, after a cast from
    // WindowTest. That cast holds as long as the rows are run by this fixture alone.
    QString OtherFile() const { return Path("work/autre.dat"); }
};

TEST_P(OtherFileTest, ResetsGaugeAndSheetKeepsAnswer) {
    // A single exercise, so that the position can only read 1 sur 1 and its theme is known without
    // looking at the play order.
    WriteProblemFile("work/autre.dat", {{"Durées", "85", "Un train part à 8 h 47."}});
    MainWindow &form = Start();
    Answer(Typed(ExpectedAnswer()));
    ASSERT_EQ(ScoreGauge(form)->value(), 33);
    // The sheet and the answer box are both filled to show the difference: the load empties the
    // sheet but leaves abc in the answer box.
    QTest::keyClicks(Sheet(form), QStringLiteral("84 / 7"));
    AnswerEdit(form)->setText(QStringLiteral("abc"));

    LoadOther(form);

    EXPECT_EQ(form.Series().ProblemFileName(), QFile::encodeName(OtherFile()).toStdString());
    EXPECT_EQ(ScoreGauge(form)->value(), 0);
    EXPECT_EQ(ScoreGauge(form)->text(), QStringLiteral("0%"));
    EXPECT_TRUE(Sheet(form)->toPlainText().isEmpty());
    EXPECT_EQ(AnswerEdit(form)->text(), QStringLiteral("abc"));
    EXPECT_EQ(ThemeLabel(form)->text(), QStringLiteral("Thème : Durées"));
    EXPECT_EQ(PositionLabel(form)->text(), QStringLiteral("Enoncé : 1 sur 1"));
    EXPECT_EQ(services_.programEnds, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, OtherFileTest,
    testing::Values(LoadCase{"LoadProblemFile",
                             [](WindowTest &test, MainWindow &form, RecordingServices &) {
                                 form.LoadProblemFile(
                                     QFile::encodeName(
                                         static_cast<OtherFileTest &>(test).OtherFile())
                                         .toStdString());
                             }},
                    LoadCase{"OpenButton",
                             [](WindowTest &test, MainWindow &form, RecordingServices &services) {
                                 // The choice is set before the click, because the recording
                                 // services give it as the dialog's result while the click is
                                 // being handled.
                                 services.chosenFile =
                                     static_cast<OtherFileTest &>(test).OtherFile();
                                 OpenButton(form)->click();
                                 EXPECT_EQ(services.dialogs, 1);
                             }}),
    [](const testing::TestParamInfo<LoadCase> &paramInfo) { return paramInfo.param.name; });

// chosenFile is left unset here, which stands for a dialog closed without a choice. The dialog
// count shows that it was opened all the same.
TEST_F(WindowTest, CancelledOpenDialogChangesNothing) {
    MainWindow &form = Start();
    Answer(Typed(ExpectedAnswer()));
    QTest::keyClicks(Sheet(form), QStringLiteral("84 / 7"));
    const int16_t position = form.Series().CurrentPos();

    OpenButton(form)->click();

    EXPECT_EQ(services_.dialogs, 1);
    EXPECT_EQ(form.Series().ProblemFileName(), "exocalc.dat");
    EXPECT_EQ(form.Series().CurrentPos(), position);
    EXPECT_EQ(ScoreGauge(form)->value(), 33);
    EXPECT_EQ(Sheet(form)->toPlainText(), QStringLiteral("84 / 7"));
}

struct BadFileCase {
    const char *name;
    const char *file;     // under the temporary installation
    const char *contents; // nullptr: the file does not exist
};

void PrintTo(const BadFileCase &row, std::ostream *out) {
    *out << row.name;
}

class BadOtherFileTest : public WindowTest, public testing::WithParamInterface<BadFileCase> {};

// Everything that the pupil sees and that the series counts.
struct SeriesState {
    int16_t position, points, gauge;
    std::string problemFile;
    QString theme, positionText, statement, answer, sheet;
    // The defaulted comparison goes through the members in turn, so a field added to the struct is
    // compared without further work here.
    bool operator==(const SeriesState &) const = default;
};

SeriesState StateOf(const MainWindow &form) {
    const zolte::Series &series = form.Series();
    // The values are matched to the fields by their order in SeriesState. Two swapped texts of the
    // same type would still compile.
    return {series.CurrentPos(),
            series.Points(),
            series.GaugeValue(),
            series.ProblemFileName(),
            ThemeLabel(form)->text(),
            PositionLabel(form)->text(),
            StatementView(form)->toPlainText(),
            AnswerEdit(form)->text(),
            Sheet(form)->toPlainText()};
}

TEST_P(BadOtherFileTest, IsRefusedAndTheSeriesGoesOn) {
    const BadFileCase &row = GetParam();
    WritePupil("prog", "lmoreau",
               "L\xE9"
               "a",
               "Moreau");
    if (row.contents != nullptr) {
        WriteFile(QString::fromLatin1(row.file), row.contents);
    }
    MainWindow &form = Start({"lmoreau"});
    form.show();
    Answer(Typed(ExpectedAnswer()));
    Answer(QStringLiteral("999"));
    QTest::keyClicks(Sheet(form), QStringLiteral("2+3"));
    const SeriesState before = StateOf(form);
    ASSERT_EQ(before.gauge, 33);
    // The gauge holds the 33 points won, while points is what the second exercise is still worth
    // after the wrong 999: 33 - 4 = 29.
    ASSERT_EQ(before.points, 33 - 4);
    services_.chosenFile = Path(QString::fromLatin1(row.file));

    OpenButton(form)->click();

    EXPECT_EQ(services_.informations.last(),
              QStringLiteral("Fichier de données absent ou non valide.\n") + *services_.chosenFile);
    EXPECT_EQ(services_.programEnds, 0);
    EXPECT_TRUE(form.isVisible());
    // The refusal must leave the lost 4 points, the position and the half-filled sheet alone, and
    // not just the name of the file.
    EXPECT_TRUE(StateOf(form) == before);
    EXPECT_EQ(ScoreGauge(form)->value(), 33);

    // The series ends as it would have: its score is recorded against its own file.
    Answer(Typed(ExpectedAnswer()));
    Answer(Typed(ExpectedAnswer()));
    EXPECT_FALSE(form.isVisible());
    // 33, then the 29 points left after the wrong answer, then 33.
    EXPECT_EQ(services_.informations.last(),
              QStringLiteral("Exercice réussi.\nTu marques 95 points."));
    EXPECT_EQ(ReadFile("prog/lmoreau.sco"), kLeaHeader + RecordBytes("exocalc.", 1, 95));
}

// No file at all, a file whose lone line starts with a semicolon and so holds no exercise, and one
// with text before its first # line are refused with the same message.
INSTANTIATE_TEST_SUITE_P(
    Files, BadOtherFileTest,
    testing::Values(BadFileCase{"Missing", "work/absent.dat", nullptr},
                    BadFileCase{"NoExercise", "work/vide.dat", "; rien\n"},
                    BadFileCase{"TextBeforeFirstExercise", "work/texte.dat", "Bonjour\n#A\n1\n"},
                    BadFileCase{"AccentedName", "work/problèmes.dat", "Bonjour\n"}),
    [](const testing::TestParamInfo<BadFileCase> &paramInfo) { return paramInfo.param.name; });

} // namespace
