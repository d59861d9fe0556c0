// ZOLTE: arithmetic word problems for pupils, with a calculation sheet.
#include "AboutBox.h"
#include "DesktopServices.h"
#include "MainWindow.h"
#include "PlayOrder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The help file: beside the program in the build folder and in the sample installation, in the
// shared data folder (share/zolte beside bin) once installed.
QString HelpFilePath() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString beside = programFolder.filePath(QStringLiteral("ZOLTE.HLP"));
    const QString installed =
        QDir::cleanPath(programFolder.filePath(QStringLiteral("../share/zolte/ZOLTE.HLP")));
    return QFileInfo::exists(beside) || !QFileInfo::exists(installed) ? beside : installed;
}

} // namespace

int main(int argc, char *argv[]) {
    // Seeded once, from the clock: every load of a problem file draws a new order from it.
    zolte::OrderGenerator generator = zolte::ClockSeededGenerator();

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZOLTE"));
    DesktopServices services(HelpFilePath());

    // Qt has taken its own options out of the arguments; every other one is a parameter, a
    // file name with blanks inside included.
    const LaunchArguments startup{QCoreApplication::arguments().mid(1),
                                  QCoreApplication::applicationFilePath()};
    MainWindow form(startup, generator, services);
    if (services.ProgramEndRequested()) {
        return 0;
    }
    AboutBox aboutBox;
    services.SetAboutBox(&aboutBox);
    form.show();
    return QApplication::exec();
}
