#include "FirstPaint.h"

#include <QEvent>
#include <QTimer>

#include <utility>

namespace {

// Watches the window's events until its first paint; a child of the window, so that it ends
// with it.
class FirstPaintWatch : public QObject {
  public:
    FirstPaintWatch(QWidget &window, std::function<void()> task)
        : QObject(&window), window_(window), task_(std::move(task)) {
        window_.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == &window_ && event->type() == QEvent::Paint) {
            window_.removeEventFilter(this);
            // The paint is flushed to the screen when its event has been handled: the task runs
            // at the next turn of the event loop.
            QTimer::singleShot(0, this, [this] {
                task_();
                deleteLater();
            });
        }
        return false;
    }

  private:
    QWidget &window_;
    std::function<void()> task_;
};

} // namespace

void RunAfterFirstPaint(QWidget &window, std::function<void()> task) {
    new FirstPaintWatch(window, std::move(task));
}
