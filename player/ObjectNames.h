// Object names for a window's controls, by which tests and tools find them.
#ifndef ZOLTE_OBJECTNAMES_H
#define ZOLTE_OBJECTNAMES_H

#include <QString>
#include <QWidget>

#include <initializer_list>
#include <utility>

inline void SetObjectNames(std::initializer_list<std::pair<QWidget *, const char *>> controls) {
    for (const auto &[control, name] : controls) {
        control->setObjectName(QString::fromLatin1(name));
    }
}

#endif
