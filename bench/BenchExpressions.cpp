/*
 * Supplies the inputs that the engines are compared on: seven expressions, the values of X and the
 * lines of the calculation sheet. Each expression is written three times, as a C++ template and as
 * two texts, and the table in Expressions joins them, so a change to one must be made in all
 * three. The tables are built at the first call and returned by reference, so pointers and
 * references into them stay valid while benchmarks run. WithX turns a text with X into one with a
 * digit for the one-shot rows.
 */
#include "BenchExpressions.h"

#include <cctype>
#include <cmath>

namespace bench {
namespace {

// The expressions as a C++ programmer would write them, for any floating-point type.
template <class T> T E1(T x) {
    return 2 * x + 1;
}

template <class T> T E2(T x) {
    return (x + 1) * (x - 1) / (x * x + 1);
}

template <class T> T E3(T x) {
    using std::cos, std::sin, std::tan;
    return sin(x) * cos(x) + tan(x / 4);
}

template <class T> T E4(T x) {
    using std::exp, std::log, std::sqrt;
    return sqrt(x * x + 16) + exp(log(x + 1));
}

template <class T> T E5(T x) {
    return x * x * x - 2 * x * x + x - 7;
}

template <class T> T E6(T x) {
    // T(6) / 7 forces a division in T; the plain 6 / 7 would be an integer division and give 0,
    // while the texts mean 0.857...
    return 1 + 2 * x - 3 / (x + 4) + 5 * x * x - T(6) / 7 + 8 * (x - 9) * (x + 10) - 11 +
           12 * x / 13;
}

template <class T> T E7(T x) {
    using std::exp, std::pow, std::sin, std::sqrt;
    // T(1) / 2 is exactly 0.5 in T, where 1 / 2 would be 0.
    const T half = T(1) / 2;
    const T a = sqrt(1 + x * x / (2 + sin(x * (3 - x / (4 + x))))) *
                exp(half - x / (1 + (x - T(0.25)) * (x - T(0.25))));
    const T b0 = sin(x / 3 + sqrt(x + 1)) - x * x * x / 7;
    const T b = b0 * b0 / (T(1.5) + exp(sin(x) / (x + 2)));
    const T c = sqrt(x * (x + half) + sin(x) * sin(x)) * (2 - x / 9);
    // The power 2.5 has a real result only for x of zero or more, which XValues respects by
    // starting at 0.5.
    const T d = pow(x, T(2.5)) / (1 + exp(x / 4));
    const T e = (x - 1) * (x + 2) / (3 + x * x);
    const T f = exp(sin(2 * x - sqrt(x / (1 + x)))) / 8;
    const T g = x / (5 + sqrt(x + T(0.75)));
    return a + b - c + d - e + f - g + x / 11;
}

bool IsNameChar(char c) {
    // The cast matters: isalnum is undefined for a negative char other than EOF.
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

} // namespace

const std::vector<BenchExpression> &Expressions() {
    static const std::vector<BenchExpression> expressions = {
        {"e1", "2*X+1", "2*X+1", E1<long double>, E1<double>},
        {"e2", "(X+1)*(X-1)/(X*X+1)", "(X+1)*(X-1)/(X*X+1)", E2<long double>, E2<double>},
        {"e3", "SIN(X)*COS(X)+TAN(X/4)", "sin(X)*cos(X)+tan(X/4)", E3<long double>, E3<double>},
        {"e4", "RAC(X*X+16)+EXP(LN(X+1))", "sqrt(X*X+16)+exp(ln(X+1))", E4<long double>,
         E4<double>},
        {"e5", "X^3-2*X^2+X-7", "X^3-2*X^2+X-7", E5<long double>, E5<double>},
        {"e6", "1+2*X-3/(X+4)+5*X*X-6/7+8*(X-9)*(X+10)-11+12*X/13",
         "1+2*X-3/(X+4)+5*X*X-6/7+8*(X-9)*(X+10)-11+12*X/13", E6<long double>, E6<double>},
        {"e7",
         "RAC(1+X^2/(2+SIN(X*(3-X/(4+X)))))*EXP(0.5-X/(1+(X-0.25)^2))+(SIN(X/3+RAC(X+1))-X^3/7)^2/"
         "(1.5+EXP(SIN(X)/(X+2)))-RAC(X*(X+0.5)+SIN(X)^2)*(2-X/9)+X^2.5/(1+EXP(X/4))-(X-1)*(X+2)/"
         "(3+X^2)+EXP(SIN(2*X-RAC(X/(1+X))))/8-X/(5+RAC(X+0.75))+X/11",
         "sqrt(1+X^2/(2+sin(X*(3-X/(4+X)))))*exp(0.5-X/(1+(X-0.25)^2))+(sin(X/3+sqrt(X+1))-X^3/7)"
         "^2/(1.5+exp(sin(X)/(X+2)))-sqrt(X*(X+0.5)+sin(X)^2)*(2-X/9)+X^2.5/(1+exp(X/4))-(X-1)*"
         "(X+2)/(3+X^2)+exp(sin(2*X-sqrt(X/(1+X))))/8-X/(5+sqrt(X+0.75))+X/11",
         E7<long double>, E7<double>},
    };
    return expressions;
}

const std::vector<double> &XValues() {
    static const std::vector<double> values = [] {
        std::vector<double> v;
        // Steps of 5/2048: dyadic, so every value is exact in six bytes.
        for (int i = 0; i < kValueCount; ++i) {
            // i = 0 gives 0.5 and i = 1023 gives 0.5 + 5115/2048 = 2.99755859375, so 3 itself is
            // not reached.
            v.push_back(0.5 + i * (5.0 / 2048.0));
        }
        return v;
    }();
    return values;
}

std::string WithX(const std::string &text, char digit) {
    std::string result = text;
    for (size_t i = 0; i < result.size(); ++i) {
        // "EXP(X/4)" with '2' becomes "EXP(2/4)": the X of EXP has letters on both sides, the
        // other has a parenthesis and a slash. The test reads the text already changed, but a
        // digit counts as a name character just as X did, so earlier replacements do not alter
        // later decisions.
        const bool alone = (i == 0 || !IsNameChar(result[i - 1])) &&
                           (i + 1 == result.size() || !IsNameChar(result[i + 1]));
        if (result[i] == 'X' && alone) {
            result[i] = digit;
        }
    }
    return result;
}

const std::vector<SheetLine> &SheetLines() {
    // Order counts, as REP carries the previous result: the third line multiplies by what 10/3
    // left. The muparser text converts 30 degrees to radians itself.
    static const std::vector<SheetLine> lines = {
        {"3+4", "3+4"},
        {"10/3", "10/3"},
        {"RAC(2)*REP", "sqrt(2)*REP"},
        {"SIN(30)", "sin(30*_pi/180)"},
        {"2^10", "2^10"},
        {"1/0", "1/0"},
    };
    return lines;
}

} // namespace bench
