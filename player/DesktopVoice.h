// The voice of the desktop: Qt TextToSpeech on speech-dispatcher, with a French voice chosen by
// locale (France first, else any French). Without a sound output, the engine or a French voice
// it is simply unavailable, says why, and says nothing.
#ifndef ZOLTE_DESKTOPVOICE_H
#define ZOLTE_DESKTOPVOICE_H

#include "StatementVoice.h"

#include <QLocale>
#include <QObject>
#include <QTextToSpeech>

#include <functional>
#include <memory>

class QThread;

// What a search for the engine and its French voice found: the engine ready to speak, or none
// and why.
struct VoiceSearchResult {
    std::unique_ptr<QTextToSpeech> speech;
    VoiceAbsence absence = VoiceAbsence::NoFrenchVoice;
};

// A search, run on a thread of its own: it may wait on the engine for seconds. It makes the
// engine in that thread; the voice then moves it to its own.
using VoiceSearch = std::function<VoiceSearchResult()>;

class DesktopVoice : public QObject, public StatementVoice {
    Q_OBJECT

  public:
    // A voice still searching: nothing reaches for the engine before Start. search is the
    // search for speech-dispatcher unless another one is given.
    explicit DesktopVoice(bool hasSoundOutput, QObject *parent = nullptr);
    DesktopVoice(bool hasSoundOutput, VoiceSearch search, QObject *parent = nullptr);
    // Waits for a search still running.
    ~DesktopVoice() override;

    // Starts the search on a thread of its own and returns at once: speech-dispatcher takes a
    // second or two to list every voice it has, and the event loop goes on meanwhile. The
    // listener hears of the end of the search in the event loop. Without a sound output
    // (HasSoundOutput), it does not reach for the engine at all and ends the search at once.
    // Only the first call does anything.
    void Start();

    bool IsAvailable() const override;
    bool IsSearching() const override;
    VoiceAbsence Absence() const override;
    void SetAvailabilityListener(std::function<void()> changed) override;
    void Say(const QString &text, double rate) override;
    void Stop() override;
    bool IsSpeaking() const override;

    // The locale of the voice in use; the C locale when none.
    QLocale VoiceLocale() const;

  private:
    void TakeSearchResult();
    void FollowState(QTextToSpeech::State state);
    void TellListener();

    const bool hasSoundOutput_;
    const VoiceSearch search_;
    // The search's thread, from Start until its result is taken; what it found, written by that
    // thread and read once the thread has finished.
    std::unique_ptr<QThread> searchThread_;
    VoiceSearchResult found_;
    bool started_ = false;
    QTextToSpeech *speech_ = nullptr;
    bool searching_ = true;
    bool available_ = false;
    VoiceAbsence absence_ = VoiceAbsence::NoSpeechEngine;
    std::function<void()> listener_;
    // A reading was asked for and the engine has not yet said that it began.
    bool starting_ = false;
    // A stop was asked for and the engine has not yet said that it is ready again.
    bool stopping_ = false;
};

#endif
