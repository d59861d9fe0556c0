// Whether this session has somewhere to send sound: a sound server (PulseAudio, or PipeWire
// through its PulseAudio socket or its own) or a sound card's playback device. Without one,
// speech-dispatcher accepts a text and never reads it, so the voice is taken for missing.
#ifndef ZOLTE_SOUNDOUTPUT_H
#define ZOLTE_SOUNDOUTPUT_H

#include <string>

namespace zolte {

// Where a session's sound outputs are found.
struct SoundOutputPlaces {
    std::string pulseServer;   // $PULSE_SERVER: a server named outright
    std::string runtimeFolder; // $XDG_RUNTIME_DIR: the user's servers' sockets
    std::string systemRunFolder = "/run";
    std::string deviceFolder = "/dev";
};

// The places of the running session, from its environment.
SoundOutputPlaces SessionSoundOutputPlaces();

// True when a server is named or its socket is there, or when a playback device is: an ALSA
// playback device (snd/pcmC*D*p) or an OSS one (dsp).
bool HasSoundOutput(const SoundOutputPlaces &places);

} // namespace zolte

#endif
