// The name of the teacher's window, its dialogs and its messages.
#ifndef ZOLTE_MAITRE_WINDOWTITLE_H
#define ZOLTE_MAITRE_WINDOWTITLE_H

#include <QString>

inline QString TeacherWindowTitle() {
    return QStringLiteral("ZOLTE – Espace enseignant");
}

#endif
