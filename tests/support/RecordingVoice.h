// A voice that keeps what it was asked to say instead of speaking; it "speaks" until it is
// stopped or the test says the reading ended. It is found at once unless the test makes it
// search, and then ends the search with Find.
#ifndef ZOLTE_TESTS_RECORDINGVOICE_H
#define ZOLTE_TESTS_RECORDINGVOICE_H

#include "StatementVoice.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class RecordingVoice : public StatementVoice {
  public:
    bool IsAvailable() const override { return available; }
    bool IsSearching() const override { return searching; }
    VoiceAbsence Absence() const override { return absence; }
    void SetAvailabilityListener(std::function<void()> changed) override {
        listener = std::move(changed);
    }
    void Say(const QString &text, double rate) override {
        said << text;
        rates.push_back(rate);
        speaking = true;
    }
    void Stop() override {
        if (speaking) {
            ++stops;
        }
        speaking = false;
    }
    bool IsSpeaking() const override { return speaking; }

    // Ends the search, with a voice or without one, and tells the listener as the desktop's
    // voice does.
    void Find(bool found) {
        searching = false;
        available = found;
        if (listener) {
            listener();
        }
    }

    bool available = true;
    bool searching = false;
    VoiceAbsence absence = VoiceAbsence::NoFrenchVoice;
    std::function<void()> listener;
    QStringList said;
    std::vector<double> rates;
    bool speaking = false;
    // The readings that were stopped while they went on.
    int stops = 0;
};

#endif
