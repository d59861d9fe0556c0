// How the voice reads, per user: whether each new statement is read at once, and how fast.
#ifndef ZOLTE_VOICESETTINGS_H
#define ZOLTE_VOICESETTINGS_H

#include "SpeakingRate.h"

struct VoiceSettings {
    // For pupils who cannot read the screen at all: every statement shown is read aloud.
    bool readEachStatement = false;
    // In percent of an adult's normal rate.
    int speedPercent = zolte::kDefaultSpeedPercent;
};

// The settings of the user, each missing or unreadable value at its default.
VoiceSettings ReadVoiceSettings();
void WriteVoiceSettings(const VoiceSettings &settings);

#endif
