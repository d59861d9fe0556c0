// Reading the statement aloud from the main window, through a recording voice: what is said,
// the button and its key, what stops the reading, the automatic reading, the window without a
// voice, and the settings dialog reached from the About box.
#include "WindowFixture.h"

#include "AboutBox.h"
#include "DesktopVoice.h"
#include "SpeakingRate.h"
#include "VoiceSettings.h"
#include "VoiceSettingsDialog.h"
#include "WindowZoom.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMap>
#include <QSemaphore>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The three hints mirror the states of the button: no voice, voice still being looked for, ready.
// They are compared with the tool tip in full, so a changed wording has to be changed here too.
const QString kNoVoiceHint =
    QStringLiteral("Lecture à voix haute indisponible : aucune voix française n'est installée.");
const QString kSearchingHint = QStringLiteral("Lire l'énoncé : la voix se prépare...");
const QString kReadHint = QStringLiteral("Lire l'énoncé (Ctrl+L)");

// The user's settings file, as the fixture places it.
const QString kUserSettings = QStringLiteral("config/zolte/zolte.conf");

class VoiceWindowTest : public WindowTest {
  protected:
    // The window, shown and active, so that its keys reach it as the pupil's do.
    MainWindow &StartShown() {
        // Showing is not enough: Qt matches shortcuts and moves the focus only in the active
        // window, and activation comes later through the event loop. A test that sends keys
        // without this wait could fail at random.
        MainWindow &form = Start();
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        return form;
    }

    // The key goes to the control that has the focus, as a pupil's would, and not to the button,
    // so the window has to catch it on its way.
    static void PressReadKey(QWidget *focused) {
        QTest::keyClick(focused, Qt::Key_L, Qt::ControlModifier);
    }

    // Reads through form_, so Start() must have run and the window must still exist.
    QString StatementOnShow() const { return StatementView(*form_)->toPlainText(); }
};

struct SpokenCase {
    const char *name;
    // Line breaks and blanks are kept as written, since turning them into one sentence is part of
    // what is tested.
    std::string statement; // the lines of the problem file, UTF-8
    QString spoken;
};

void PrintTo(const SpokenCase &row, std::ostream *out) {
    *out << row.name;
}

class SpokenStatementWindowTest : public VoiceWindowTest,
                                  public testing::WithParamInterface<SpokenCase> {};

TEST_P(SpokenStatementWindowTest, ButtonReadsStatementAsHeard) {
    // The file holds this one exercise, so the statement on show is the row's whatever the play
    // order.
    WriteProblemFile("work/exocalc.dat", {{"Lecture", "1", GetParam().statement}});
    MainWindow &form = Start();
    ReadButton(form)->click();
    EXPECT_EQ(voice_.said, QStringList{GetParam().spoken});
    ASSERT_EQ(voice_.rates.size(), 1u);
    // The engine does not get the percentage itself but the rate derived from it; without a
    // settings file it is that of the default speed.
    EXPECT_DOUBLE_EQ(voice_.rates[0], zolte::EngineRate(zolte::kDefaultSpeedPercent));
}

// The unit follows its amount: 12,5 kg is heard in the plural, 0,5 kg in the singular. The decimal
// comma is spoken as virgule. In the last row the lines are trimmed, the empty one is dropped and
// the rest is joined by single blanks.
INSTANTIATE_TEST_SUITE_P(
    Statements, SpokenStatementWindowTest,
    testing::Values(
        SpokenCase{"DecimalCommaAndEuros", "Léa paie 3,75 € avec un billet de 5 €.",
                   QStringLiteral("Léa paie 3 virgule 75 euros avec un billet de 5 euros.")},
        SpokenCase{"UnitsAfterAmounts", "Un sac de 12,5 kg et 1 sac de 0,5 kg.",
                   QStringLiteral("Un sac de 12 virgule 5 kilogrammes et 1 sac de 0 virgule 5 "
                                  "kilogramme.")},
        SpokenCase{"SeveralLines", "Un train roule\n  pendant 2 h 30 min  \n\nsur 180 km.",
                   QStringLiteral("Un train roule pendant 2 heures 30 minutes sur 180 "
                                  "kilomètres.")}),
    [](const testing::TestParamInfo<SpokenCase> &paramInfo) { return paramInfo.param.name; });

