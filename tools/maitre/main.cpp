// zolte-maitre: the teacher's window on the installation's data folder, found as the player
// finds it.
#include "InstallationDataFolder.h"
#include "QtText.h"
#include "QtTranslations.h"
#include "ReportingApplication.h"
#include "TeacherServices.h"
#include "TeacherWindow.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[]) {
    ReportingApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zolte-maitre"));
    InstallQtFrenchTranslations(application);
    QApplication::setApplicationDisplayName(QStringLiteral("ZOLTE – Espace enseignant"));
    QApplication::setDesktopFileName(QStringLiteral("zolte-maitre"));
    const std::optional<InstallationDataFolder> folder = FindInstallationDataFolder(
        zolte::ProcessEnvironment, SystemPath(QCoreApplication::applicationFilePath()));
    if (folder && folder->SettingsUnreadable()) {
        QMessageBox::critical(nullptr, QStringLiteral("ZOLTE – Espace enseignant"),
                              FromUtf8(UnreadableSettingsText(*folder)));
        return 1;
    }
    if (!folder) {
        QMessageBox::critical(nullptr, QStringLiteral("ZOLTE – Espace enseignant"),
                              QStringLiteral("Le dossier des élèves est introuvable."));
        return 1;
    }
    DialogServices services;
    // An error that escapes a handler is shown, and the window goes on with its next event.
    application.SetErrorReport([&services](const QString &text) {
        services.ShowError(QApplication::activeWindow(), text);
    });
    TeacherWindow window(folder->path, FromSystemPath(OriginText(*folder)), services);
    window.show();
    return QApplication::exec();
}
