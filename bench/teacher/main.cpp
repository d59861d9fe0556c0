// teacher_bench: the teacher's side at a school's size, on folders that it generates once: the
// folder's reading, one pupil's results, the tool against `cat`, the window's first paint and
// its tab switches; then each figure beside its target.
#include "FolderBenchmarks.h"
#include "TargetReporter.h"
#include "WindowBenchmarks.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    bench::RegisterFolderBenchmarks();
    bench::RegisterWindowBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    bench::TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
