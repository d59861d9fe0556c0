/*
 * Registers the benchmarks that drive FORMIX through its exported calls, and computes single
 * values the same way in FormixValue. Each Register function only stores a lambda; the library
 * runs it later, so whatever the lambda refers to must still exist then. Inside a lambda, texts
 * and values are converted before the loop, so that the loop times the engine's calls and little
 * else. The angle mode is shared between benchmarks, so those that compute the expressions set
 * radians first, and the sheet's row sets radians again when it ends. The row names are keys that
 * RatioReporter looks up, so both must change together.
 */
#include "FormixBenchmarks.h"

#include "CalculationLine.h"
#include "FloorLibrary.h"
#include "Real6Values.h"
#include "formix.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace bench {
namespace {

// The exported calls take the name by address, so one counted string serves them all and its
// conversion is not timed.
const CountedString kX = FormixString("X");

std::vector<Real6> Real6XValues() {
    std::vector<Real6> values;
    for (double x : XValues()) {
        values.push_back(ToReal6(x));
    }
    return values;
}

// A formula holding X and the compiled expression; released when it goes.
class CompiledFormula {
  public:
    // Throws when no handle is given or when ISVALID reports 0 after COMPILE, so an object that
    // exists holds a formula that can be evaluated, with X already defined as the first of the
    // values.
    explicit CompiledFormula(const char *text) : handle_(CREATEFORMULE()) {
        if (handle_ == 0) {
            throw std::runtime_error("no formula slot");
        }
        DEFVAR(handle_, &kX, ToReal6(XValues().front()));
        const CountedString counted = FormixString(text);
        COMPILE(handle_, &counted);
        if (ISVALID(handle_) == 0) {
            throw std::runtime_error(std::string("does not compile: ") + text);
        }
    }
    ~CompiledFormula() { DESTROYFORMUL(&handle_); }
    // Copying is barred because two objects would hold one handle and each would destroy it.
    CompiledFormula(const CompiledFormula &) = delete;
    CompiledFormula &operator=(const CompiledFormula &) = delete;

    FormulaHandle Handle() const { return handle_; }

  private:
    FormulaHandle handle_;
};

std::string Name(const char *what, const BenchExpression &expression) {
    return std::string("formix.") + what + "/" + expression.id;
}

} // namespace

// The lambda keeps a reference to the expression, not a copy, so the caller must pass one that
// outlives the benchmark run, such as an element of Expressions().
void RegisterFormixEval(const BenchExpression &expression) {
    benchmark::RegisterBenchmark(Name("EVAL", expression).c_str(), [&expression](
                                                                       benchmark::State &state) {
        MODERADIAN(1);
        const CompiledFormula formula(expression.formix);
        const std::vector<Real6> values = Real6XValues();
        size_t i = 0;
        for (auto _ : state) {
            // The index wraps after 1024 values, so call 1025 takes the first value again. DEFVAR
            // is inside the loop, so its cost is part of the row's time.
            DEFVAR(formula.Handle(), &kX, values[i++ % kValueCount]);
            Real6 value;
            FormixBool error;
            EVAL(formula.Handle(), &value, &error);
            benchmark::DoNotOptimize(value);
        }
    })->Unit(benchmark::kNanosecond);
}

void RegisterFormixEvalOfX() {
    // Static because the registered lambda refers to it after this function has returned. The null
    // function pointers are harmless here, as the EVAL row uses only id and formix; the id makes
    // the row's name formix.EVAL/X.
    static const BenchExpression kX{"X", "X", "X", nullptr, nullptr};
    RegisterFormixEval(kX);
}

void RegisterFloor() {
    benchmark::RegisterBenchmark("floor.StoreLoad", [](benchmark::State &state) {
        const std::vector<Real6> values = Real6XValues();
        // No formula is created: the floor calls get a fixed handle number, so that they take the
        // same kinds of arguments as DEFVAR and EVAL.
        const FormulaHandle handle = 1;
        size_t i = 0;
        for (auto _ : state) {
            FLOORSTORE(handle, &kX, values[i++ % kValueCount]);
            Real6 value;
            FormixBool error;
            FLOORLOAD(handle, &value, &error);
            benchmark::DoNotOptimize(value);
        }
    })->Unit(benchmark::kNanosecond);
}

