// The voice of the desktop: Qt TextToSpeech on speech-dispatcher, with a French voice chosen by
// locale (France first, else any French). Without a sound output, the engine or a French voice
// it is simply unavailable, and says nothing.
#ifndef ZOLTE_DESKTOPVOICE_H
#define ZOLTE_DESKTOPVOICE_H

#include "StatementVoice.h"

#include <QLocale>
#include <QObject>
#include <QTextToSpeech>

class DesktopVoice : public QObject, public StatementVoice {
    Q_OBJECT

  public:
    // Connects to the engine, which may start speech-dispatcher, and chooses the voice; without
    // a sound output (HasSoundOutput), it does not reach for the engine at all.
    explicit DesktopVoice(bool hasSoundOutput, QObject *parent = nullptr);
    ~DesktopVoice() override;

    bool IsAvailable() const override;
    void Say(const QString &text, double rate) override;
    void Stop() override;
    bool IsSpeaking() const override;

    // The locale of the voice in use; the C locale when none.
    QLocale VoiceLocale() const;

  private:
    bool ChooseFrenchVoice();
    void FollowState(QTextToSpeech::State state);

    QTextToSpeech *speech_ = nullptr;
    bool available_ = false;
    // A reading was asked for and the engine has not yet said that it began.
    bool starting_ = false;
    // A stop was asked for and the engine has not yet said that it is ready again.
    bool stopping_ = false;
};

#endif
