// zolte-maitre: the teacher's window on the installation's data folder, found as the player
// finds it.
#include "InstallationDataFolder.h"
#include "QtText.h"
#include "QtTranslations.h"
#include "ReportingApplication.h"
#include "TeacherServices.h"
#include "TeacherWindow.h"
#include "TerminalRequest.h"
#include "WindowTitle.h"

#include <QApplication>
#include <QMessageBox>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const char *kUsageText =
    "Utilisation : zolte-maitre\n"
    "              zolte-maitre --help | --version\n"
    "\n"
    "L'espace de l'enseignant pour ZOLTE : les élèves et leurs fichiers, leurs résultats, et\n"
    "les fichiers de problèmes, ouverts, vérifiés et enregistrés comme ZOLTE les lit. Le\n"
    "dossier des élèves est celui de ZOLTE (selmanto.ini, section [Installation], valeur\n"
    "Dossier, suivie de Exer6 ; sans elle, le dossier du programme).\n"
    "\n"
    "Options :\n"
    "  --help, -h   affiche cette aide\n"
    "  --version    affiche la version\n"
    "\n"
    "État de sortie : 0 à la fermeture de la fenêtre, 1 quand le dossier des élèves est\n"
    "introuvable.\n";

} // namespace

// The parameters skip the program's name: with argc 3 they are argv[1] and argv[2]. With argc 0,
// std::min keeps the start of the range at argv, so the range is empty instead of starting past
// its end.
int main(int argc, char *argv[]) {
    // Before any window system is reached, so that it works on a bare terminal too.
    const std::vector<std::string> parameters(argv + std::min(argc, 1), argv + argc);
    switch (zolte::TerminalRequestOf(parameters)) {
    case zolte::TerminalRequest::Usage:
        std::fputs(kUsageText, stdout);
        return 0;
    case zolte::TerminalRequest::Version:
        std::fputs(zolte::ProgramVersionText("zolte-maitre", ZOLTE_VERSION).c_str(), stdout);
        return 0;
    case zolte::TerminalRequest::None:
        break;
    }
    // Built before the steps below, which need it: the translations are installed on it, the
    // message boxes need a running QApplication, and applicationFilePath() starts the search for
    // the folder.
    ReportingApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zolte-maitre"));
    InstallQtFrenchTranslations(application);
    QApplication::setApplicationDisplayName(TeacherWindowTitle());
    QApplication::setDesktopFileName(QStringLiteral("zolte-maitre"));
    const std::optional<InstallationDataFolder> folder = FindInstallationDataFolder(
        zolte::ProcessEnvironment, SystemPath(QCoreApplication::applicationFilePath()));
    // A folder can be returned although its settings could not be read, so this case is tested
    // first and has its own message. After this test and the next, the folder may be dereferenced.
    if (folder && folder->SettingsUnreadable()) {
        QMessageBox::critical(nullptr, TeacherWindowTitle(),
                              FromUtf8(UnreadableSettingsText(*folder)));
        return 1;
    }
    if (!folder) {
        QMessageBox::critical(nullptr, TeacherWindowTitle(),
                              QStringLiteral("Le dossier des élèves est introuvable."));
        return 1;
    }
    // Declared before the window, which receives it by reference: locals are destroyed in reverse
    // order, so the dialogs outlive the window. The error report holds the same reference.
    DialogServices services;
    // An error that escapes a handler is shown, and the window goes on with its next event.
    application.SetErrorReport([&services](const QString &text) {
        services.ShowError(QApplication::activeWindow(), text);
    });
    // The window lives on the stack without a parent, so it is destroyed when main returns, after
    // the event loop has ended.
    TeacherWindow window(folder->path, FromSystemPath(OriginText(*folder)), services);
    window.show();
    return QApplication::exec();
}
