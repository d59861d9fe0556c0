// One build of the engine's internals, seen through a few entry points, so that a test can hold
// two builds side by side: the engine as shipped, and the engine with its plain computations
// only (extended precision throughout, exact decimal conversion). Each build has its own
// library-wide state (angle unit, error code, random seed).
#ifndef TESTS_ENGINE_ENGINEPROBE_H
#define TESTS_ENGINE_ENGINEPROBE_H

#include "formix.h"

#include <cstdint>
#include <string_view>

namespace formix_test {

// A computed value and the evaluation error code that the computation left.
struct Outcome {
    Real6 value;
    int16_t code;
};

// A formula compiled against a table holding the standard names and X.
struct ProbeFormula;

struct EngineProbe {
    void (*setDegrees)(bool degrees);
    // The body of the built-in function of that name, applied to x.
    Outcome (*call)(std::string_view name, Real6 x);
    // One of the operators + - * / ^ applied to a and b.
    Outcome (*operate)(char op, Real6 a, Real6 b);
    // None when the text does not compile.
    ProbeFormula *(*compile)(const CountedString &text);
    // The formula at X = x, through its tree's Eval, or through its evaluation program.
    Outcome (*evaluateTree)(ProbeFormula *formula, Real6 x);
    Outcome (*runProgram)(ProbeFormula *formula, Real6 x);
    void (*release)(ProbeFormula *formula);
    // The decimal conversion of the number scanner; false when the value is too large.
    bool (*convertDecimal)(std::string_view digits, int scale, Real6 *result);
};

// The engine as shipped.
EngineProbe FastEngine();
// The engine with its plain computations only.
EngineProbe PlainEngine();

} // namespace formix_test

#endif
