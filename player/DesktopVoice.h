// The voice of the desktop: Qt TextToSpeech on speech-dispatcher, with a French voice chosen by
// locale (France first, else any French). Without a sound output, the engine or a French voice
// it is simply unavailable, and says nothing.
#ifndef ZOLTE_DESKTOPVOICE_H
#define ZOLTE_DESKTOPVOICE_H

#include "StatementVoice.h"

#include <QLocale>
#include <QObject>
#include <QTextToSpeech>

#include <functional>

class DesktopVoice : public QObject, public StatementVoice {
    Q_OBJECT

  public:
    // A voice still searching: nothing reaches for the engine before Start.
    explicit DesktopVoice(bool hasSoundOutput, QObject *parent = nullptr);
    ~DesktopVoice() override;

    // Connects to the engine, which may start speech-dispatcher, and chooses the voice, then
    // tells the listener; this holds the event loop for a second or two while speech-dispatcher
    // lists every voice it has. Without a sound output (HasSoundOutput), it does not reach for
    // the engine at all. Only the first call does anything.
    void Start();

    bool IsAvailable() const override;
    bool IsSearching() const override;
    void SetAvailabilityListener(std::function<void()> changed) override;
    void Say(const QString &text, double rate) override;
    void Stop() override;
    bool IsSpeaking() const override;

    // The locale of the voice in use; the C locale when none.
    QLocale VoiceLocale() const;

  private:
    bool ConnectToEngine();
    bool ChooseFrenchVoice();
    void FollowState(QTextToSpeech::State state);
    void TellListener();

    const bool hasSoundOutput_;
    QTextToSpeech *speech_ = nullptr;
    bool searching_ = true;
    bool available_ = false;
    std::function<void()> listener_;
    // A reading was asked for and the engine has not yet said that it began.
    bool starting_ = false;
    // A stop was asked for and the engine has not yet said that it is ready again.
    bool stopping_ = false;
};

#endif
