// speech-dispatcher started for a test in a private temporary folder: its own configuration,
// socket and runtime folder, the espeak-ng module, and libao's null driver as the sound output,
// so that the test neither needs nor reaches a sound card or a sound server.
#ifndef ZOLTE_TESTS_SPEECHDISPATCHER_H
#define ZOLTE_TESTS_SPEECHDISPATCHER_H

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class SpeechDispatcher {
  public:
    // The module that speaks: the espeak-ng module, or the dummy one.
    enum class Module { EspeakNg, Dummy };

    SpeechDispatcher() = default;
    SpeechDispatcher(const SpeechDispatcher &) = delete;
    SpeechDispatcher &operator=(const SpeechDispatcher &) = delete;
    // Ends the daemon that Start started, by its process id.
    ~SpeechDispatcher();

    // Starts the daemon and waits for its socket. False, with the reason, when it cannot run
    // on this machine.
    bool Start(Module module, QString &reason);

    // The address for SPEECHD_ADDRESS.
    QString Address() const;

  private:
    bool WriteConfiguration(Module module, QString &reason) const;

    QTemporaryDir folder_;
    QProcess daemon_;
};

#endif
