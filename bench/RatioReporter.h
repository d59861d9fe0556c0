// The console report, followed by the table of medians, the ratios of FORMIX to its peers and
// whether each target is met.
#ifndef BENCH_RATIOREPORTER_H
#define BENCH_RATIOREPORTER_H

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

  private:
    // Nanoseconds of CPU time per operation, by benchmark name; medians when the runs were
    // repeated, otherwise the single run.
    std::map<std::string, double> times_;
    bool hasMedians_ = false;

    double Time(const std::string &name) const;
    void PrintEvaluation(std::ostream &out) const;
    void PrintCompilation(std::ostream &out) const;
    void PrintOthers(std::ostream &out) const;
    void PrintFixedPart(std::ostream &out) const;
    void PrintDefvarGrowth(std::ostream &out) const;
    double NanosecondsPerName(int count) const;
    void PrintTargets(std::ostream &out) const;
};

} // namespace bench

#endif
