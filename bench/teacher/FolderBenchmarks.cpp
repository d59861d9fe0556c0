#include "FolderBenchmarks.h"

#include "ChildProcess.h"
#include "GeneratedFolder.h"
#include "ResultsTable.h"
#include "TeacherFolder.h"
#include "TeacherSizes.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace bench {
namespace {

// The whole folder into the model, as the window's reader does: items are journal lines.
void ReadFolder(benchmark::State &state) {
    const FolderShape shape{static_cast<int>(state.range(0)), kJournalLines};
    const std::string folder = GeneratedFolder(shape);
    for (auto _ : state) {
        const zolte::teaching::TeacherFolder read = zolte::teaching::TeacherFolder::Read(folder);
        benchmark::DoNotOptimize(read.Results().size());
    }
    state.SetItemsProcessed(state.iterations() * shape.pupils * shape.journalLines);
}

// One pupil of many problem files and series: each record finds its last series in the
// journal read once. Items are records + journal lines, whose cost must stay flat.
void ResultsOfOnePupil(benchmark::State &state) {
    const int records = static_cast<int>(state.range(0));
    const FolderShape shape{1, records * kSeriesPerRecord, records};
    const std::string folder = GeneratedFolder(shape);
    for (auto _ : state) {
        const zolte::teaching::PupilResults pupil =
            zolte::teaching::ReadPupilResults(folder, "e00000");
        benchmark::DoNotOptimize(zolte::teaching::ResultRows(pupil).size());
    }
    state.SetItemsProcessed(state.iterations() * (shape.records + shape.journalLines));
}

std::string Scratch() {
    return std::string(BENCH_DATA_FOLDER) + "/output-" + std::to_string(getpid());
}

// A program on the whole folder, as a shell runs it, its output to a file.
void RunOnFolder(benchmark::State &state, const std::vector<std::string> &command, bool withFiles) {
    const std::string folder = GeneratedFolder({kSchoolPupils, kJournalLines});
    std::vector<std::string> arguments = command;
    if (withFiles) {
        const std::vector<std::string> files = FilesOf(folder);
        arguments.insert(arguments.end(), files.begin(), files.end());
    } else {
        arguments.insert(arguments.end(), {"--dossier", folder});
    }
    const std::string output = Scratch();
    ChildRun run;
    for (auto _ : state) {
        run = RunChild(arguments, output);
        if (run.status != 0) {
            state.SkipWithError("the program failed");
            break;
        }
    }
    const double printed = static_cast<double>(std::filesystem::file_size(output));
    state.counters["printed_MiB"] = printed / (1 << 20);
    state.counters["peak_MiB"] = static_cast<double>(run.maxResidentKiB) / 1024;
    state.counters["data_MiB"] = static_cast<double>(BytesOf(folder)) / (1 << 20);
    std::filesystem::remove(output);
}

void Cat(benchmark::State &state) {
    RunOnFolder(state, {"cat"}, true);
}

void Results(benchmark::State &state) {
    RunOnFolder(state, {ZOLTE_OUTILS, "resultats"}, false);
}

void History(benchmark::State &state) {
    RunOnFolder(state, {ZOLTE_OUTILS, "resultats", "--historique"}, false);
}

} // namespace

void RegisterFolderBenchmarks() {
    // The programs first, while this process is small: see ChildRun.
    using Function = void (*)(benchmark::State &);
    for (const auto &[name, function] : {std::pair<const char *, Function>{"cat", Cat},
                                         {"resultats", Results},
                                         {"resultats --historique", History}}) {
        benchmark::RegisterBenchmark(name, function)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(5);
    }
    auto *read = benchmark::RegisterBenchmark("TeacherFolder.Read", ReadFolder);
    for (const int pupils : kClassSizes) {
        read->Arg(pupils);
    }
    read->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
    auto *one = benchmark::RegisterBenchmark("ResultsOfOnePupil", ResultsOfOnePupil);
    for (const int records : kRecordCounts) {
        one->Arg(records);
    }
    one->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace bench
