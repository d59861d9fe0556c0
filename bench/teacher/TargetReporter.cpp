/*
 * Collects the figures of the benchmark runs while the console report is printed, then ends that
 * report with a Markdown table of measured values beside their targets. ReportRuns fills a map
 * keyed by the full run name, and Finalize looks names up in it once the runs are over. A
 * benchmark that was filtered out or failed leaves no entry, so its row is simply absent.
 */
#include "TargetReporter.h"

#include "TeacherSizes.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace bench {

void TargetReporter::ReportRuns(const std::vector<Run> &runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        // Aggregates such as means are passed over too, so a repeated benchmark keeps the figures
        // of its last repetition under the same name.
        if (run.error_occurred || run.run_type != Run::RT_Iteration) {
            continue;
        }
        Figures figures;
        // The adjusted time is in the run's own unit: 2500 µs × 1e-3 gives 2.5 ms, and the last
        // case, seconds, multiplies by 1e3.
        figures.ms = run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMillisecond   ? 1.0
                                                  : run.time_unit == benchmark::kMicrosecond ? 1e-3
                                                  : run.time_unit == benchmark::kNanosecond  ? 1e-6
                                                                                             : 1e3);
        for (const auto &[name, counter] : run.counters) {
            figures.counters[name] = counter.value;
        }
        if (const auto items = run.counters.find("items_per_second");
            items != run.counters.end() && items->second.value > 0) {
            // Turns a rate into a cost: 2,000,000 items per second give 500 ns per item. Without a
            // positive rate the cost stays 0, which the linearity check relies on.
            figures.nsPerItem = 1e9 / items->second.value;
        }
        figures_[run.run_name.str()] = figures;
    }
}

const TargetReporter::Figures *TargetReporter::Find(const std::string &name) const {
    const auto found = figures_.find(name);
    return found == figures_.end() ? nullptr : &found->second;
}

void TargetReporter::PrintTarget(const std::string &what, double value, double target,
                                 const char *unit) const {
    // The verdict compares the unrounded value, so 1.504 against 1.5 prints as 1.50 yet is not
    // met; a value equal to its target is met.
    std::printf("| %s | %.2f%s | %.2f%s | %s |\n", what.c_str(), value, unit, target, unit,
                value <= target ? "met" : "NOT met");
}

void TargetReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::printf("\n| figure | measured | target | |\n|---|---:|---:|---|\n");
    for (const int pupils : kClassSizes) {
        const std::string size = std::to_string(pupils);
        // The name must repeat the registered iteration count and time suffix exactly: changing
        // Iterations(15) in the registration alone would make this row vanish without an error.
        const Figures *first = Find("Window.FirstPaint/" + size + "/iterations:15/manual_time");
        if (first != nullptr && first->counters.count("ratio") != 0) {
            PrintTarget("first paint, " + size + " pupils, × minimal window (median of 15 rounds)",
                        first->counters.at("ratio"), kFirstPaintTarget, "×");
        }
    }
    for (const int pupils : kClassSizes) {
        const std::string size = std::to_string(pupils);
        if (const Figures *tabs = Find("Window.TabSwitch/" + size + "/iterations:30/manual_time")) {
            PrintTarget("longest tab switch, " + size + " pupils", tabs->counters.at("longest_ms"),
                        kTabSwitchTargetMs, " ms");
        }
    }
    for (const int pupils : kClassSizes) {
        const std::string size = std::to_string(pupils);
        if (const Figures *reading = Find("Window.Reading/" + size + "/iterations:3/manual_time")) {
            PrintTarget("longest wait of the window's events during a reading, " + size + " pupils",
                        reading->counters.at("longest_ms"), kTabSwitchTargetMs, " ms");
        }
    }
    const auto linearity = [this](const std::string &prefix, const std::string &suffix,
                                  int smallest, int largest, const std::string &what) {
        const Figures *small = Find(prefix + std::to_string(smallest) + suffix);
        const Figures *large = Find(prefix + std::to_string(largest) + suffix);
        // The positive cost at the smallest size guards the division. With 300 ns there and 420 ns
        // at the largest, the ratio is 1.40, within 1.5.
        if (small != nullptr && large != nullptr && small->nsPerItem > 0) {
            PrintTarget(what, large->nsPerItem / small->nsPerItem, kLinearTarget, "×");
        }
    };
    // The sizes come from the ends of the array, but the label spells them out, so both change
    // together.
    linearity("TeacherFolder.Read/", "/iterations:3/real_time", kClassSizes[0],
              std::end(kClassSizes)[-1], "folder read, cost of a journal line, 4000 ÷ 250 pupils");
    linearity("ResultsOfOnePupil/", "/real_time", kRecordCounts[0], std::end(kRecordCounts)[-1],
              "one pupil's results, cost of a record or line, 3200 ÷ 100 records");
    const Figures *cat = Find("cat/iterations:5/real_time");
    const Figures *results = Find("resultats/iterations:5/real_time");
    if (cat != nullptr && results != nullptr) {
        PrintTarget("resultats, 2000 pupils, × cat of the files", results->ms / cat->ms,
                    kResultsTarget, "×");
    }
    if (const Figures *history = Find("resultats --historique/iterations:5/real_time")) {
        PrintTarget("resultats --historique, peak memory × data printed",
                    history->counters.at("peak_MiB") / history->counters.at("printed_MiB"),
                    kHistoryMemoryTarget, "×");
    }
}

} // namespace bench
