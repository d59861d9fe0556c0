// A file name between Qt's strings and the bytes that the system calls take, in the encoding
// of the file names (Qt's choice, from the locale): the one conversion of both programs.
#ifndef ZOLTE_DESKTOP_SYSTEMPATH_H
#define ZOLTE_DESKTOP_SYSTEMPATH_H

#include <QFile>
#include <QString>

#include <string>

inline std::string SystemPath(const QString &path) {
    return QFile::encodeName(path).toStdString();
}

inline QString FromSystemPath(const std::string &path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

#endif
