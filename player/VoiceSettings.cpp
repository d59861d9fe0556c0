/*
 * Loads and stores the voice settings through the QSettings object that OpenUserSettings returns.
 * The speed passes through the same clamp in both directions.
 */
#include "VoiceSettings.h"

#include "UserSettings.h"

namespace {

const QString kReadEachStatementKey = QStringLiteral("voix/lectureAutomatique");
const QString kSpeedKey = QStringLiteral("voix/vitesse");

} // namespace

VoiceSettings ReadVoiceSettings() {
    const std::unique_ptr<QSettings> file = OpenUserSettings();
    VoiceSettings settings;
    const QString readEach = file->value(kReadEachStatementKey).toString().trimmed().toLower();
    // The comparison uses trimmed lower-case text, so " TRUE " and "1" both turn reading on; other
    // text or a missing key keeps the default.
    if (readEach == QLatin1String("true") || readEach == QLatin1String("1")) {
        settings.readEachStatement = true;
    }
    bool isNumber = false;
    const int speed = file->value(kSpeedKey).toInt(&isNumber);
    // A missing or non-numeric speed keeps the default.
    if (isNumber) {
        settings.speedPercent = zolte::ClampedSpeedPercent(speed);
    }
    return settings;
}

void WriteVoiceSettings(const VoiceSettings &settings) {
    const std::unique_ptr<QSettings> file = OpenUserSettings();
    file->setValue(kReadEachStatementKey, settings.readEachStatement);
    file->setValue(kSpeedKey, zolte::ClampedSpeedPercent(settings.speedPercent));
}
