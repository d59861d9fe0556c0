/*
 * Times muparser on the shared expressions and sheet lines, in rows that pair with those of
 * FORMIX. The parser reads its variables through the addresses given to DefineVar, so a plain
 * assignment changes what the next Eval sees. Because parsing happens in the first Eval after
 * SetExpr, the place of these two calls decides what a row measures. The row names are the keys
 * that RatioReporter searches for.
 */
#include "MuparserBenchmarks.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <string>
#include <vector>

namespace bench {
namespace {

std::string Name(const char *what, const BenchExpression &expression) {
    return std::string("muparser.") + what + "/" + expression.id;
}

} // namespace

// The expression is captured by reference and must outlive the benchmark run.
void RegisterMuparserEval(const BenchExpression &expression) {
    benchmark::RegisterBenchmark(Name("Eval", expression).c_str(), [&expression](
                                                                       benchmark::State &state) {
        // Declared before the parser, which holds its address, so x is destroyed after it.
        double x = XValues().front();
        mu::Parser parser;
        parser.DefineVar("X", &x);
        parser.SetExpr(expression.muparser);
        // This Eval does the parsing ahead of the loop, which then times only evaluations of the
        // parsed form.
        parser.Eval();
        const std::vector<double> &values = XValues();
        size_t i = 0;
        for (auto _ : state) {
            x = values[i++ % kValueCount];
            benchmark::DoNotOptimize(parser.Eval());
        }
    })->Unit(benchmark::kNanosecond);
}

void RegisterMuparserCompile(const BenchExpression &expression) {
    benchmark::RegisterBenchmark(Name("Compile", expression).c_str(), [&expression](
                                                                          benchmark::State &state) {
        double x = XValues().front();
        mu::Parser parser;
        parser.DefineVar("X", &x);
        const std::string text = expression.muparser;
        for (auto _ : state) {
            // Setting the text again, even the same one, makes the next Eval parse it anew;
            // without this call only the first iteration would parse.
            parser.SetExpr(text);
            benchmark::DoNotOptimize(parser.Eval());
        }
    })->Unit(benchmark::kNanosecond);
}

void RegisterMuparserOneShot(const BenchExpression &expression) {
    benchmark::RegisterBenchmark(Name("OneShot", expression).c_str(), [&expression](
                                                                          benchmark::State &state) {
        // No variable is defined, as WithX has put a digit in place of each X that stands alone.
        mu::Parser parser;
        std::vector<std::string> texts;
        for (const char *d = kOneShotDigits; *d != 0; ++d) {
            texts.push_back(WithX(expression.muparser, *d));
        }
        size_t i = 0;
        for (auto _ : state) {
            parser.SetExpr(texts[i++ % texts.size()]);
            benchmark::DoNotOptimize(parser.Eval());
        }
    })->Unit(benchmark::kNanosecond);
}

void RegisterMuparserSheet() {
    benchmark::RegisterBenchmark("muparser.Sheet/mix", [](benchmark::State &state) {
        double rep = 0;
        mu::Parser parser;
        parser.DefineVar("REP", &rep);
        std::vector<std::string> lines;
        for (const SheetLine &line : SheetLines()) {
            lines.push_back(line.muparser);
        }
        size_t i = 0;
        for (auto _ : state) {
            parser.SetExpr(lines[i++ % lines.size()]);
            // Storing into rep is all that the next line needs to see the result under the name
            // REP.
            rep = parser.Eval();
        }
        benchmark::DoNotOptimize(rep);
    })->Unit(benchmark::kNanosecond);
}

// x is the function's own copy; the parser holds its address only until the return, when both go.
double MuparserValue(const BenchExpression &expression, double x) {
    mu::Parser parser;
    parser.DefineVar("X", &x);
    parser.SetExpr(expression.muparser);
    return parser.Eval();
}

} // namespace bench
