// teacher_window_start FOLDER: zolte-maitre's start on the folder, as its main makes it, up to
// the window's first paint.
#include "FirstPaintExit.h"
#include "QtText.h"
#include "QtTranslations.h"
#include "ReportingApplication.h"
#include "TeacherServices.h"
#include "TeacherWindow.h"
#include "WindowTitle.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    ReportingApplication application(argc, argv);
    if (argc != 2) {
        return 2;
    }
    QApplication::setApplicationName(QStringLiteral("zolte-maitre"));
    InstallQtFrenchTranslations(application);
    QApplication::setApplicationDisplayName(TeacherWindowTitle());
    DialogServices services;
    TeacherWindow window(argv[1], QStringLiteral("banc"), services);
    FirstPaintExit exitAtPaint;
    window.installEventFilter(&exitAtPaint);
    window.show();
    return QApplication::exec();
}
