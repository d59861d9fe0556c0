// A voice that keeps what it was asked to say instead of speaking; it "speaks" until it is
// stopped or the test says the reading ended.
#ifndef ZOLTE_TESTS_RECORDINGVOICE_H
#define ZOLTE_TESTS_RECORDINGVOICE_H

#include "StatementVoice.h"

#include <QString>
#include <QStringList>

#include <vector>

class RecordingVoice : public StatementVoice {
  public:
    bool IsAvailable() const override { return available; }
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

    bool available = true;
    QStringList said;
    std::vector<double> rates;
    bool speaking = false;
    // The readings that were stopped while they went on.
    int stops = 0;
};

#endif
