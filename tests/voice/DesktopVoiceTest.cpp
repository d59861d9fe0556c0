// The desktop voice on the real Qt TextToSpeech engine, with speech-dispatcher started for each
// test on a silent output. Skipped, with the reason, on a machine without the engine or without
// a French voice.
#include "DesktopVoice.h"
#include "ScopedEnvironment.h"
#include "SpeakingRate.h"
#include "SpeechDispatcher.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QTextToSpeech>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>

namespace {

constexpr int kReadingMilliseconds = 20000;
// How long the engine may take to list its voices before a test calls it stuck.
constexpr int kSearchMilliseconds = 60000;
const QString kEngine = QStringLiteral("speechd");

class DesktopVoiceTest : public testing::Test {
  protected:
    // Starts the daemon and points the engine at it; false, with the reason, when this machine
    // cannot run it.
    bool StartEngine(SpeechDispatcher::Module module, QString &reason) {
        if (!QTextToSpeech::availableEngines().contains(kEngine)) {
            reason = QStringLiteral("Qt's speech-dispatcher plugin is not installed");
            return false;
        }
        if (!daemon_.Start(module, reason)) {
            return false;
        }
        environment_.Set("SPEECHD_ADDRESS", daemon_.Address().toStdString());
        return true;
    }

    // The locales of the engine's French voices, asked of the engine itself.
    static QList<QLocale> FrenchLocales() {
        QTextToSpeech engine(kEngine);
        QList<QLocale> french;
        for (const QLocale &locale : engine.availableLocales()) {
            if (locale.language() == QLocale::French) {
                french << locale;
            }
        }
        return french;
    }

    // Put back before the daemon ends, so that nothing reaches for its socket after it.
    SpeechDispatcher daemon_;
    zolte::test::ScopedEnvironment environment_;
};

#define START_FRENCH_ENGINE_OR_SKIP()                                                              \
    do {                                                                                           \
        QString reason;                                                                            \
        if (!StartEngine(SpeechDispatcher::Module::EspeakNg, reason)) {                            \
            GTEST_SKIP() << reason.toStdString();                                                  \
        }                                                                                          \
        if (FrenchLocales().isEmpty()) {                                                           \
            GTEST_SKIP() << "speech-dispatcher has no French voice (speech-dispatcher-espeak-ng)"; \
        }                                                                                          \
    } while (false)

QTextToSpeech *EngineOf(DesktopVoice &voice) {
    return voice.findChild<QTextToSpeech *>();
}

// Starts the voice, lets the event loop run until the search has ended, and counts what the
// voice tells its listener.
int StartCountingCalls(DesktopVoice &voice) {
    int calls = 0;
    voice.SetAvailabilityListener([&calls] { ++calls; });
    voice.Start();
    EXPECT_TRUE(QTest::qWaitFor([&voice] { return !voice.IsSearching(); }, kSearchMilliseconds));
    QCoreApplication::processEvents();
    voice.SetAvailabilityListener({});
    return calls;
}

TEST_F(DesktopVoiceTest, ChoosesFrenchVoiceOfFrance) {
    START_FRENCH_ENGINE_OR_SKIP();
    const QList<QLocale> french = FrenchLocales();
    const bool hasFrance = std::any_of(french.begin(), french.end(), [](const QLocale &locale) {
        return locale.territory() == QLocale::France;
    });
    DesktopVoice voice(true);
    // Nothing of the engine before the start, which the window puts off until it shows.
    EXPECT_TRUE(voice.IsSearching());
    EXPECT_FALSE(voice.IsAvailable());
    EXPECT_EQ(EngineOf(voice), nullptr);
    EXPECT_EQ(StartCountingCalls(voice), 1);
    EXPECT_FALSE(voice.IsSearching());
    ASSERT_TRUE(voice.IsAvailable());
    // The engine, made on the search's thread, lives in the voice's, with all it holds.
    ASSERT_NE(EngineOf(voice), nullptr);
    EXPECT_EQ(EngineOf(voice)->thread(), voice.thread());
    for (const QObject *part : EngineOf(voice)->findChildren<QObject *>()) {
        EXPECT_EQ(part->thread(), voice.thread()) << part->metaObject()->className();
    }
    // A second start changes nothing.
    EXPECT_EQ(StartCountingCalls(voice), 0);
    EXPECT_EQ(voice.findChildren<QTextToSpeech *>().size(), 1);
    EXPECT_EQ(voice.VoiceLocale().language(), QLocale::French);
    if (hasFrance) {
        EXPECT_EQ(voice.VoiceLocale().territory(), QLocale::France);
    }
}

TEST_F(DesktopVoiceTest, ReadsToTheEndAtTheRateAsked) {
    START_FRENCH_ENGINE_OR_SKIP();
    DesktopVoice voice(true);
    StartCountingCalls(voice);
    ASSERT_TRUE(voice.IsAvailable());
    QTextToSpeech *engine = EngineOf(voice);
    ASSERT_NE(engine, nullptr);
    QSignalSpy states(engine, &QTextToSpeech::stateChanged);

    const double rate = zolte::EngineRate(zolte::kDefaultSpeedPercent);
    voice.Say(QStringLiteral("Un train roule pendant 2 heures et parcourt 12 virgule 5 "
                             "kilomètres."),
              rate);
    EXPECT_TRUE(voice.IsSpeaking());
    EXPECT_NEAR(engine->rate(), rate, 0.01);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !voice.IsSpeaking(); }, kReadingMilliseconds));
    QList<QTextToSpeech::State> seen;
    for (const QList<QVariant> &change : states) {
        seen << change.at(0).value<QTextToSpeech::State>();
    }
    EXPECT_TRUE(seen.contains(QTextToSpeech::Speaking));
    EXPECT_EQ(engine->state(), QTextToSpeech::Ready);
    EXPECT_TRUE(voice.IsAvailable());
}

