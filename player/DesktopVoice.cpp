#include "DesktopVoice.h"

#include <QThread>
#include <QVoice>

#include <algorithm>
#include <utility>

namespace {

const QString kEngine = QStringLiteral("speechd");

// Sets the engine to a French voice, France's first; false when it has none.
bool ChooseFrenchVoice(QTextToSpeech &speech) {
    const QList<QLocale> locales = speech.availableLocales();
    auto chosen = std::find_if(locales.begin(), locales.end(), [](const QLocale &locale) {
        return locale.language() == QLocale::French && locale.territory() == QLocale::France;
    });
    if (chosen == locales.end()) {
        chosen = std::find_if(locales.begin(), locales.end(), [](const QLocale &locale) {
            return locale.language() == QLocale::French;
        });
    }
    if (chosen == locales.end()) {
        return false;
    }
    speech.setLocale(*chosen);
    const QList<QVoice> voices = speech.availableVoices();
    if (voices.isEmpty()) {
        return false;
    }
    if (speech.voice().locale().language() != QLocale::French) {
        speech.setVoice(voices.constFirst());
    }
    return true;
}

// Connects to speech-dispatcher, which it may start, and chooses the French voice. The engine
// is in error when speech-dispatcher has no voice at all (its dummy module) as when it cannot
// be reached, which mostly means that no synthesizer is installed: both count as no French
// voice.
VoiceSearchResult SearchSpeechDispatcher() {
    VoiceSearchResult result;
    if (!QTextToSpeech::availableEngines().contains(kEngine)) {
        result.absence = VoiceAbsence::NoSpeechEngine;
        return result;
    }
    auto speech = std::make_unique<QTextToSpeech>(kEngine);
    if (speech->state() == QTextToSpeech::Error || !ChooseFrenchVoice(*speech)) {
        result.absence = VoiceAbsence::NoFrenchVoice;
        return result;
    }
    result.speech = std::move(speech);
    return result;
}

} // namespace

DesktopVoice::DesktopVoice(bool hasSoundOutput, QObject *parent)
    : DesktopVoice(hasSoundOutput, SearchSpeechDispatcher, parent) {}

DesktopVoice::DesktopVoice(bool hasSoundOutput, VoiceSearch search, QObject *parent)
    : QObject(parent), hasSoundOutput_(hasSoundOutput), search_(std::move(search)) {}

DesktopVoice::~DesktopVoice() {
    Stop();
    if (searchThread_ != nullptr) {
        searchThread_->wait();
    }
}

void DesktopVoice::Start() {
    if (started_) {
        return;
    }
    started_ = true;
    if (!hasSoundOutput_) {
        absence_ = VoiceAbsence::NoSoundOutput;
        searching_ = false;
        TellListener();
        return;
    }
    QThread *home = thread();
    searchThread_.reset(QThread::create([this, home] {
        found_ = search_();
        if (found_.speech != nullptr) {
            // Only the thread that an object lives in may give it away.
            found_.speech->moveToThread(home);
        }
    }));
    connect(searchThread_.get(), &QThread::finished, this, &DesktopVoice::TakeSearchResult);
    searchThread_->start();
}

void DesktopVoice::TakeSearchResult() {
    searchThread_->wait();
    searchThread_.reset();
    speech_ = found_.speech.release();
    absence_ = found_.absence;
    available_ = speech_ != nullptr;
    if (available_) {
        speech_->setParent(this);
        connect(speech_, &QTextToSpeech::stateChanged, this, &DesktopVoice::FollowState);
    }
    searching_ = false;
    TellListener();
}

void DesktopVoice::FollowState(QTextToSpeech::State state) {
    if (state == QTextToSpeech::Speaking) {
        starting_ = false;
    } else if (state == QTextToSpeech::Ready) {
        stopping_ = false;
    } else if (state == QTextToSpeech::Error) {
        // The engine lost its server or its sound output: the voice stays silent from now on
        // rather than failing at each key.
        starting_ = false;
        stopping_ = false;
        if (available_) {
            available_ = false;
            absence_ = VoiceAbsence::EngineLost;
            TellListener();
        }
    }
}

void DesktopVoice::TellListener() {
    if (listener_) {
        listener_();
    }
}

bool DesktopVoice::IsAvailable() const {
    return available_;
}

bool DesktopVoice::IsSearching() const {
    return searching_;
}

VoiceAbsence DesktopVoice::Absence() const {
    return absence_;
}

void DesktopVoice::SetAvailabilityListener(std::function<void()> changed) {
    listener_ = std::move(changed);
}

void DesktopVoice::Say(const QString &text, double rate) {
    if (!available_ || text.isEmpty()) {
        return;
    }
    speech_->setRate(rate);
    starting_ = true;
    stopping_ = false;
    speech_->say(text);
}

void DesktopVoice::Stop() {
    if (!available_ || (!starting_ && speech_->state() != QTextToSpeech::Speaking)) {
        return;
    }
    // A reading asked for but not begun is cancelled as well; should it begin all the same,
    // the engine's Speaking shows it again.
    stopping_ = speech_->state() == QTextToSpeech::Speaking;
    starting_ = false;
    speech_->stop();
}

bool DesktopVoice::IsSpeaking() const {
    return available_ && (starting_ || (!stopping_ && speech_->state() == QTextToSpeech::Speaking));
}

QLocale DesktopVoice::VoiceLocale() const {
    return available_ ? speech_->voice().locale() : QLocale::c();
}