void RegisterFormixDefvarGrowth() {
    for (const int count : kDefvarNameCounts) {
        const std::string name = "formix.DEFVAR/names:" + std::to_string(count);
        // count is captured by value, since the loop variable is gone when the benchmark runs.
        benchmark::RegisterBenchmark(name.c_str(), [count](benchmark::State &state) {
            // Names spread over the letters, each different from the others.
            std::vector<CountedString> names;
            for (int n = 0; n < count; ++n) {
                // n = 0 gives A0, n = 25 gives Z25 and n = 26 gives A26. The number alone makes
                // each name unique; the letter varies the first character.
                std::string text(1, static_cast<char>('A' + n % 26));
                text += std::to_string(n);
                names.push_back(FormixString(text.c_str()));
            }
            const Real6 one = ToReal6(1.0);
            for (auto _ : state) {
                // A fresh formula for each iteration makes every DEFVAR add a name; in a kept
                // formula, later iterations would set names that exist already. Creating and
                // destroying the formula are therefore timed too.
                FormulaHandle handle = CREATEFORMULE();
                for (const CountedString &each : names) {
                    DEFVAR(handle, &each, one);
                }
                DESTROYFORMUL(&handle);
            }
        })->Unit(benchmark::kMillisecond);
    }
}

void RegisterFormixCompile(const BenchExpression &expression) {
    benchmark::RegisterBenchmark(Name("COMPILE", expression).c_str(), [&expression](
                                                                          benchmark::State &state) {
        MODERADIAN(1);
        const CompiledFormula formula(expression.formix);
        const CountedString text = FormixString(expression.formix);
        for (auto _ : state) {
            // The same formula is compiled over and over, so creating it and defining X stay
            // outside the time. COMPILE returns nothing that the loop uses, hence the memory
            // clobber after it.
            COMPILE(formula.Handle(), &text);
            benchmark::ClobberMemory();
        }
    })->Unit(benchmark::kNanosecond);
}

void RegisterFormixCalc(const BenchExpression &expression) {
    benchmark::RegisterBenchmark(Name("CALC", expression).c_str(), [&expression](
                                                                       benchmark::State &state) {
        MODERADIAN(1);
        std::vector<CountedString> texts;
        // One text for each digit, built ahead of the loop: for e1 they are 2*1+1, 2*2+1 and
        // 2*3+1. The loop then takes them in turn.
        for (const char *digit = kOneShotDigits; *digit != 0; ++digit) {
            texts.push_back(FormixString(WithX(expression.formix, *digit).c_str()));
        }
        size_t i = 0;
        for (auto _ : state) {
            FormixBool error;
            const Real6 value = CALC(&texts[i++ % texts.size()], &error);
            benchmark::DoNotOptimize(value);
        }
    })->Unit(benchmark::kNanosecond);
}

// The computing step of the sheet's calculation line: COMPILE, EVAL, the message of a failure
// and REP set.
void RegisterFormixSheet() {
    benchmark::RegisterBenchmark("formix.Sheet/mix", [](benchmark::State &state) {
        {
            // The inner block ends the sheet line's life before radians are set again, so that
            // setting is the last one made.
            zolte::CalculationLine sheetLine(zolte::kSheetLineOptions, zolte::AngleUnit::Degrees);
            std::vector<CountedString> lines;
            for (const SheetLine &line : SheetLines()) {
                lines.push_back(FormixString(line.formix));
            }
            size_t i = 0;
            for (auto _ : state) {
                bool error = false;
                // The lines run in table order, because a line with REP reads the result that the
                // line before it stored.
                const Real6 value = sheetLine.ComputeIntoRep(lines[i++ % lines.size()], error);
                benchmark::DoNotOptimize(value);
            }
        }
        MODERADIAN(1);
    })->Unit(benchmark::kNanosecond);
}

void RegisterFormixFormat() {
    benchmark::RegisterBenchmark("formix.FORMATEREAL/8", [](benchmark::State &state) {
        const std::vector<Real6> values = Real6XValues();
        size_t i = 0;
        for (auto _ : state) {
            const CountedString text = FORMATEREAL(values[i++ % kValueCount], 8);
            benchmark::DoNotOptimize(text);
        }
    })->Unit(benchmark::kNanosecond);
}

// Returns -1e300 when EVAL reports an error, so a caller comparing engines sees a value far from
// any real result. x passes through six bytes first, so an x that does not fit them exactly is
// evaluated at a rounded value.
double FormixValue(const BenchExpression &expression, double x) {
    MODERADIAN(1);
    const CompiledFormula formula(expression.formix);
    DEFVAR(formula.Handle(), &kX, ToReal6(x));
    Real6 value;
    FormixBool error;
    EVAL(formula.Handle(), &value, &error);
    return error != 0 ? -1e300 : static_cast<double>(FormixToLongDouble(value));
}

} // namespace bench
