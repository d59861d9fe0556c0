// The console report of the teacher's benchmarks, followed by each figure beside its target
// and whether it is met.
#ifndef BENCH_TEACHER_TARGETREPORTER_H
#define BENCH_TEACHER_TARGETREPORTER_H

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class TargetReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

  private:
    struct Figures {
        double ms = 0;        // real time per iteration
        double nsPerItem = 0; // when the benchmark counts items
        std::map<std::string, double> counters;
    };
    const Figures *Find(const std::string &name) const;
    void PrintTarget(const std::string &what, double value, double target, const char *unit) const;

    std::map<std::string, Figures> figures_;
};

} // namespace bench

#endif
