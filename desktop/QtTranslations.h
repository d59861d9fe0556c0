// Qt's own texts in French: the open dialog, the edit boxes' context menus and the standard
// buttons. The program speaks French whatever the locale, so Qt must too.
#ifndef ZOLTE_QTTRANSLATIONS_H
#define ZOLTE_QTTRANSLATIONS_H

class QCoreApplication;

// Loads qtbase_fr.qm from Qt's translations folder into the application, with the French names
// of the file types that the file lacks. False when the file is not there (the package of Qt's
// translations is missing): Qt's other texts then stay English.
bool InstallQtFrenchTranslations(QCoreApplication &application);

#endif
