// The edge between the teacher's rules, which speak UTF-8 and keep file names as the system's
// bytes, and Qt's strings.
#ifndef ZOLTE_MAITRE_QTTEXT_H
#define ZOLTE_MAITRE_QTTEXT_H

#include <QFile>
#include <QString>

#include <string>

inline QString FromUtf8(const std::string &text) {
    return QString::fromStdString(text);
}

inline std::string ToUtf8(const QString &text) {
    return text.toStdString();
}

// A path for the system calls, and back.
inline std::string SystemPath(const QString &path) {
    return QFile::encodeName(path).toStdString();
}

inline QString FromSystemPath(const std::string &path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// A journal's date ("2024-06-01T14:05:09+02:00") as the tables show it: "2024-06-01 14:05",
// which also sorts in time order.
inline QString ShownDate(const std::string &dateTime) {
    return FromUtf8(dateTime).left(16).replace(QLatin1Char('T'), QLatin1Char(' '));
}

#endif
