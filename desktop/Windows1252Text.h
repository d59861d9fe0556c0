// The edge between the player's Windows-1252 texts and Qt's strings.
#ifndef ZOLTE_WINDOWS1252TEXT_H
#define ZOLTE_WINDOWS1252TEXT_H

#include <QString>

#include <string>

// The Qt string of Windows-1252 bytes.
QString FromWindows1252(const std::string &bytes);

// The Windows-1252 bytes of a Qt string; a character that the set cannot show becomes '?'.
std::string ToWindows1252(const QString &text);

#endif
