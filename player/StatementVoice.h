// The voice that reads the statement aloud. The desktop speaks through the speech engine; tests
// put a recorder in its place, so that nothing waits for a sound card.
#ifndef ZOLTE_STATEMENTVOICE_H
#define ZOLTE_STATEMENTVOICE_H

#include <QString>

#include <cstdint>
#include <functional>

// Why no voice speaks once the search has ended.
enum class VoiceAbsence : uint8_t {
    NoSoundOutput,  // the session has no sound output to speak through
    NoSpeechEngine, // Qt's speech engine for speech-dispatcher is not installed
    NoFrenchVoice,  // speech-dispatcher has no French voice, or no voice at all
    EngineLost,     // the engine stopped answering after it had started
};

class StatementVoice {
  public:
    virtual ~StatementVoice() = default;

    // Whether a French voice is there to speak. Without one, Say does nothing.
    virtual bool IsAvailable() const = 0;
    // Whether the voice is still being looked for: the speech engine takes a second or two to
    // start, and is started once the window shows. Meanwhile IsAvailable is false.
    virtual bool IsSearching() const = 0;
    // Why the voice is not available, once the search has ended without one.
    virtual VoiceAbsence Absence() const = 0;
    // The one function called whenever IsAvailable or IsSearching changes (the search ended,
    // the engine was lost); an empty function stops the calls.
    virtual void SetAvailabilityListener(std::function<void()> changed) = 0;
    // Reads the text aloud in place of whatever was being said, at a rate on the engine's scale
    // (-1 slowest, 0 normal, 1 fastest). Returns at once; the reading goes on in the background.
    virtual void Say(const QString &text, double rate) = 0;
    // Stops the reading, if any.
    virtual void Stop() = 0;
    // Whether a reading was started and has neither ended nor been stopped.
    virtual bool IsSpeaking() const = 0;
};

#endif
