// zolte-maitre: the teacher's window on the installation's data folder, found as the player
// finds it.
#include "InstallationDataFolder.h"
#include "QtText.h"
#include "TeacherServices.h"
#include "TeacherWindow.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zolte-maitre"));
    QApplication::setApplicationDisplayName(QStringLiteral("ZOLTE – Espace enseignant"));
    QApplication::setDesktopFileName(QStringLiteral("zolte-maitre"));
    const std::optional<InstallationDataFolder> folder = FindInstallationDataFolder(
        zolte::ProcessEnvironment, SystemPath(QCoreApplication::applicationFilePath()));
    if (!folder) {
        QMessageBox::critical(nullptr, QStringLiteral("ZOLTE – Espace enseignant"),
                              QStringLiteral("Le dossier des élèves est introuvable."));
        return 1;
    }
    const QString origin = folder->settingsFile.empty()
                               ? QStringLiteral("dossier du programme")
                               : QStringLiteral("Dossier de [Installation] dans ") +
                                     FromSystemPath(folder->settingsFile);
    DialogServices services;
    TeacherWindow window(folder->path, origin, services);
    window.show();
    return QApplication::exec();
}
