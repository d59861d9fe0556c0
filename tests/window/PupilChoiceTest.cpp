// "Qui es-tu ?": when the class's names are offered at the start, the dialog itself (typing,
// arrows, Return, playing without a name, the zoom), and a series played in the window by a
// pupil who took their name, recorded under it in the score file and both journals.
#include "WindowFixture.h"

#include "DesktopServices.h"
#include "ExerciseJournal.h"
#include "PupilChoiceDialog.h"
#include "ScoreFile.h"
#include "SeriesJournal.h"
#include "Windows1252Text.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <ostream>

namespace {

// The answer as a pupil may type it: a point for the decimal comma.
QString Typed(QString answer) {
    // The answer is taken by value because QString::replace changes the string in place.
    return answer.replace(QLatin1Char(','), QLatin1Char('.'));
}

// One start of the program: what is on disk and on the command line, what the pupil would pick,
// and what must follow. The rows that expect no offer still fill chosen with "lmoreau", so names
// offered by mistake would show up as the wrong pupil as well as in the count of offers.
struct OfferCase {
    const char *name;
    QStringList parameters;
    std::string settings;              // selmanto.ini; none when empty
    bool withPupils;                   // the data folder holds the class
    // nullopt stands for playing without a name, which must leave both the id and the label empty.
    std::optional<std::string> chosen; // what the pupil takes when the names are offered
    bool offered;                      // whether the names were offered
    std::string pupilId;               // the pupil who plays
    QString label;                     // the identification label
    friend void PrintTo(const OfferCase &row, std::ostream *os) { *os << row.name; }
};

// In "PupilParameterOffersNothing" the parameter and the choice name different pupils, so the test
// can tell which of them took effect.
const OfferCase kOfferCases[] = {
    {"NoParameterOffersTheClass", {}, "", true, "lmoreau", true, "lmoreau", "Léa Moreau"},
    {"ProblemFileParameterOffersTheClass",
     {"exocalc.dat"},
     "",
     true,
     "pbon",
     true,
     "pbon",
     "Paul Bon"},
    {"PlayWithoutName", {}, "", true, std::nullopt, true, "", ""},
    {"PupilParameterOffersNothing", {"pbon"}, "", true, "lmoreau", false, "pbon", "Paul Bon"},
    {"TurnedOffInTheSettings", {}, "[ZOLTE]\nChoixEleve=0\n", true, "lmoreau", false, "", ""},
    {"EmptyClassOffersNothing", {}, "", false, "lmoreau", false, "", ""},
};

class PupilOfferTest : public WindowTest, public testing::WithParamInterface<OfferCase> {};

TEST_P(PupilOfferTest, ChoiceIdentifiesThePupilAsAParameterWould) {
    const OfferCase &row = GetParam();
    if (!row.settings.empty()) {
        WriteSettings(row.settings);
    }
    if (row.withPupils) {
        // Written with pbon first, while the ids below are expected with lmoreau first: the order
        // offered must not depend on the order of writing.
        WritePupil("prog", "pbon", "Paul", "Bon");
        WritePupil("prog", "lmoreau",
                   "L\xE9"
                   "a",
                   "Moreau");
        // A damaged file is not offered.
        WriteFile(QStringLiteral("prog/cut.sco"), PupilHeaderBytes("Coupé", "", "").substr(0, 20));
    }
    // Has to be set before Start, because the names are offered while the window starts.
    services_.chosenPupil = row.chosen;
    MainWindow &form = Start(row.parameters);
    // Asserted rather than expected, since the block below reads element 0. It also catches names
    // offered twice.
    ASSERT_EQ(services_.offeredPupils.size(), row.offered ? 1u : 0u);
    if (row.offered) {
        std::vector<std::string> ids;
        for (const zolte::ClassPupil &pupil : services_.offeredPupils[0]) {
            ids.push_back(pupil.id);
        }
        // The exact list also proves that the damaged file "cut" was left out.
        EXPECT_EQ(ids, (std::vector<std::string>{"lmoreau", "pbon"}));
    }
    EXPECT_EQ(form.Series().PupilId(), row.pupilId);
    EXPECT_EQ(PupilLabel(form)->text(), row.label);
    EXPECT_TRUE(form.Series().HasExerciseSet());
}

INSTANTIATE_TEST_SUITE_P(Starts, PupilOfferTest, testing::ValuesIn(kOfferCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// The class of the dialog tests, in the order offered.
const std::vector<zolte::ClassPupil> kClass = {
    {"adupont", "Adam Dupont"},
    {"emartin", "\xC9lodie Martin"},
    {"emma", "Emma Petit"},
    {"lmoreau", "L\xE9"
                "a Moreau"},
};

// The dialog's controls are looked up by the strings "names", "filter" and "withoutNameButton",
// which have to stay the same in the dialog and here.
QListWidget *Names(const QWidget &dialog) {
    return FindControl<QListWidget>(dialog, "names");
}
QLineEdit *Filter(const QWidget &dialog) {
    return FindControl<QLineEdit>(dialog, "filter");
}

QStringList ShownNames(const QWidget &dialog) {
    QStringList shown;
    const QListWidget *names = Names(dialog);
    // The filter hides rows and leaves them in the list, so count() alone would include names that
    // the pupil no longer sees.
    for (int row = 0; row < names->count(); ++row) {
        if (!names->item(row)->isHidden()) {
            shown << names->item(row)->text();
        }
    }
    return shown;
}

// What the pupil types into the dialog and presses, and what follows.
struct DialogCase {
    const char *name;
    QString typed;
    // Must hold at least one key, because the test reads keys.back(). The keys go to the typing
    // box, so the dialog itself has to make arrows and Return act on the list.
    std::vector<Qt::Key> keys; // after the typing, into the typing box
    QStringList shown;
    bool accepted;
    std::string chosenId;
    friend void PrintTo(const DialogCase &row, std::ostream *os) { *os << row.name; }
};

// In "ArrowsMoveAmongTheNamesShown", "e" leaves Élodie, Emma and Léa, with the first one current.
// Down goes to Emma, Down to Léa, Up back to Emma, and Return takes "emma". Léa Moreau is among
// them although neither of her names begins with "e", so a match may lie inside a name. In
// "ArrowsStopAtTheEnds" a single name is left, and no arrow may wrap round or land on a hidden
// row.
const DialogCase kDialogCases[] = {
    {"ReturnTakesTheFirstName",
     "",
     {Qt::Key_Return},
     {"Adam Dupont", "Élodie Martin", "Emma Petit", "Léa Moreau"},
     true,
     "adupont"},
    {"TypedWithoutAccentFindsTheAccentedName",
     "elo",
     {Qt::Key_Return},
     {"Élodie Martin"},
     true,
     "emartin"},
    {"CapitalsAndSurname", "MOR", {Qt::Key_Return}, {"Léa Moreau"}, true, "lmoreau"},
    {"ArrowsMoveAmongTheNamesShown",
     "e",
     {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return},
     {"Élodie Martin", "Emma Petit", "Léa Moreau"},
     true,
     "emma"},
    {"ArrowsStopAtTheEnds",
     "em",
     {Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return},
     {"Emma Petit"},
     true,
     "emma"},
    {"NoNameFoundTakesNothing", "zorro", {Qt::Key_Return}, {}, false, ""},
    {"EscapePlaysWithoutName", "lea", {Qt::Key_Escape}, {"Léa Moreau"}, false, ""},
};

class PupilChoiceDialogTest : public testing::TestWithParam<DialogCase> {};

TEST_P(PupilChoiceDialogTest, TypingArrowsAndReturnChoose) {
    const DialogCase &row = GetParam();
    PupilChoiceDialog dialog(kClass, 100);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // QTest sends keys straight to the widget it is given, whatever has the focus. Only this check
    // shows that a pupil can type at once without clicking first.
    EXPECT_EQ(QApplication::focusWidget(), Filter(dialog));
    QTest::keyClicks(Filter(dialog), row.typed);
    // Read before the keys are sent, so it shows the effect of the typing alone.
    EXPECT_EQ(ShownNames(dialog), row.shown);
    for (const Qt::Key key : row.keys) {
        QTest::keyClick(Filter(dialog), key);
    }
    // A dialog still open has the result Rejected too, as that is the starting value. This line
    // therefore cannot tell a refused Return from a closed dialog; the next one does.
    EXPECT_EQ(dialog.result() == QDialog::Accepted, row.accepted);
    // Still open only when nothing was taken and the last key was not Escape: "zorro" with Return
    // leaves the dialog up, "lea" with Escape closes it.
    EXPECT_EQ(dialog.isVisible(), !row.accepted && row.keys.back() != Qt::Key_Escape);
    EXPECT_EQ(dialog.ChosenId(), row.chosenId);
}

INSTANTIATE_TEST_SUITE_P(Keys, PupilChoiceDialogTest, testing::ValuesIn(kDialogCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(PupilChoiceDialog, PlayWithoutNameButtonTakesNoName) {
    PupilChoiceDialog dialog(kClass, 100);
    dialog.show();
    // The typing leaves one name, the one that Return would take, and the button must still choose
    // nobody.
    QTest::keyClicks(Filter(dialog), QStringLiteral("lea"));
    FindControl<QPushButton>(dialog, "withoutNameButton")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Proves that the button closed the dialog, which the result alone does not, since Rejected is
    // also its starting value.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.ChosenId().empty());
}

TEST(PupilChoiceDialog, DoubleClickTakesThatName) {
    PupilChoiceDialog dialog(kClass, 100);
    dialog.show();
    // The list must be laid out before the place of an item can be asked for.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QListWidget *names = Names(dialog);
    // Row 2 is Emma Petit, not the first name, so a double click that merely took the current row
    // would fail. The rectangle is in the coordinates of the viewport, which is why the clicks go
    // there and not to the list.
    const QRect place = names->visualItemRect(names->item(2));
    // A double click, as the system sends it: a click, then the second press.
    QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(names->viewport(), Qt::LeftButton, {}, place.center());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ChosenId(), "emma");
}

// The names follow the zoom of the window that asks.
TEST(PupilChoiceDialog, NamesGrowWithTheZoom) {
    // Neither dialog is shown: fonts and sizes must be right once the constructor has run.
    const PupilChoiceDialog plain(kClass, 100);
    const PupilChoiceDialog zoomed(kClass, 200);
    const int plainHeight = Names(plain)->font().pixelSize();
    // pixelSize() is -1 for a font sized in points, so this also requires a size set in pixels.
    EXPECT_GE(plainHeight, 20);
    EXPECT_EQ(Names(zoomed)->font().pixelSize(), 2 * plainHeight);
    EXPECT_EQ(Filter(zoomed)->font().pixelSize(), 2 * Filter(plain)->font().pixelSize());
    EXPECT_GT(zoomed.size().width(), plain.size().width());
}

// Recorded boxes, but the real "Qui es-tu ?" dialog, driven by the keyboard once it is up.
class ClassroomServices : public RecordingServices {
  public:
    // Only this call goes to the real services; the rest keeps the behaviour of RecordingServices,
    // whose recorded errors the test reads at its end.
    std::optional<std::string> ChoosePupil(QWidget *parent,
                                           const std::vector<zolte::ClassPupil> &pupils) override {
        return desktop_.ChoosePupil(parent, pupils);
    }

  private:
    DesktopServices desktop_{QString()};
};

// The first lines of the sheet, as it shows them.
QStringList SheetLines(const CalculationSheet &sheet) {
    QStringList lines;
    for (QTextBlock block = sheet.document()->begin(); block.isValid(); block = block.next()) {
        // Empty blocks are skipped, so a fresh line with nothing typed on it does not count as a
        // calculation.
        if (!block.text().isEmpty()) {
            lines << block.text();
        }
    }
    return lines;
}

TEST_F(WindowTest, PupilWhoTookTheirNameIsRecordedWithAnswersAndCalculations) {
    WritePupil("prog", "pbon", "Paul", "Bon");
    WritePupil("prog", "lmoreau",
               "L\xE9"
               "a",
               "Moreau");
    ClassroomServices services;
    // Queued before Start, because Start does not return while the modal dialog waits for an
    // answer. The timer fires in the dialog's own event loop and answers it. An ASSERT inside the
    // lambda leaves only the lambda.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<PupilChoiceDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTest::keyClicks(Filter(*dialog), QStringLiteral("lea"));
        QTest::keyClick(Filter(*dialog), Qt::Key_Return);
    });
    MainWindow &form = Start({}, &services);
    form.show();
    ASSERT_EQ(form.Series().PupilId(), "lmoreau");
    EXPECT_EQ(PupilLabel(form)->text(), QStringLiteral("Léa Moreau"));

    const zolte::Series &series = form.Series();
    // The order of play may differ from the order in the file. The index of the exercise played
    // first is kept to find its source in kThreeExercises once the series is over.
    const int firstExercise = series.PlayOrder()[0].ExerciseIndex;
    Sheet(form)->setFocus();
    QTest::keyClicks(Sheet(form), QStringLiteral("84/7="));
    QTest::keyClick(Sheet(form), Qt::Key_Return);
    // Copied before any answer is given, to be compared later with the calculation recorded in the
    // journal.
    const QStringList computed = SheetLines(*Sheet(form));
    ASSERT_EQ(computed.size(), 1);
    // Any of the three exercises may come first, so 13 must not be the right answer to one of
    // them. This wrong answer and the three right ones make four answers for three exercises,
    // after which the window closes.
    Answer(QStringLiteral("13"));
    // ExpectedAnswer() is called again for each answer because the exercise on show changes after
    // a right one.
    Answer(Typed(ExpectedAnswer()));
    Answer(Typed(ExpectedAnswer()));
    Answer(Typed(ExpectedAnswer()));
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(services.errors.isEmpty()) << services.errors.join('\n').toStdString();

    zolte::ScoreRecord record{"exocalc.", zolte::RunningProgramName(), 0, 0};
    zolte::ScoreFiles scoreFiles(SystemPath("prog/"), zolte::RunningProgramName());
    ASSERT_TRUE(scoreFiles.ReadScoreRecord("lmoreau", record).ok);
    EXPECT_EQ(record.runCount, 1);
    // The score for this series with its single wrong answer. The series journal read below must
    // hold the same figure.
    EXPECT_EQ(record.bestScore, 95);
    zolte::JournalContents journal;
    ASSERT_TRUE(zolte::ReadJournal(SystemPath("prog/"), "lmoreau", journal));
    ASSERT_EQ(journal.entries.size(), 1u);
    EXPECT_EQ(journal.entries[0].score, 95);
    // The classmate who was not chosen must get no journal.
    EXPECT_FALSE(QFileInfo::exists(Path("prog/pbon.jnl")));

    std::vector<zolte::ExerciseEntry> exercises;
    zolte::JournalScan scan;
    ASSERT_TRUE(zolte::ScanExerciseJournal(
        SystemPath("prog/"), "lmoreau",
        [&](zolte::ExerciseEntry &&entry) { exercises.push_back(std::move(entry)); }, scan));
    // Four answers but three entries: a wrong answer is kept in the entry of its exercise and does
    // not make one of its own.
    ASSERT_EQ(exercises.size(), 3u);
    const zolte::ExerciseEntry &first = exercises[0];
    const TestExercise &played = kThreeExercises[static_cast<size_t>(firstExercise)];
    // Numbers in the journal count from 1, the index from 0.
    EXPECT_EQ(first.number, firstExercise + 1);
    EXPECT_EQ(first.theme, played.theme);
    EXPECT_EQ(first.statement, std::vector<std::string>{played.statement});
    EXPECT_EQ(first.expectedAnswer, played.answer);
    EXPECT_EQ(first.wrongAnswers, std::vector<std::string>{"13"});
    EXPECT_EQ(first.outcome, zolte::ExerciseOutcome::AfterWrongAnswers);
    EXPECT_EQ(first.calculations, std::vector<std::string>{computed[0].toStdString()});
    // rfind with position 0 matches only at the very start. It ties the recorded line to what was
    // typed, where the comparison above only ties it to what the sheet showed.
    EXPECT_EQ(first.calculations[0].rfind("84/7=", 0), 0u);
    // A calculation belongs to the exercise during which it was made, so the later entries must
    // have none.
    for (size_t i = 1; i < exercises.size(); ++i) {
        EXPECT_EQ(exercises[i].outcome, zolte::ExerciseOutcome::FirstTry);
        EXPECT_TRUE(exercises[i].calculations.empty());
    }
}

} // namespace

namespace {

// An exercise that draws its numbers: the journal of exercises holds them as the pupil saw them,
// never the file's braces.
TEST_F(WindowTest, DrawnNumbersAreRecordedAsShown) {
    // The statement shows the product and the number of friends, and the answer is the other
    // factor. With n = 4 and q = 7 the pupil reads "Il partage 28 images entre 4 amis." and must
    // answer 7.
    WriteFile(QStringLiteral("work/tirage.dat"), "#Partages\n"
                                                 ";= n = 3 + ENT(HASARD(6))\n"
                                                 ";= q = 4 + ENT(HASARD(9))\n"
                                                 "{q}\n"
                                                 "Il partage {n*q} images entre {n} amis.\n");
    WritePupil("prog", "lmoreau",
               "L\xE9"
               "a",
               "Moreau");
    MainWindow &form = Start({Path("work/tirage.dat"), "lmoreau"});
    form.show();
    // Read before answering, since the right answer to the only exercise ends the series and
    // closes the window.
    const QString shown = StatementView(form)->toPlainText().trimmed();
    // The answer drawn for the exercise on show, not the file's "{q}".
    const QString expected = FromWindows1252(form.Series().ExerciseOnShow().expectedAnswer);
    // Without these two checks the comparisons at the end would also pass if the window and the
    // journal both held the braces.
    ASSERT_FALSE(expected.contains(QLatin1Char('{'))) << expected.toStdString();
    ASSERT_FALSE(shown.contains(QLatin1Char('{'))) << shown.toStdString();
    // Wrong whatever is drawn, because q is 4 plus the drawn part.
    Answer(QStringLiteral("0"));
    Answer(expected);
    EXPECT_FALSE(form.isVisible());
    std::vector<zolte::ExerciseEntry> exercises;
    zolte::JournalScan scan;
    ASSERT_TRUE(zolte::ScanExerciseJournal(
        SystemPath("prog/"), "lmoreau",
        [&](zolte::ExerciseEntry &&entry) { exercises.push_back(std::move(entry)); }, scan));
    ASSERT_EQ(exercises.size(), 1u);
    EXPECT_EQ(exercises[0].statement, std::vector<std::string>{shown.toStdString()});
    EXPECT_EQ(exercises[0].expectedAnswer, expected.toStdString());
    EXPECT_EQ(exercises[0].wrongAnswers, std::vector<std::string>{"0"});
}

} // namespace
