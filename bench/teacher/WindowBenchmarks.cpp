#include "WindowBenchmarks.h"

#include "ChildProcess.h"
#include "ExercisesTab.h"
#include "FolderReader.h"
#include "GeneratedFolder.h"
#include "TeacherServices.h"
#include "TeacherSizes.h"
#include "TeacherWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace bench {
namespace {

// Tells when a window has painted.
class PaintWatch : public QObject {
  public:
    bool painted = false;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        painted = painted || event->type() == QEvent::Paint;
        return QObject::eventFilter(watched, event);
    }
};

// Shows the window and runs its events until it has painted; the time of it all.
double ShowUntilPainted(QWidget &window) {
    PaintWatch watch;
    window.installEventFilter(&watch);
    QElapsedTimer timer;
    timer.start();
    window.show();
    while (!watch.painted) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    window.removeEventFilter(&watch);
    return seconds;
}

// Dialogs that nothing opens during a benchmark.
class SilentServices : public TeacherServices {
  public:
    std::optional<QString> ChooseCsvFile(QWidget *) override { return std::nullopt; }
    std::optional<QString> ChooseProblemFileToOpen(QWidget *, const QString &) override {
        return std::nullopt;
    }
    std::optional<QString> ChooseProblemFileToSave(QWidget *, const QString &) override {
        return std::nullopt;
    }
    std::optional<QString> ChooseExportFile(QWidget *, const QString &) override {
        return std::nullopt;
    }
    std::optional<QString> ChoosePdfFile(QWidget *, const QString &) override {
        return std::nullopt;
    }
    bool Print(QWidget *, QTextDocument &) override { return false; }
    bool Ask(QWidget *, const QString &) override { return true; }
    // The last answer, the cancel, as when the box is closed.
    int Choose(QWidget *, const QString &, const QStringList &answers) override {
        return static_cast<int>(answers.size()) - 1;
    }
    void ShowError(QWidget *, const QString &) override {}
    void ShowInformation(QWidget *, const QString &) override {}
};

void WaitForFolder(const TeacherWindow &window) {
    while (!window.Reader().HasRead() || window.Reader().IsReading()) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// A program's start to its window's first paint, as the teacher starts it.
void StartToFirstPaint(benchmark::State &state, const std::vector<std::string> &arguments) {
    for (auto _ : state) {
        if (RunChild(arguments, "/dev/null").status != 0) {
            state.SkipWithError("the program failed");
            break;
        }
    }
}

void MinimalFirstPaint(benchmark::State &state) {
    StartToFirstPaint(state, {MINIMAL_WINDOW_START});
}

// A program's start to its window's first paint, in seconds; a negative time when it failed.
double SecondsToFirstPaint(const std::vector<std::string> &arguments) {
    const auto start = std::chrono::steady_clock::now();
    if (RunChild(arguments, "/dev/null").status != 0) {
        return -1;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The folder is read after the first paint, off the window's thread, whatever its size. Each
// round starts the minimal window, then the teacher's, so that both meet the same load of a
// shared machine; the ratio is the median of the rounds' ratios.
void TeacherFirstPaint(benchmark::State &state) {
    const std::vector<std::string> teacher = {
        TEACHER_WINDOW_START, GeneratedFolder({static_cast<int>(state.range(0)), kJournalLines})};
    std::vector<double> ratios;
    for (auto _ : state) {
        const double minimal = SecondsToFirstPaint({MINIMAL_WINDOW_START});
        const double window = SecondsToFirstPaint(teacher);
        if (minimal <= 0 || window <= 0) {
            state.SkipWithError("the program failed");
            break;
        }
        state.SetIterationTime(window);
        ratios.push_back(window / minimal);
    }
    if (!ratios.empty()) {
        std::sort(ratios.begin(), ratios.end());
        const size_t middle = ratios.size() / 2;
        state.counters["ratio"] =
            ratios.size() % 2 == 1 ? ratios[middle] : (ratios[middle - 1] + ratios[middle]) / 2;
    }
}

// Each tab in turn, from the first paint on: the longest time that a switch keeps the events
// waiting, during the reading and after it.
void TabSwitch(benchmark::State &state) {
    const std::string folder = GeneratedFolder({static_cast<int>(state.range(0)), kJournalLines});
    SilentServices services;
    TeacherWindow window(folder, QStringLiteral("banc"), services);
    ShowUntilPainted(window);
    double longest = 0;
    int tab = 0;
    for (auto _ : state) {
        tab = (tab + 1) % window.Tabs().count();
        QElapsedTimer timer;
        timer.start();
        window.Tabs().setCurrentIndex(tab);
        QApplication::processEvents();
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        longest = std::max(longest, seconds);
        state.SetIterationTime(seconds);
        if (state.iterations() % 10 == 0) {
            WaitForFolder(window);
        }
    }
    state.counters["longest_ms"] = longest * 1000;
    WaitForFolder(window);
}

// A reading of the folder from its start to its tables shown: the longest time that the
// window's events wait, the tables' filling on the window's thread included.
void FreezeDuringRead(benchmark::State &state) {
    const std::string folder = GeneratedFolder({static_cast<int>(state.range(0)), kJournalLines});
    SilentServices services;
    TeacherWindow window(folder, QStringLiteral("banc"), services);
    ShowUntilPainted(window);
    WaitForFolder(window);
    double longest = 0;
    for (auto _ : state) {
        QElapsedTimer whole;
        whole.start();
        window.Reader().Read();
        while (window.Reader().IsReading()) {
            QElapsedTimer timer;
            timer.start();
            QApplication::processEvents(QEventLoop::AllEvents);
            longest = std::max(longest, static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
        state.SetIterationTime(static_cast<double>(whole.nsecsElapsed()) / 1e9);
    }
    state.counters["longest_ms"] = longest;
}

} // namespace

void RegisterWindowBenchmarks() {
    benchmark::RegisterBenchmark("Window.FirstPaint/minimal", MinimalFirstPaint)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(10);
    auto *first = benchmark::RegisterBenchmark("Window.FirstPaint", TeacherFirstPaint);
    auto *tabs = benchmark::RegisterBenchmark("Window.TabSwitch", TabSwitch);
    auto *reading = benchmark::RegisterBenchmark("Window.Reading", FreezeDuringRead);
    for (const int pupils : kClassSizes) {
        first->Arg(pupils);
        tabs->Arg(pupils);
        reading->Arg(pupils);
    }
    reading->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
    first->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);
    tabs->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
}

} // namespace bench
