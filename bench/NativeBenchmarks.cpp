#include "NativeBenchmarks.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace bench {
namespace {

template <class T>
void RegisterNative(const char *type, const BenchExpression &expression, T (*function)(T)) {
    const std::string name = std::string("native.") + type + "/" + expression.id;
    benchmark::RegisterBenchmark(name.c_str(), [function](benchmark::State &state) {
        std::vector<T> values(XValues().begin(), XValues().end());
        size_t i = 0;
        for (auto _ : state) {
            T x = values[i++ % kValueCount];
            // Keeps the compiler from computing across iterations.
            benchmark::DoNotOptimize(x);
            benchmark::DoNotOptimize(function(x));
        }
    })->Unit(benchmark::kNanosecond);
}

} // namespace

void RegisterLongDouble(const BenchExpression &expression) {
    RegisterNative<long double>("longdouble", expression, expression.longDouble);
}

void RegisterDouble(const BenchExpression &expression) {
    RegisterNative<double>("double", expression, expression.plainDouble);
}

void RegisterSnprintf() {
    benchmark::RegisterBenchmark("native.snprintf/8", [](benchmark::State &state) {
        std::vector<long double> values(XValues().begin(), XValues().end());
        size_t i = 0;
        char text[64];
        for (auto _ : state) {
            std::snprintf(text, sizeof text, "%.8Lf", values[i++ % kValueCount]);
            benchmark::DoNotOptimize(text);
        }
    })->Unit(benchmark::kNanosecond);
}

} // namespace bench
