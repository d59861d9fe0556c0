// minimal_window_start: a Qt Widgets window of the teacher's window's size, and nothing else,
// up to its first paint: the floor of a window's start.
#include "FirstPaintExit.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    FirstPaintExit exitAtPaint;
    window.installEventFilter(&exitAtPaint);
    window.resize(1100, 720);
    window.show();
    return QApplication::exec();
}
