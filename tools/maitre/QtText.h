// The edge between the teacher's rules, which speak UTF-8 and keep file names as the system's
// bytes, and Qt's strings.
#ifndef ZOLTE_MAITRE_QTTEXT_H
#define ZOLTE_MAITRE_QTTEXT_H

#include "SystemPath.h"

#include <QString>

#include <string>

inline QString FromUtf8(const std::string &text) {
    return QString::fromStdString(text);
}

inline std::string ToUtf8(const QString &text) {
    return text.toStdString();
}

// A text of the teacher's rules, which starts within a sentence, as a sentence of its own.
inline QString AsSentence(const std::string &utf8) {
    QString text = FromUtf8(utf8);
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

#endif
