#include "DesktopVoice.h"

#include <QVoice>

#include <algorithm>
#include <utility>

namespace {

const QString kEngine = QStringLiteral("speechd");

} // namespace

DesktopVoice::DesktopVoice(bool hasSoundOutput, QObject *parent)
    : QObject(parent), hasSoundOutput_(hasSoundOutput) {}

DesktopVoice::~DesktopVoice() {
    Stop();
}

void DesktopVoice::Start() {
    if (!searching_) {
        return;
    }
    available_ = ConnectToEngine();
    searching_ = false;
    TellListener();
}

bool DesktopVoice::ConnectToEngine() {
    if (!hasSoundOutput_ || !QTextToSpeech::availableEngines().contains(kEngine)) {
        return false;
    }
    speech_ = new QTextToSpeech(kEngine, this);
    if (speech_->state() == QTextToSpeech::Error || !ChooseFrenchVoice()) {
        return false;
    }
    connect(speech_, &QTextToSpeech::stateChanged, this, &DesktopVoice::FollowState);
    return true;
}

bool DesktopVoice::ChooseFrenchVoice() {
    const QList<QLocale> locales = speech_->availableLocales();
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
    speech_->setLocale(*chosen);
    const QList<QVoice> voices = speech_->availableVoices();
    if (voices.isEmpty()) {
        return false;
    }
    if (speech_->voice().locale().language() != QLocale::French) {
        speech_->setVoice(voices.constFirst());
    }
    return true;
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
