/*
 * Looks for a sound output by names alone: no server is contacted and no device is opened.
 * SessionSoundOutputPlaces fills in the places from the environment, and HasSoundOutput goes
 * through them until one is found.
 */
#include "SoundOutput.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace zolte {

namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path &path) {
    std::error_code error;
    // With an error_code, a failed check returns false instead of throwing, so an unreadable place
    // counts as absent.
    return fs::exists(path, error);
}

// ALSA names a card's playback devices pcmC<card>D<device>p, its capture ones ...c.
bool HasAlsaPlaybackDevice(const fs::path &soundFolder) {
    std::error_code error;
    fs::directory_iterator entry(soundFolder, error);
    if (error) {
        return false;
    }
    for (; entry != fs::directory_iterator(); entry.increment(error)) {
        if (error) {
            return false;
        }
        const std::string name = entry->path().filename().string();
        // "pcmC0D0p" matches; "pcmC0D0c" and "controlC0" do not. The prefix test comes first and
        // so keeps back() off an empty name.
        if (name.rfind("pcmC", 0) == 0 && name.back() == 'p') {
            return true;
        }
    }
    return false;
}

std::string Environment(const char *name) {
    const char *value = std::getenv(name);
    return value != nullptr ? value : "";
}

} // namespace

SoundOutputPlaces SessionSoundOutputPlaces() {
    SoundOutputPlaces places;
    places.pulseServer = Environment("PULSE_SERVER");
    places.runtimeFolder = Environment("XDG_RUNTIME_DIR");
    return places;
}

bool HasSoundOutput(const SoundOutputPlaces &places) {
    if (!places.pulseServer.empty()) {
        return true;
    }
    // An empty folder would turn the socket paths into ones relative to the current directory.
    if (!places.runtimeFolder.empty()) {
        const fs::path runtime(places.runtimeFolder);
        if (Exists(runtime / "pulse" / "native") || Exists(runtime / "pipewire-0")) {
            return true;
        }
    }
    const fs::path device(places.deviceFolder);
    return Exists(fs::path(places.systemRunFolder) / "pulse" / "native") ||
           HasAlsaPlaybackDevice(device / "snd") || Exists(device / "dsp");
}

} // namespace zolte