TEST_F(VoiceWindowTest, ButtonTogglesReading) {
    MainWindow &form = Start();
    ReadButton(form)->click();
    EXPECT_TRUE(voice_.speaking);
    ReadButton(form)->click();
    EXPECT_FALSE(voice_.speaking);
    EXPECT_EQ(voice_.stops, 1);
    EXPECT_EQ(voice_.said.size(), 1);
    // Once stopped, or once the reading ended, the button reads the statement anew.
    ReadButton(form)->click();
    // Stands for a reading that came to its end by itself. The next click must therefore start a
    // reading and not count as a stop.
    voice_.speaking = false;
    ReadButton(form)->click();
    EXPECT_EQ(voice_.said.size(), 3);
    EXPECT_EQ(voice_.said[2], voice_.said[0]);
    // Of the four clicks only the second found the voice speaking, so there is one stop and three
    // readings.
    EXPECT_EQ(voice_.stops, 1);
}

struct ReadFocusCase {
    const char *name;
    // A function, because the window whose control it picks does not exist yet when the table is
    // built.
    std::function<QWidget *(const MainWindow &)> control;
};

void PrintTo(const ReadFocusCase &row, std::ostream *out) {
    *out << row.name;
}

class ReadFocusTest : public VoiceWindowTest, public testing::WithParamInterface<ReadFocusCase> {};

// The key starts the reading and the click on the button stops it; neither may take the focus from
// the box in which the pupil was typing.
TEST_P(ReadFocusTest, KeyAndButtonLeaveFocusWhereItWas) {
    MainWindow &form = StartShown();
    QWidget *control = GetParam().control(form);
    control->setFocus();
    QTest::keyClicks(control, QStringLiteral("12"));

    PressReadKey(control);
    ASSERT_EQ(voice_.said.size(), 1);
    EXPECT_TRUE(voice_.speaking);
    EXPECT_EQ(QApplication::focusWidget(), control);
    // A real mouse click and not click(), which would skip the step in which a button can take the
    // focus.
    QTest::mouseClick(ReadButton(form), Qt::LeftButton);
    EXPECT_FALSE(voice_.speaking);
    EXPECT_EQ(QApplication::focusWidget(), control);
    // The key typed nothing into either box.
    EXPECT_EQ(AnswerEdit(form)->text() + Sheet(form)->toPlainText(), QStringLiteral("12"));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ReadFocusTest,
    testing::Values(ReadFocusCase{"AnswerBox",
                                  [](const MainWindow &f) -> QWidget * { return AnswerEdit(f); }},
                    ReadFocusCase{"CalculationSheet",
                                  [](const MainWindow &f) -> QWidget * { return Sheet(f); }}),
    [](const testing::TestParamInfo<ReadFocusCase> &paramInfo) { return paramInfo.param.name; });

struct StopCase {
    const char *name;
    // What the pupil does while the statement is read.
    std::function<void(MainWindow &, RecordingServices &)> action;
    // True where the action leaves the statement on show. A wrong answer and a cancelled dialog
    // keep it, so the reading goes on.
    bool stops;
};

void PrintTo(const StopCase &row, std::ostream *out) {
    *out << row.name;
}

class ReadingStopTest : public VoiceWindowTest, public testing::WithParamInterface<StopCase> {};

