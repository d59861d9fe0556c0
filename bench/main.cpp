// formix_bench: FORMIX, muparser and native C++ on the same expressions, in one run, followed
// by the ratios of FORMIX to its peers.
#include "BenchExpressions.h"
#include "FormixBenchmarks.h"
#include "MuparserBenchmarks.h"
#include "NativeBenchmarks.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

namespace {

// The engines must compute the same thing, or the comparison means nothing.
bool EnginesAgree() {
    bool agree = true;
    for (const bench::BenchExpression &e : bench::Expressions()) {
        for (double x :
             {bench::XValues().front(), bench::XValues()[517], bench::XValues().back()}) {
            const double exact = static_cast<double>(e.longDouble(x));
            for (double other :
                 {bench::FormixValue(e, x), bench::MuparserValue(e, x), e.plainDouble(x)}) {
                if (!(std::fabs(other - exact) <= 1e-9 * std::fabs(exact))) {
                    std::fprintf(stderr, "%s at %g: %.17g instead of %.17g\n", e.id, x, other,
                                 exact);
                    agree = false;
                }
            }
        }
    }
    return agree;
}

void RegisterAll() {
    for (const bench::BenchExpression &e : bench::Expressions()) {
        bench::RegisterFormixEval(e);
        bench::RegisterMuparserEval(e);
        bench::RegisterLongDouble(e);
        bench::RegisterDouble(e);
        bench::RegisterFormixCompile(e);
        bench::RegisterMuparserCompile(e);
        bench::RegisterFormixCalc(e);
        bench::RegisterMuparserOneShot(e);
    }
    bench::RegisterFormixSheet();
    bench::RegisterMuparserSheet();
    bench::RegisterFormixFormat();
    bench::RegisterSnprintf();
}

} // namespace

int main(int argc, char **argv) {
    if (!EnginesAgree()) {
        return 1;
    }
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