TEST_F(DesktopVoiceTest, StopEndsALongReading) {
    START_FRENCH_ENGINE_OR_SKIP();
    DesktopVoice voice(true);
    StartCountingCalls(voice);
    ASSERT_TRUE(voice.IsAvailable());
    QTextToSpeech *engine = EngineOf(voice);
    QString longText;
    for (int sentence = 0; sentence < 200; ++sentence) {
        longText += QStringLiteral("La maîtresse partage 84 images entre 7 élèves. ");
    }
    voice.Say(longText, 0.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine->state() == QTextToSpeech::Speaking; },
                                kReadingMilliseconds));
    voice.Stop();
    EXPECT_FALSE(voice.IsSpeaking());
    EXPECT_TRUE(QTest::qWaitFor([&] { return engine->state() == QTextToSpeech::Ready; },
                                kReadingMilliseconds));
    // Another reading starts after the stopped one.
    voice.Say(QStringLiteral("Bonjour."), 0.0);
    EXPECT_TRUE(voice.IsSpeaking());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !voice.IsSpeaking(); }, kReadingMilliseconds));
}

TEST_F(DesktopVoiceTest, WithoutSoundOutputVoiceIsUnavailable) {
    START_FRENCH_ENGINE_OR_SKIP();
    DesktopVoice voice(false);
    EXPECT_EQ(StartCountingCalls(voice), 1);
    EXPECT_FALSE(voice.IsSearching());
    EXPECT_FALSE(voice.IsAvailable());
    EXPECT_EQ(voice.Absence(), VoiceAbsence::NoSoundOutput);
    EXPECT_EQ(EngineOf(voice), nullptr);
    voice.Say(QStringLiteral("Bonjour."), 0.0);
    EXPECT_FALSE(voice.IsSpeaking());
}

TEST_F(DesktopVoiceTest, EngineWithoutFrenchVoiceLeavesVoiceUnavailable) {
    QString reason;
    if (!StartEngine(SpeechDispatcher::Module::Dummy, reason)) {
        GTEST_SKIP() << reason.toStdString();
    }
    ASSERT_TRUE(FrenchLocales().isEmpty());
    DesktopVoice voice(true);
    EXPECT_EQ(StartCountingCalls(voice), 1);
    EXPECT_FALSE(voice.IsSearching());
    EXPECT_FALSE(voice.IsAvailable());
    EXPECT_EQ(voice.Absence(), VoiceAbsence::NoFrenchVoice);
    EXPECT_EQ(voice.VoiceLocale(), QLocale::c());
    voice.Say(QStringLiteral("Bonjour."), 0.0);
    EXPECT_FALSE(voice.IsSpeaking());
    voice.Stop();
}

// A search that takes its time runs beside the event loop: the start returns at once, the
// loop goes on, and the listener hears of the end in the loop.
struct SlowSearchCase {
    const char *name;
    VoiceAbsence found;
};

void PrintTo(const SlowSearchCase &row, std::ostream *out) {
    *out << row.name;
}

class SlowSearchTest : public testing::TestWithParam<SlowSearchCase> {};

TEST_P(SlowSearchTest, StartReturnsAndTheLoopGoesOn) {
    QSemaphore searchMayEnd;
    std::atomic<bool> searchedOffTheLoop{false};
    QThread *loopThread = QThread::currentThread();
    const VoiceAbsence found = GetParam().found;
    DesktopVoice voice(true, [&] {
        searchedOffTheLoop = QThread::currentThread() != loopThread;
        // Long enough to tell, short enough that a start holding the loop ends.
        searchMayEnd.tryAcquire(1, 20000);
        VoiceSearchResult result;
        result.absence = found;
        return result;
    });
    int calls = 0;
    voice.SetAvailabilityListener([&calls] { ++calls; });
    voice.Start();
    EXPECT_TRUE(voice.IsSearching());
    bool loopRan = false;
    QTimer::singleShot(0, [&loopRan] { loopRan = true; });
    EXPECT_TRUE(QTest::qWaitFor([&loopRan] { return loopRan; }, 5000));
    EXPECT_TRUE(voice.IsSearching());
    EXPECT_EQ(calls, 0);
    searchMayEnd.release();
    EXPECT_TRUE(QTest::qWaitFor([&voice] { return !voice.IsSearching(); }, 20000));
    EXPECT_TRUE(searchedOffTheLoop);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(voice.IsAvailable());
    EXPECT_EQ(voice.Absence(), found);
    voice.Say(QStringLiteral("Bonjour."), 0.0);
    EXPECT_FALSE(voice.IsSpeaking());
    voice.SetAvailabilityListener({});
}

INSTANTIATE_TEST_SUITE_P(
    Searches, SlowSearchTest,
    testing::Values(SlowSearchCase{"NoFrenchVoice", VoiceAbsence::NoFrenchVoice},
                    SlowSearchCase{"NoSpeechEngine", VoiceAbsence::NoSpeechEngine}),
    [](const testing::TestParamInfo<SlowSearchCase> &row) { return std::string(row.param.name); });

// A voice that goes while its search runs waits for the search, and takes nothing after.
TEST(SlowSearchTest, VoiceGoingDuringTheSearchWaitsForIt) {
    std::atomic<bool> searchEnded{false};
    {
        DesktopVoice voice(true, [&searchEnded] {
            QThread::msleep(200);
            searchEnded = true;
            return VoiceSearchResult{};
        });
        voice.Start();
        EXPECT_TRUE(voice.IsSearching());
    }
    EXPECT_TRUE(searchEnded);
}

} // namespace
