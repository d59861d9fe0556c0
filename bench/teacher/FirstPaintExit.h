// Ends the program at once when a window first paints: what the start-up benchmarks time,
// with nothing of the program's end (a reading under way, the window's teardown) in it.
#ifndef BENCH_TEACHER_FIRSTPAINTEXIT_H
#define BENCH_TEACHER_FIRSTPAINTEXIT_H

#include <QEvent>
#include <QObject>

#include <cstdlib>

class FirstPaintExit : public QObject {
  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        const bool handled = QObject::eventFilter(watched, event);
        if (event->type() == QEvent::Paint) {
            std::_Exit(0);
        }
        return handled;
    }
};

#endif
