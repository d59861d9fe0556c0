// The speech engine's start put off until the window has been painted: the task waits for the
// window to show, runs once, and never runs for a window destroyed before its first paint.
#include "FirstPaint.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A window that counts its paints.
class CountingWindow : public QWidget {
  public:
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

TEST(FirstPaintTest, TaskRunsOnceAfterTheWindowIsPainted) {
    CountingWindow window;
    window.resize(200, 100);
    int runs = 0;
    int paintsBefore = 0;
    RunAfterFirstPaint(window, [&] {
        ++runs;
        paintsBefore = window.paints;
    });
    QTest::qWait(50);
    EXPECT_EQ(runs, 0);

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&runs] { return runs > 0; }));
    EXPECT_GE(paintsBefore, 1);
    // Later paints run nothing more.
    window.repaint();
    window.hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    EXPECT_EQ(runs, 1);
}

TEST(FirstPaintTest, WindowDestroyedFirstRunsNothing) {
    int runs = 0;
    {
        auto window = std::make_unique<QWidget>();
        RunAfterFirstPaint(*window, [&runs] { ++runs; });
        window->show();
        // Destroyed before the event loop has painted it.
    }
    QTest::qWait(50);
    EXPECT_EQ(runs, 0);
}

} // namespace
