// formix_bench: FORMIX, muparser and native C++ on the same expressions, in one run, followed
// by the ratios of FORMIX to its peers.
#include "BenchExpressions.h"
#include "FormixBenchmarks.h"
#include "MuparserBenchmarks.h"
#include "NativeBenchmarks.h"
#include "RatioReporter.h"
#include "SixByteExpressions.h"
#include "formix.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>

namespace {

// The FORMIX figures are those of the shared library, although the program also holds a copy of
// the engine's six-byte operations.
bool MeasuresTheSharedLibrary() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&EVAL), &info) == 0 || info.dli_fname == nullptr ||
        std::strstr(info.dli_fname, "libformix.so") == nullptr) {
        std::fprintf(stderr, "EVAL does not come from libformix.so\n");
        return false;
    }
    return true;
}

// The engines must compute the same thing, or the comparison means nothing; the six-byte C++
// version computes exactly what FORMIX computes.
bool EnginesAgree() {
    bool agree = true;
    for (const bench::BenchExpression &e : bench::Expressions()) {
        const bench::SixByteFunction sixByte = bench::SixByteExpression(e.id);
        for (double x : bench::XValues()) {
            if (sixByte != nullptr && sixByte(x) != bench::FormixValue(e, x)) {
                std::fprintf(stderr, "%s at %g: six-byte C++ %.17g, FORMIX %.17g\n", e.id, x,
                             sixByte(x), bench::FormixValue(e, x));
                agree = false;
            }
        }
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
        bench::RegisterSixByte(e);
        bench::RegisterFormixCompile(e);
        bench::RegisterMuparserCompile(e);
        bench::RegisterFormixCalc(e);
        bench::RegisterMuparserOneShot(e);
    }
    bench::RegisterFormixEvalOfX();
    bench::RegisterFloor();
    bench::RegisterFormixDefvarGrowth();
    bench::RegisterFormixSheet();
    bench::RegisterMuparserSheet();
    bench::RegisterFormixFormat();
    bench::RegisterSnprintf();
}

} // namespace

int main(int argc, char **argv) {
    if (!MeasuresTheSharedLibrary() || !EnginesAgree()) {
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