TEST_P(ReadingStopTest, OnlyLeavingTheStatementStopsReading) {
    WriteProblemFile("work/other.dat", {{"Autre", "4", "Deux et deux."}});
    MainWindow &form = Start();
    ReadButton(form)->click();
    ASSERT_TRUE(voice_.speaking);

    // Set for all rows before the action; it matters to those that open the dialog, and the
    // cancelled one takes it away again.
    services_.chosenFile = Path("work/other.dat");
    GetParam().action(form, services_);
    EXPECT_EQ(voice_.speaking, !GetParam().stops);
    EXPECT_EQ(voice_.stops, GetParam().stops ? 1 : 0);
    // Without the automatic reading, nothing new is said.
    EXPECT_EQ(voice_.said.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ReadingStopTest,
    testing::Values(
        StopCase{"NextExercise", [](MainWindow &f, RecordingServices &) { NextButton(f)->click(); },
                 true},
        StopCase{"PreviousExercise",
                 [](MainWindow &f, RecordingServices &) { PreviousButton(f)->click(); }, true},
        StopCase{"RightAnswer",
                 [](MainWindow &f, RecordingServices &) {
                     // The lambda is outside the fixture and so finds the answer itself: position
                     // in the series, then index in the file, then the expected answer, which is
                     // stored in Latin-1.
                     const zolte::Series &series = f.Series();
                     const int16_t index = series.PlayOrder()[series.CurrentPos()].ExerciseIndex;
                     AnswerEdit(f)->setText(
                         QString::fromLatin1(series.ExerciseSet()[index].expectedAnswer));
                     QTest::keyClick(AnswerEdit(f), Qt::Key_Return);
                 },
                 true},
        StopCase{"OtherFile", [](MainWindow &f, RecordingServices &) { OpenButton(f)->click(); },
                 true},
        StopCase{"OpenDialogCancelled",
                 [](MainWindow &f, RecordingServices &s) {
                     // Empties the choice that the test made, so that the dialog ends as if
                     // cancelled.
                     s.chosenFile.reset();
                     OpenButton(f)->click();
                 },
                 false},
        StopCase{"WrongAnswer",
                 [](MainWindow &f, RecordingServices &) {
                     AnswerEdit(f)->setText(QStringLiteral("999"));
                     QTest::keyClick(AnswerEdit(f), Qt::Key_Return);
                 },
                 false},
        StopCase{"Close", [](MainWindow &f, RecordingServices &) { f.close(); }, true}),
    [](const testing::TestParamInfo<StopCase> &paramInfo) { return paramInfo.param.name; });

TEST_F(VoiceWindowTest, NoAutomaticReadingByDefault) {
    MainWindow &form = Start();
    NextButton(form)->click();
    EXPECT_TRUE(voice_.said.isEmpty());
    // Nothing of the voice is written for the user who never set it.
    EXPECT_EQ(ReadFile(kUserSettings).find("voix"), std::string::npos);
}

TEST_F(VoiceWindowTest, AutomaticReadingSpeaksEachNewStatement) {
    // The speed differs from the default, so that the check of the rates at the end proves it was
    // read from this file.
    WriteFile(kUserSettings, "[voix]\nlectureAutomatique=true\nvitesse=120\n");
    MainWindow &form = Start();
    // The three statements of the fixture's file, as they are heard.
    const QMap<QString, QString> heard = {
        {QStringLiteral("La maîtresse partage 84 images entre 7 élèves."),
         QStringLiteral("La maîtresse partage 84 images entre 7 élèves.")},
        {QStringLiteral("Léa paie 3,75 € avec un billet de 5 €."),
         QStringLiteral("Léa paie 3 virgule 75 euros avec un billet de 5 euros.")},
        {QStringLiteral("Quinze boîtes de 24 œufs."), QStringLiteral("Quinze boîtes de 24 œufs.")}};
    // The start alone has spoken the first statement; no button was pressed.
    ASSERT_EQ(voice_.said.size(), 1);
    const QString first = voice_.said[0];
    EXPECT_EQ(first, heard.value(StatementOnShow()));

    NextButton(form)->click();
    ASSERT_EQ(voice_.said.size(), 2);
    EXPECT_EQ(voice_.said[1], heard.value(StatementOnShow()));
    EXPECT_NE(voice_.said[1], first);
    // The reading of the first statement was stopped for the second.
    EXPECT_EQ(voice_.stops, 1);
    EXPECT_TRUE(voice_.speaking);
    // Both readings must use the speed from the settings, the one at the start as well as the one
    // after the button.
    for (const double rate : voice_.rates) {
        EXPECT_DOUBLE_EQ(rate, zolte::EngineRate(120));
    }
}

// A pupil who cannot read yet hears what each box says, then the next statement.
TEST_F(VoiceWindowTest, AutomaticReadingSpeaksTheMessages) {
    WriteFile(kUserSettings, "[voix]\nlectureAutomatique=true\n");
    // One exercise worth 100 points. The blank inside 1 500 separates thousands: it is dropped in
    // speech, and the pupil may leave it out, as well as the euro sign, when answering.
    WriteProblemFile("work/one.dat", {{"Monnaie", "1 500 \xE2\x82\xAC",
                                       "Un v\xC3\xA9lo co\xC3\xBBte 1 500 \xE2\x82\xAC."}});
    WritePupil("prog", "lmoreau",
               "L\xE9"
               "a",
               "Moreau");
    // Two parameters, the problem file first and then the pupil. A pupil is needed for the score
    // box to appear at the end.
    MainWindow &form = Start({Path("work/one.dat"), QStringLiteral("lmoreau")});
    ASSERT_EQ(voice_.said, QStringList{QStringLiteral("Un vélo coûte 1500 euros.")});

    Answer(QStringLiteral("150"));
    // The right answer after one wrong one gives 100 - 4 = 96 and ends the only exercise, so the
    // score box follows at once and the close below adds nothing.
    Answer(QStringLiteral("1500"));
    form.close();
    EXPECT_EQ(services_.informations,
              (QStringList{QStringLiteral("Ce n'est pas la réponse attendue !"),
                           QStringLiteral("Bonne réponse."),
                           QStringLiteral("Exercice réussi.\nTu marques 96 points.")}));
    // The same texts as in the boxes, in the same order after the statement; the line break in the
    // score box is spoken as a blank.
    EXPECT_EQ(voice_.said, (QStringList{QStringLiteral("Un vélo coûte 1500 euros."),
                                        QStringLiteral("Ce n'est pas la réponse attendue !"),
                                        QStringLiteral("Bonne réponse."),
                                        QStringLiteral("Exercice réussi. Tu marques 96 points.")}));
}

TEST_F(VoiceWindowTest, MessagesAreNotReadWithoutTheAutomaticReading) {
    MainWindow &form = Start();
    Answer(QStringLiteral("999"));
    // Read on request after the box was shown. The voice has said one thing, so the box itself
    // went unread.
    ReadButton(form)->click();
    ASSERT_EQ(services_.informations.size(), 1);
    EXPECT_EQ(voice_.said, QStringList{StatementOnShow()});
}

TEST_F(VoiceWindowTest, WithoutVoiceButtonIsDisabledAndSaysWhy) {
    // The automatic reading is switched on to show that without a voice it stays silent too, and
    // raises no error box.
    WriteFile(kUserSettings, "[voix]\nlectureAutomatique=true\n");
    voice_.available = false;
    MainWindow &form = StartShown();
    EXPECT_FALSE(ReadButton(form)->isEnabled());
    EXPECT_TRUE(ReadButton(form)->isVisible());
    EXPECT_EQ(ReadButton(form)->toolTip(), kNoVoiceHint);
    // The picture for the disabled state must exist, or the button would be there but show
    // nothing.
    EXPECT_FALSE(ReadButton(form)->icon().pixmap(19, 19, QIcon::Disabled).isNull());

    // Three ways to ask for a reading in turn: the key, the mouse and, with the automatic reading
    // on, a new statement. All of them must end in silence, without a box and without moving the
    // focus.
    PressReadKey(Sheet(form));
    QTest::mouseClick(ReadButton(form), Qt::LeftButton);
    NextButton(form)->click();
    EXPECT_TRUE(voice_.said.isEmpty());
    EXPECT_TRUE(services_.informations.isEmpty());
    EXPECT_TRUE(services_.errors.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), Sheet(form));
    EXPECT_TRUE(Sheet(form)->toPlainText().isEmpty());
}

