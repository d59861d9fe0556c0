// The user's own settings of the programs (zoom, voice): zolte/zolte.conf in the user's
// configuration folder, never selmanto.ini, which belongs to the installation.
#ifndef ZOLTE_USERSETTINGS_H
#define ZOLTE_USERSETTINGS_H

#include <QSettings>

#include <memory>

// The file, looked up at each call rather than cached as QSettings' own user folder is, so
// that it follows $XDG_CONFIG_HOME as it stands.
std::unique_ptr<QSettings> OpenUserSettings();

#endif
