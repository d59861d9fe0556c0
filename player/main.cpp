// ZOLTE: arithmetic word problems for pupils, with a calculation sheet.
#include "DesktopServices.h"
#include "DesktopVoice.h"
#include "ExceptionReport.h"
#include "FirstPaint.h"
#include "MainWindow.h"
#include "PlayOrder.h"
#include "QtTranslations.h"
#include "RandomSequence.h"
#include "ReportingApplication.h"
#include "SoundOutput.h"
#include "TerminalRequest.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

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

// Prints what a lone --help or --version asks for; false when the command line asks for none.
bool AnswerOnTerminal(int argc, char *argv[]) {
    const std::vector<std::string> parameters(argv + std::min(argc, 1), argv + argc);
    switch (zolte::TerminalRequestOf(parameters)) {
    case zolte::TerminalRequest::Usage:
        std::fputs(zolte::UsageText().c_str(), stdout);
        return true;
    case zolte::TerminalRequest::Version:
        std::fputs(zolte::VersionText(ZOLTE_VERSION).c_str(), stdout);
        return true;
    case zolte::TerminalRequest::None:
        break;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[]) {
    // Before any window system is reached, so that it works on a bare terminal too.
    if (AnswerOnTerminal(argc, argv)) {
        return 0;
    }
    // Seeded once, from the clock: every load of a problem file draws a new order from it.
    zolte::OrderGenerator generator = zolte::ClockSeededGenerator();
    // The library's random sequence starts at the same place at every load: moved on from the
    // clock too, so that every start draws other numbers for the problems that draw them.
    zolte::AdvanceRandomSequence(
        std::uniform_int_distribution<uint32_t>(0, zolte::kMaxStartSteps)(generator));

    ReportingApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZOLTE"));
    InstallQtFrenchTranslations(application);
    DesktopServices services(HelpFilePath());
    DesktopVoice voice(zolte::HasSoundOutput(zolte::SessionSoundOutputPlaces()));
    application.SetErrorReport([&services](const QString &text) {
        services.ReportError(QApplication::activeWindow(), text);
    });

    // Qt has taken its own options out of the arguments; every other one is a parameter, a
    // file name with blanks inside included.
    const LaunchArguments startup{QCoreApplication::arguments().mid(1),
                                  QCoreApplication::applicationFilePath()};
    // A start-up that cannot go on (memory that cannot be had) ends after the report, before
    // the window is used.
    std::unique_ptr<MainWindow> form;
    try {
        form = std::make_unique<MainWindow>(startup, generator, services, voice);
        if (services.ProgramEndRequested()) {
            return kProgramEndStatus;
        }
    } catch (...) {
        services.ReportError(nullptr, ExceptionReportText(std::current_exception()));
        return 1;
    }
    form->show();
    // The engine takes a second or two to list its voices: it starts once the window is on
    // the screen, and the reading button waits for it.
    RunAfterFirstPaint(*form, [&voice] { voice.Start(); });
    return QApplication::exec();
}
