/*
 * Times the expressions as directly compiled C++ in long double, double and, where a function
 * exists, on six-byte operations, with snprintf as the peer of FORMATEREAL. The public functions
 * choose the type and the function pointer, and RegisterNative builds the row's name and its loop.
 * The names must match those that RatioReporter looks up.
 */
#include "NativeBenchmarks.h"

#include "SixByteExpressions.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace bench {
namespace {

// Keeps the compiler from computing across iterations. Not benchmark::DoNotOptimize: on a double,
// GCC 12 may take its register alternative and hand the function other bits than the value.
template <class T> void HideValue(T &value) {
    // The "+m" operand puts the value in memory and tells the compiler that it may have changed
    // there, so the call that follows cannot be computed ahead or moved out of the loop.
    asm volatile("" : "+m"(value));
}

template <class T>
void RegisterNative(const char *type, const BenchExpression &expression, T (*function)(T)) {
    const std::string name = std::string("native.") + type + "/" + expression.id;
    benchmark::RegisterBenchmark(name.c_str(), [function](benchmark::State &state) {
        // The values are converted to T before the loop, so no conversion is timed. The lambda
        // copies the function pointer and needs nothing of the expression later.
        std::vector<T> values(XValues().begin(), XValues().end());
        size_t i = 0;
        for (auto _ : state) {
            T x = values[i++ % kValueCount];
            HideValue(x);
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

void RegisterSixByte(const BenchExpression &expression) {
    // A null function means that there is no six-byte version: no row is registered, and the
    // report shows a dash for it.
    if (const SixByteFunction function = SixByteExpression(expression.id)) {
        RegisterNative<double>("sixbyte", expression, function);
    }
}

void RegisterSnprintf() {
    benchmark::RegisterBenchmark("native.snprintf/8", [](benchmark::State &state) {
        std::vector<long double> values(XValues().begin(), XValues().end());
        size_t i = 0;
        // Values from 0.5 to below 3 with 8 decimals take 10 characters and the terminator, well
        // within 64.
        char text[64];
        for (auto _ : state) {
            std::snprintf(text, sizeof text, "%.8Lf", values[i++ % kValueCount]);
            benchmark::DoNotOptimize(text);
        }
    })->Unit(benchmark::kNanosecond);
}

} // namespace bench
