// minimal_window_start: a Qt Widgets window of the teacher's window's size with a line of text,
// and nothing else, up to its first paint: the floor of a window's start. The text counts (see
// bench/startup/MinimalWindow.cpp): a window without any never loads a font.
#include "FirstPaintExit.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Bonjour !"), &window));
    FirstPaintExit exitAtPaint;
    window.installEventFilter(&exitAtPaint);
    window.resize(1100, 720);
    window.show();
    return QApplication::exec();
}