// The desktop's voice is found a moment after the window shows: until then the button waits,
// disabled, and the voice's arrival gives it its state.
struct VoiceFoundLaterCase {
    const char *name;
    bool readEachStatement;
    // What the search ends with, handed to the recording voice once the window is up.
    bool found;
    bool enabledAfter;
    QString hintAfter;
    bool readOnArrival; // the statement on show is read as soon as the voice is there
};

void PrintTo(const VoiceFoundLaterCase &row, std::ostream *out) {
    *out << row.name;
}

class VoiceFoundLaterTest : public VoiceWindowTest,
                            public testing::WithParamInterface<VoiceFoundLaterCase> {};

TEST_P(VoiceFoundLaterTest, ButtonWaitsForTheVoice) {
    const VoiceFoundLaterCase &row = GetParam();
    if (row.readEachStatement) {
        WriteFile(kUserSettings, "[voix]\nlectureAutomatique=true\n");
    }
    voice_.available = false;
    // Both flags are needed: with searching alone unset, the window would take the voice for
    // absent and show the other hint.
    voice_.searching = true;
    MainWindow &form = StartShown();
    EXPECT_FALSE(ReadButton(form)->isEnabled());
    EXPECT_EQ(ReadButton(form)->toolTip(), kSearchingHint);
    // A key pressed too early is lost and not remembered. Otherwise the statement would be read on
    // arrival in the row that expects silence.
    PressReadKey(Sheet(form));
    EXPECT_TRUE(voice_.said.isEmpty());

    // Ends the search and tells the window, which sets the button and its hint and, with the
    // automatic reading, reads the statement on show.
    voice_.Find(row.found);
    EXPECT_EQ(ReadButton(form)->isEnabled(), row.enabledAfter);
    EXPECT_EQ(ReadButton(form)->toolTip(), row.hintAfter);
    EXPECT_EQ(voice_.said, row.readOnArrival ? QStringList{StatementOnShow()} : QStringList{});
    EXPECT_EQ(QApplication::focusWidget(), Sheet(form));

    // The key now does what the button's state says.
    voice_.said.clear();
    // In the row with the automatic reading the voice is still speaking, and the key would then
    // stop it. Resetting the state makes the key start a reading in both rows where a voice was
    // found.
    voice_.speaking = false;
    PressReadKey(Sheet(form));
    EXPECT_EQ(voice_.said.size(), row.found ? 1 : 0);
    EXPECT_TRUE(services_.errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Arrivals, VoiceFoundLaterTest,
    testing::Values(VoiceFoundLaterCase{"Found", false, true, true, kReadHint, false},
                    VoiceFoundLaterCase{"FoundWithAutomaticReading", true, true, true, kReadHint,
                                        true},
                    VoiceFoundLaterCase{"NotFound", false, false, false, kNoVoiceHint, false},
                    VoiceFoundLaterCase{"NotFoundWithAutomaticReading", true, false, false,
                                        kNoVoiceHint, false}),
    [](const testing::TestParamInfo<VoiceFoundLaterCase> &paramInfo) {
        return paramInfo.param.name;
    });

TEST_F(VoiceWindowTest, NewsOfTheVoiceWhileItSpeaksDoesNotReadAgain) {
    WriteFile(kUserSettings, "[voix]\nlectureAutomatique=true\n");
    voice_.available = false;
    voice_.searching = true;
    MainWindow &form = Start();
    // The first news reads the statement that has been waiting since the start.
    voice_.Find(true);
    ASSERT_EQ(voice_.said.size(), 1);
    // A later statement is read once, as before; the voice is not read again when it tells of
    // a change while it speaks.
    NextButton(form)->click();
    ASSERT_EQ(voice_.said.size(), 2);
    // The same news again, while the second statement is being spoken. The window must not take it
    // for a first arrival, or the pupil would hear the statement twice.
    voice_.Find(true);
    EXPECT_EQ(voice_.said.size(), 2);
}

TEST_F(VoiceWindowTest, VoiceFoundAfterTheWindowClosedSaysNothing) {
    WriteFile(kUserSettings, "[voix]\nlectureAutomatique=true\n");
    voice_.available = false;
    voice_.searching = true;
    MainWindow &form = Start();
    form.close();
    // The window object still exists and hears the news, but it is closed, so there is no longer a
    // statement to read to anyone.
    voice_.Find(true);
    EXPECT_TRUE(voice_.said.isEmpty());
    // The window that goes no longer listens to the voice, which outlives it.
    form_.reset();
    // The voice belongs to the fixture and lives on. A listener left behind would call into the
    // destroyed window at the next news.
    EXPECT_FALSE(voice_.listener);
}

TEST_F(VoiceWindowTest, VoiceLostWhileReadingDisablesButton) {
    MainWindow &form = Start();
    ReadButton(form)->click();
    // The voice goes without telling the window, so the button is still enabled. The click is what
    // finds it gone: nothing is said, and the button takes its disabled state and hint then.
    voice_.available = false;
    voice_.speaking = false;
    ReadButton(form)->click();
    EXPECT_EQ(voice_.said.size(), 1);
    EXPECT_FALSE(ReadButton(form)->isEnabled());
    EXPECT_EQ(ReadButton(form)->toolTip(), kNoVoiceHint);
}

// The disabled button gives the reason that the voice gives.
struct AbsenceCase {
    const char *name;
    VoiceAbsence absence;
    QString hint;
};

void PrintTo(const AbsenceCase &row, std::ostream *out) {
    *out << row.name;
}

class VoiceAbsenceWindowTest : public VoiceWindowTest,
                               public testing::WithParamInterface<AbsenceCase> {};

TEST_P(VoiceAbsenceWindowTest, ButtonSaysTheTrueReason) {
    voice_.available = false;
    voice_.searching = true;
    // Set before the search ends, because the window takes the reason into the hint when the news
    // arrives.
    voice_.absence = GetParam().absence;
    MainWindow &form = StartShown();
    voice_.Find(false);
    EXPECT_FALSE(ReadButton(form)->isEnabled());
    EXPECT_EQ(ReadButton(form)->toolTip(), GetParam().hint);
}

// One row for each reason named here, with its own sentence after the common beginning, so that
// nobody is told to install a voice when the sound output is what is lacking.
INSTANTIATE_TEST_SUITE_P(
    Reasons, VoiceAbsenceWindowTest,
    testing::Values(
        AbsenceCase{"NoSoundOutput", VoiceAbsence::NoSoundOutput,
                    QStringLiteral("Lecture à voix haute indisponible : aucune sortie de son "
                                   "n'est disponible.")},
        AbsenceCase{"NoFrenchVoice", VoiceAbsence::NoFrenchVoice, kNoVoiceHint},
        AbsenceCase{"NoSpeechEngine", VoiceAbsence::NoSpeechEngine,
                    QStringLiteral("Lecture à voix haute indisponible : la synthèse vocale "
                                   "n'est pas installée.")},
        AbsenceCase{"EngineLost", VoiceAbsence::EngineLost,
                    QStringLiteral("Lecture à voix haute indisponible : la synthèse vocale ne "
                                   "répond plus.")}),
    [](const testing::TestParamInfo<AbsenceCase> &paramInfo) { return paramInfo.param.name; });

// The desktop's voice on an engine that takes its time to start: the window answers the
// pupil's keys meanwhile, and the button takes the engine's answer when it comes.
struct SlowEngineCase {
    const char *name;
    // The reason that the search reports. Neither row finds a voice, so the button ends up
    // disabled in both.
    VoiceAbsence found;
    QString hintAfter;
};

void PrintTo(const SlowEngineCase &row, std::ostream *out) {
    *out << row.name;
}

class SlowEngineWindowTest : public VoiceWindowTest,
                             public testing::WithParamInterface<SlowEngineCase> {
  protected:
    // The engine goes on before the window and the voice go.
    void TearDown() override {
        // A test that stopped at a failed ASSERT has not released the engine itself. Without this
        // the search would hold on until its 20 seconds had run out.
        engineMayAnswer_.release();
        VoiceWindowTest::TearDown();
    }

    // The engine answers only once the test lets it, or after a long while: a start that held
    // the event loop would still end, with the key not yet typed.
    QSemaphore engineMayAnswer_;
    DesktopVoice desktopVoice_{true, [this] {
                                   // Waits at most 20 seconds. The result is not looked at:
                                   // released or timed out, the search goes on and gives the row's
                                   // reason.
                                   engineMayAnswer_.tryAcquire(1, 20000);
                                   VoiceSearchResult result;
                                   result.absence = GetParam().found;
                                   return result;
                               }};
};

TEST_P(SlowEngineWindowTest, KeyTypedDuringTheStartReachesTheAnswerBox) {
    // The window gets the real desktop voice in place of the recording one, with a search function
    // that the test controls.
    MainWindow &form = Start({}, nullptr, &desktopVoice_);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    AnswerEdit(form)->setFocus();
    // Started once the window is active. The call must return while the engine is still held by
    // the semaphore, which the next line checks.
    desktopVoice_.Start();
    EXPECT_TRUE(desktopVoice_.IsSearching()) << "the start waits for the engine";
    // The key comes as the window system's do, through the event loop.
    QCoreApplication::postEvent(
        AnswerEdit(form),
        new QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7")));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return AnswerEdit(form)->text() == QStringLiteral("7"); }, 5000));
    // The engine has not been released yet, so the 7 did arrive during the search. This is the
    // point of the test; the text alone would also be right after a late delivery.
    EXPECT_TRUE(desktopVoice_.IsSearching());
    EXPECT_EQ(ReadButton(form)->toolTip(), kSearchingHint);
    engineMayAnswer_.release();
    // The answer comes back through the event loop, so it has to be waited for before the button
    // is looked at.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !desktopVoice_.IsSearching(); }, 20000));
    EXPECT_FALSE(ReadButton(form)->isEnabled());
    EXPECT_EQ(ReadButton(form)->toolTip(), GetParam().hintAfter);
    // The arrival of the answer must not disturb what was typed meanwhile.
    EXPECT_EQ(AnswerEdit(form)->text(), QStringLiteral("7"));
}

INSTANTIATE_TEST_SUITE_P(
    Engines, SlowEngineWindowTest,
    testing::Values(SlowEngineCase{"NoFrenchVoice", VoiceAbsence::NoFrenchVoice, kNoVoiceHint},
                    SlowEngineCase{"EngineFails", VoiceAbsence::NoSpeechEngine,
                                   QStringLiteral("Lecture à voix haute indisponible : la "
                                                  "synthèse vocale n'est pas installée.")}),
    [](const testing::TestParamInfo<SlowEngineCase> &paramInfo) { return paramInfo.param.name; });

TEST_F(VoiceWindowTest, SettingsDialogKeepsChoicesOnOk) {
    {
        // Lives in a block of its own, so that the settings are read back and the second dialog is
        // opened after this one is gone.
        VoiceSettingsDialog dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Lecture à voix haute"));
        auto *readEach = FindControl<QCheckBox>(dialog, "readEachStatementBox");
        auto *speed = FindControl<QSpinBox>(dialog, "speedBox");
        EXPECT_FALSE(readEach->isChecked());
        // No settings file has been written, so this is the default speed.
        EXPECT_EQ(speed->value(), 80);
        EXPECT_EQ(speed->suffix(), QStringLiteral(" %"));

        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // Each setting has its key: Alt+L ticks the box, Alt+V goes to the speed.
        QTest::keyClick(&dialog, Qt::Key_L, Qt::AltModifier);
        // A button answers its accelerator with an animated click.
        EXPECT_TRUE(QTest::qWaitFor([readEach] { return readEach->isChecked(); }));
        QTest::keyClick(&dialog, Qt::Key_V, Qt::AltModifier);
        // An ASSERT, since the keys that follow are meant for this box and would prove nothing if
        // the focus were elsewhere.
        ASSERT_EQ(QApplication::focusWidget(), speed);
        // One press of the arrow adds 10, so two of them lead from 80 to 100.
        QTest::keyClick(speed, Qt::Key_Up);
        QTest::keyClick(speed, Qt::Key_Up);
        // Return in the speed box accepts the whole dialog, and this is when the choices are
        // written.
        QTest::keyClick(speed, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    const VoiceSettings kept = ReadVoiceSettings();
    EXPECT_TRUE(kept.readEachStatement);
    EXPECT_EQ(kept.speedPercent, 100);
    // The file is also searched as text, because reading it back with the same code would not
    // notice a renamed key.
    const std::string file = ReadFile(kUserSettings);
    EXPECT_NE(file.find("lectureAutomatique=true"), std::string::npos) << file;
    EXPECT_NE(file.find("vitesse=100"), std::string::npos) << file;

    VoiceSettingsDialog again;
    EXPECT_TRUE(FindControl<QCheckBox>(again, "readEachStatementBox")->isChecked());
    EXPECT_EQ(FindControl<QSpinBox>(again, "speedBox")->value(), 100);
}

TEST_F(VoiceWindowTest, SettingsDialogCancelledLeavesSettings) {
    // A file that holds the speed alone. Comparing it whole at the end shows that the cancelled
    // dialog neither changed the value nor added the missing key.
    WriteFile(kUserSettings, "[voix]\nvitesse=60\n");
    VoiceSettingsDialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Both settings are changed from what the file gives, so that saving either of them by mistake
    // would show.
    FindControl<QCheckBox>(dialog, "readEachStatementBox")->setChecked(true);
    FindControl<QSpinBox>(dialog, "speedBox")->setValue(150);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(ReadFile(kUserSettings), "[voix]\nvitesse=60\n");
}

TEST_F(VoiceWindowTest, UnreadableSettingsTakeDefaults) {
    // Neither value can be understood. They fall back one by one to no automatic reading and the
    // default speed, without an error.
    WriteFile(kUserSettings, "[voix]\nlectureAutomatique=peut-etre\nvitesse=vite\n");
    const VoiceSettings read = ReadVoiceSettings();
    EXPECT_FALSE(read.readEachStatement);
    EXPECT_EQ(read.speedPercent, zolte::kDefaultSpeedPercent);
    WriteFile(kUserSettings, "[voix]\nvitesse=900\n");
    // A number out of range is brought to the nearest limit and not replaced by the default: 900
    // becomes kMaxSpeedPercent. The second call sees the new file, so the settings are read afresh
    // and not kept from the first.
    EXPECT_EQ(ReadVoiceSettings().speedPercent, zolte::kMaxSpeedPercent);
}

TEST_F(VoiceWindowTest, AboutBoxOpensSettingsDialog) {
    AboutBox box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    EXPECT_EQ(VoiceButton(box)->text(), QStringLiteral("&Voix..."));
    // Enlarged before the dialog is opened, because the dialog is expected to take over the zoom
    // of the box it comes from.
    WindowZoom::Of(&box)->Apply(200);
    // The lambda below writes to these locals by reference. They are declared before the timer and
    // so outlive it.
    QString opened;
    int fontHeight = 0;
    QStringList cut;
    QTimer watch;
    // The open dialog is modal and waits for the user, so the test looks at it from a timer that
    // goes on firing meanwhile. Ticks before the dialog is there find no such widget and do
    // nothing; the one that finds it takes its measures and then closes it.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<VoiceSettingsDialog *>(QApplication::activeModalWidget())) {
            opened = dialog->windowTitle();
            fontHeight = dialog->font().pixelSize();
            // A control narrower than its size hint would cut its text at this zoom. The names are
            // collected, so that a failure tells which ones.
            for (const QWidget *control : dialog->findChildren<QWidget *>()) {
                // Qt's inner parts (the spin box's editor) are laid out by their owners.
                if (control->isVisible() &&
                    !control->objectName().startsWith(QLatin1String("qt_")) &&
                    control->width() < control->sizeHint().width()) {
                    cut << control->objectName();
                }
            }
            // Comes last, after the measures are taken, and lets the key press that opened the
            // dialog come to its end.
            dialog->reject();
        }
    });
    // Started before the key is pressed, or nothing would be there to close the dialog.
    watch.start(10);
    // Alt+V, the button's accelerator, from the OK button that has the focus.
    QTest::keyClick(&box, Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&opened] { return !opened.isEmpty(); }));
    EXPECT_EQ(opened, QStringLiteral("Lecture à voix haute"));
    // At the box's zoom, and no text cut.
    EXPECT_EQ(fontHeight, 26);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char(' ')).toStdString();
    // Closing the dialog leads back to the About box and does not close it as well.
    EXPECT_TRUE(box.isVisible());
}

} // namespace
