// The expressions that every engine of the comparison computes, each in FORMIX's syntax, in
// muparser's and as C++ code, with the values that X runs over.
#ifndef BENCH_BENCHEXPRESSIONS_H
#define BENCH_BENCHEXPRESSIONS_H

#include <string>
#include <vector>

namespace bench {

struct BenchExpression {
    const char *id;       // e1 ... e7
    const char *formix;   // one variable X, radians
    const char *muparser; // the same, variable X
    long double (*longDouble)(long double x);
    double (*plainDouble)(double x);
};

const std::vector<BenchExpression> &Expressions();

// 1024 values spread over [0.5, 3], each exact in six bytes.
constexpr int kValueCount = 1024;
const std::vector<double> &XValues();

// The whole numbers that replace X in the one-shot texts: one character each, so that the
// longest expression stays within the 255 characters of a counted text.
constexpr const char *kOneShotDigits = "123";

// text with every X that stands alone (not inside a name such as EXP) replaced by digit.
std::string WithX(const std::string &text, char digit);

// A line of the calculation sheet: REP holds the previous result, SIN works in degrees.
struct SheetLine {
    const char *formix;
    const char *muparser;
};

const std::vector<SheetLine> &SheetLines();

} // namespace bench

#endif
