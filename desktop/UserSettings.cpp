/*
 * Opens the settings by an explicit path, in INI format; the caller owns the object, whose
 * destruction writes pending changes.
 */
#include "UserSettings.h"

#include <QDir>
#include <QStandardPaths>

std::unique_ptr<QSettings> OpenUserSettings() {
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    return std::make_unique<QSettings>(folder.filePath(QStringLiteral("zolte/zolte.conf")),
                                       QSettings::IniFormat);
}
