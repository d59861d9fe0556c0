// The engine's fast paths give exactly the six bytes and the error code of the plain
// computations that they stand for (the engine built with FORMIX_PLAIN_PATHS): every operator
// and every built-in function on millions of arguments, random over the whole range and crowded
// around the hard cases (domain boundaries, overflow and underflow thresholds, exact results,
// both angle units), the decimal conversion of numbers, and a set of expressions through both
// the tree and the evaluation program.
#include "EngineProbe.h"
#include "TestValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#ifndef FORMIX_FAST_PATH_SCALE
#define FORMIX_FAST_PATH_SCALE 1
#endif

namespace formix_test {
namespace {

// How many arguments a test takes, fewer under the sanitizers.
constexpr int Count(int count) {
    return count / FORMIX_FAST_PATH_SCALE;
}

const EngineProbe kFast = FastEngine();
const EngineProbe kPlain = PlainEngine();

// Six-byte reals by their parts, and by their order: the sign-less 47 bits of exponent and
// fraction count the magnitudes up one representable value at a time.
Real6 Make(bool negative, uint64_t magnitude) {
    // Byte 0 holds the exponent, bits 39 to 46 of the magnitude; bytes 1 to 5 the fraction.
    Real6 value{};
    value.bytes[0] = static_cast<uint8_t>(magnitude >> 39);
    for (int i = 1; i <= 5; ++i) {
        value.bytes[i] = static_cast<uint8_t>(magnitude >> (8 * (i - 1)));
    }
    value.bytes[5] = static_cast<uint8_t>((value.bytes[5] & 0x7F) | (negative ? 0x80 : 0));
    return value;
}

uint64_t MagnitudeOf(Real6 value) {
    uint64_t fraction = 0;
    for (int i = 5; i >= 1; --i) {
        fraction = (fraction << 8) | value.bytes[i];
    }
    return (uint64_t{value.bytes[0]} << 39) | (fraction & ((uint64_t{1} << 39) - 1));
}

bool IsNegativeValue(Real6 value) {
    return (value.bytes[5] & 0x80) != 0;
}

constexpr uint64_t kSmallestMagnitude = uint64_t{1} << 39;      // exponent byte 1
constexpr uint64_t kLargestMagnitude = (uint64_t{1} << 47) - 1; // exponent byte 255

// The six-byte real nearest to v (v in range), or its neighbour.
Real6 Near(long double v) {
    const long double magnitude = std::fabs(v);
    int exponent = 0;
    const long double mantissa = std::frexp(magnitude, &exponent); // [0.5, 1)
    const auto significand = static_cast<uint64_t>(std::ldexp(mantissa, 40));
    const uint64_t bits =
        (uint64_t(exponent + 128) << 39) | (significand & ((uint64_t{1} << 39) - 1));
    return Make(v < 0, bits);
}

// The value count steps away from center along the representable magnitudes, clamped.
Real6 Step(Real6 center, int64_t count) {
    const int64_t magnitude = static_cast<int64_t>(MagnitudeOf(center)) + count;
    const int64_t clamped = std::clamp<int64_t>(magnitude, kSmallestMagnitude, kLargestMagnitude);
    return Make(IsNegativeValue(center), static_cast<uint64_t>(clamped));
}

class Arguments {
  public:
    explicit Arguments(uint64_t seed) : random_(seed) {}

    // Any non-zero value, exponents spread evenly over the whole range.
    Real6 Anywhere() { return Make(Coin(), Uniform(kSmallestMagnitude, kLargestMagnitude)); }

    // Magnitudes from 2^-lowExponent to 2^highExponent, evenly spread in exponent.
    Real6 Between(int lowExponent, int highExponent) {
        const uint64_t low = uint64_t(lowExponent + 129) << 39;
        const uint64_t high = uint64_t(highExponent + 129) << 39;
        return Make(Coin(), Uniform(low, high));
    }

    // A value within reach steps of center, on either side.
    Real6 Around(Real6 center, int64_t reach) {
        const auto offset = static_cast<int64_t>(Uniform(0, 2 * reach)) - reach;
        return Step(center, offset);
    }

    // Significands with long runs of zeros or ones: 2^39 + s or 2^40 - 1 - s for a small s,
    // whose products, quotients and sums land on or next to rounding boundaries.
    Real6 Structured(int lowExponent, int highExponent) {
        const uint64_t small = Uniform(0, uint64_t{1} << Uniform(0, 24));
        const uint64_t fraction = Coin() ? small : ((uint64_t{1} << 39) - 1 - small);
        const uint64_t exponent = Uniform(lowExponent + 129, highExponent + 129);
        return Make(Coin(), (exponent << 39) | fraction);
    }

    bool Coin() { return (random_() & 1) != 0; }

    uint64_t Uniform(uint64_t low, uint64_t high) {
        return std::uniform_int_distribution<uint64_t>(low, high)(random_);
    }

  private:
    std::mt19937_64 random_;
};

std::string Describe(Real6 value) {
    std::ostringstream text;
    text.precision(21);
    text << static_cast<long double>(FormixToLongDouble(value)) << " [" << Bytes(value) << "]";
    return text.str();
}

bool Same(const Outcome &a, const Outcome &b) {
    return std::equal(a.value.bytes, a.value.bytes + 6, b.value.bytes) && a.code == b.code;
}

// Counts the disagreements of a run of comparisons and keeps the first few for the report.
class Disagreements {
  public:
    // what() describes the arguments, when they need describing.
    template <class What> void Check(const Outcome &fast, const Outcome &plain, What what) {
        ++compared_;
        if (Same(fast, plain)) {
            return;
        }
        if (++count_ <= 5) {
            report_ << what() << ": fast " << Describe(fast.value) << " code " << fast.code
                    << ", plain " << Describe(plain.value) << " code " << plain.code << "\n";
        }
    }

    ~Disagreements() {
        EXPECT_EQ(count_, 0) << "of " << compared_ << " compared\n" << report_.str();
    }

  private:
    long compared_ = 0;
    long count_ = 0;
    std::ostringstream report_;
};

// ---- Built-in functions ------------------------------------------------------------------

struct FunctionRow {
    const char *name;
    bool circular; // depends on the angle unit
    // Where the hard cases of the function lie.
    std::vector<long double> centers;
};

void PrintTo(const FunctionRow &row, std::ostream *out) {
    *out << row.name;
}

class FunctionFastPath : public testing::TestWithParam<FunctionRow> {};

void CompareFunction(const FunctionRow &row, bool degrees) {
    kFast.setDegrees(degrees);
    kPlain.setDegrees(degrees);
    Disagreements disagreements;
    const auto check = [&](Real6 x) {
        disagreements.Check(kFast.call(row.name, x), kPlain.call(row.name, x), [&] {
            return std::string(row.name) + "(" + Describe(x) + ")" + (degrees ? " in degrees" : "");
        });
    };
    Arguments arguments(std::hash<std::string>{}(row.name) + degrees);
    check(Real6{});
    for (int i = 0; i < Count(300000); ++i) {
        check(arguments.Anywhere());
    }
    // The magnitudes where the functions are used.
    for (int i = 0; i < Count(700000); ++i) {
        check(arguments.Between(-40, 12));
    }
    for (int i = 0; i < Count(300000); ++i) {
        check(arguments.Structured(-40, 12));
    }
    for (long double center : row.centers) {
        const Real6 near = Near(center);
        for (int64_t step = -2000 / FORMIX_FAST_PATH_SCALE; step <= 2000 / FORMIX_FAST_PATH_SCALE;
             ++step) {
            check(Step(near, step));
        }
        for (int i = 0; i < Count(40000); ++i) {
            check(arguments.Around(near, int64_t{1} << arguments.Uniform(12, 36)));
        }
    }
    kFast.setDegrees(false);
    kPlain.setDegrees(false);
}

TEST_P(FunctionFastPath, GivesThePlainResult) {
    CompareFunction(GetParam(), false);
    if (GetParam().circular) {
        CompareFunction(GetParam(), true);
    }
}

constexpr long double kOverflowOfSquare = 1.30438178253e19L; // sqrt(2^127 - 2^86)
constexpr long double kOverflowOfExp = 88.0296919311L;       // ln(2^127 - 2^86)
constexpr long double kUnderflowOfExp = -88.7228391117L;     // ln(2^-128)
constexpr long double kHugeAngle = 5.4157621e37L;            // degrees whose radians overflow
constexpr long double kHalfPi = 1.57079632679489661923L;

INSTANTIATE_TEST_SUITE_P(
    Functions, FunctionFastPath,
    testing::Values(
        FunctionRow{"FRAC", false, {1, -1, 2, 0.5L, 0x1p20L, 0x1p39L, 0x1p40L, -0x1p39L}},
        FunctionRow{"ENT", false, {1, -1, 2, -2, 0.5L, -0.5L, 0x1p39L, -0x1p39L, -0x1p40L}},
        FunctionRow{"ABS", false, {1, -1}},
        FunctionRow{"ARRONDI",
                    false,
                    {0.5L, -0.5L, 1.5L, 2.5L, -2.5L, 2147483647.5L, -2147483648.5L, 0x1p31L}},
        FunctionRow{"HASARD", false, {1, 1e30L}},
        FunctionRow{"CAR", false, {1, kOverflowOfSquare, -kOverflowOfSquare, 0x1p-64L, 0x1p-63L}},
        FunctionRow{"RAC", false, {1, 2, 4, 9, 1e12L, 0x1p-128L, 0x1p-127L, 1.7e38L}},
        FunctionRow{"SIN",
                    true,
                    {kHalfPi, 2 * kHalfPi, 4 * kHalfPi, 1e6L * kHalfPi, 1e-6L, 30, 90, 180, 1e6L,
                     kHugeAngle, -kHugeAngle, 1e30L}},
        FunctionRow{"COS",
                    true,
                    {kHalfPi, 2 * kHalfPi, 3 * kHalfPi, 1e6L * kHalfPi, 1e-6L, 60, 90, 270,
                     kHugeAngle, 1e30L}},
        FunctionRow{
            "TAN", true, {kHalfPi, 2 * kHalfPi, 0.5L * kHalfPi, 1e-6L, 45, 90, 135, kHugeAngle}},
        FunctionRow{"ARCSIN", true, {1, -1, 0.5L, 1e-6L, kOverflowOfSquare, 0.7071067811865L}},
        FunctionRow{"ARCCOS", true, {1, -1, 0.5L, -0.5L, 1e-6L, -kOverflowOfSquare}},
        FunctionRow{"ARCTAN", true, {1, -1, 1e-6L, 1e19L, 1e38L, 0.5L}},
        FunctionRow{"ARGSH", false, {1, -1, 1e-6L, kOverflowOfSquare, -kOverflowOfSquare}},
        FunctionRow{"ARGCH", false, {1, 2, 0.5L, 1 + 1e-6L, kOverflowOfSquare}},
        FunctionRow{"ARGTH", false, {1, -1, 0.5L, 1e-6L, 0.999999L}},
        FunctionRow{"EXP",
                    false,
                    {kOverflowOfExp, kUnderflowOfExp, 1e-6L, -1e-6L, 1, 0.6931471805599453L,
                     88.72283911L, -87.0L}},
        FunctionRow{"LN", false, {1, 2, 10, 0.5L, 0x1p-128L, 1.7e38L, 2.718281828459045L}},
        FunctionRow{"LOG", false, {1, 10, 100, 1000, 0.1L, 0x1p-128L, 1.7e38L}},
        FunctionRow{"SH", false, {kOverflowOfExp, -kOverflowOfExp, 1e-6L, 1, 88.72283911L}},
        FunctionRow{"CH", false, {kOverflowOfExp, -kOverflowOfExp, 1e-6L, 1, 88.72283911L}},
        FunctionRow{
            "TH",
            false,
            {kOverflowOfExp, -kOverflowOfExp, 88.72283911L, -88.72283911L, 1e-6L, 1, 20, -20}}),
    [](const testing::TestParamInfo<FunctionRow> &row) { return std::string(row.param.name); });

// ---- Operators --------------------------------------------------------------------------

struct OperatorRow {
    const char *name;
    char op;
};

void PrintTo(const OperatorRow &row, std::ostream *out) {
    *out << row.name;
}

class OperatorFastPath : public testing::TestWithParam<OperatorRow> {};

TEST_P(OperatorFastPath, GivesThePlainResult) {
    const char op = GetParam().op;
    Disagreements disagreements;
    const auto check = [&](Real6 a, Real6 b) {
        disagreements.Check(kFast.operate(op, a, b), kPlain.operate(op, a, b),
                            [&] { return Describe(a) + " " + op + " " + Describe(b); });
    };
    Arguments arguments(static_cast<uint64_t>(op));
    for (int i = 0; i < Count(500000); ++i) {
        check(arguments.Anywhere(), arguments.Anywhere());
    }
    for (int i = 0; i < Count(500000); ++i) {
        check(arguments.Between(-20, 20), arguments.Between(-20, 20));
    }
    // Significands with long runs of equal bits put exact results and double roundings on the
    // rounding boundaries; exponents apart by up to 90 make the sums lose the smaller operand.
    for (int i = 0; i < Count(1500000); ++i) {
        check(arguments.Structured(-20, 20), arguments.Structured(-20, 20));
    }
    for (int i = 0; i < Count(500000); ++i) {
        check(arguments.Structured(-40, 50), arguments.Structured(-40, 50));
    }
    // Results around the largest and the smallest six-byte real.
    for (int i = 0; i < Count(300000); ++i) {
        check(arguments.Structured(100, 126), arguments.Structured(-5, 30));
        check(arguments.Structured(-128, -100), arguments.Structured(-30, 5));
    }
    // Whole exponents for the power, repeated multiplication and its reciprocal.
    for (int i = 0; i < Count(100000); ++i) {
        check(arguments.Between(-3, 3),
              Near(static_cast<long double>(arguments.Uniform(0, 200)) - 100));
    }
}

INSTANTIATE_TEST_SUITE_P(Operators, OperatorFastPath,
                         testing::Values(OperatorRow{"Add", '+'}, OperatorRow{"Subtract", '-'},
                                         OperatorRow{"Multiply", '*'}, OperatorRow{"Divide", '/'},
                                         OperatorRow{"Power", '^'}),
                         [](const testing::TestParamInfo<OperatorRow> &row) {
                             return std::string(row.param.name);
                         });

// ---- Decimal conversion -----------------------------------------------------------------

Outcome Converted(const EngineProbe &engine, const std::string &digits, int scale) {
    Real6 value{};
    const bool converted = engine.convertDecimal(digits, scale, &value);
    return Outcome{value, static_cast<int16_t>(converted ? 0 : 1)};
}

TEST(DecimalFastPath, GivesThePlainResult) {
    Disagreements disagreements;
    const auto check = [&](const std::string &digits, int scale) {
        disagreements.Check(Converted(kFast, digits, scale), Converted(kPlain, digits, scale),
                            [&] { return digits + "E" + std::to_string(scale); });
    };
    Arguments arguments(10);
    const auto randomDigits = [&](int count) {
        std::string digits;
        for (int i = 0; i < count; ++i) {
            digits += static_cast<char>('0' + arguments.Uniform(0, 9));
        }
        return digits;
    };
    // Any number of digits and scale the scanner lets through, the fast path's limits (53 bits
    // of digits, scales from -22 to 22) on both sides.
    for (int i = 0; i < Count(300000); ++i) {
        check(randomDigits(static_cast<int>(arguments.Uniform(1, 20))),
              static_cast<int>(arguments.Uniform(0, 60)) - 30);
    }
    for (int i = 0; i < Count(50000); ++i) {
        check(randomDigits(static_cast<int>(arguments.Uniform(1, 40))),
              static_cast<int>(arguments.Uniform(0, 112)) - 74);
    }
    // Decimals next to rounding boundaries, and boundaries written exactly (dyadic fractions
    // and whole numbers with 41 significant bits).
    for (int i = 0; i < Count(300000); ++i) {
        const long double boundary = std::ldexp(
            static_cast<long double>(arguments.Uniform(uint64_t{1} << 40, (uint64_t{1} << 41) - 1)),
            static_cast<int>(arguments.Uniform(0, 60)) - 50);
        const int decimals = static_cast<int>(arguments.Uniform(0, 15));
        const long double scaled = boundary * std::pow(10.0L, decimals);
        if (scaled < 0x1p60L) {
            const auto nearest = static_cast<int64_t>(std::llround(scaled));
            const int64_t offset = static_cast<int64_t>(arguments.Uniform(0, 6)) - 3;
            check(std::to_string(std::max<int64_t>(0, nearest + offset)), -decimals);
        }
    }
    for (int i = 0; i < Count(50000); ++i) {
        const uint64_t odd = 2 * arguments.Uniform(0, (uint64_t{1} << 40) - 1) + 1;
        check(std::to_string(odd), 0);
        check(std::to_string(odd << arguments.Uniform(0, 12)), 0);
        const int shift = static_cast<int>(arguments.Uniform(1, 20));
        // odd / 2^shift, exactly, as odd * 5^shift * 10^-shift.
        const long double fives = static_cast<long double>(odd) * std::pow(5.0L, shift);
        if (fives < 0x1p63L) {
            check(std::to_string(static_cast<uint64_t>(fives)), -shift);
        }
    }
}

// ---- Expressions ------------------------------------------------------------------------

struct ExpressionRow {
    const char *name;
    const char *text;
};

void PrintTo(const ExpressionRow &row, std::ostream *out) {
    *out << row.name;
}

class ExpressionFastPath : public testing::TestWithParam<ExpressionRow> {};

// The fast tree and program against the plain tree; each engine evaluates twice per value, so
// that the random draws of HASARD stay in step.
void CompareExpression(const ExpressionRow &row, bool degrees) {
    kFast.setDegrees(degrees);
    kPlain.setDegrees(degrees);
    const CountedString text = Text(row.text);
    ProbeFormula *fast = kFast.compile(text);
    ProbeFormula *plain = kPlain.compile(text);
    ASSERT_NE(fast, nullptr);
    ASSERT_NE(plain, nullptr);
    Disagreements disagreements;
    const auto check = [&](Real6 x) {
        const auto what = [&] {
            return std::string(row.text) + " at X = " + Describe(x) +
                   (degrees ? " in degrees" : "");
        };
        disagreements.Check(kFast.evaluateTree(fast, x), kPlain.evaluateTree(plain, x),
                            [&] { return "tree: " + what(); });
        disagreements.Check(kFast.runProgram(fast, x), kPlain.evaluateTree(plain, x),
                            [&] { return "program: " + what(); });
    };
    Arguments arguments(std::hash<std::string>{}(row.text) + degrees);
    // The benchmarks' values: 0.5 to 3 by 5/2048.
    for (int i = 0; i < 1024; ++i) {
        check(Near(0.5L + i * 5.0L / 2048));
    }
    for (int i = 0; i < Count(30000); ++i) {
        check(arguments.Between(-10, 10));
    }
    for (int i = 0; i < Count(10000); ++i) {
        check(arguments.Structured(-10, 10));
    }
    for (int i = 0; i < Count(3000); ++i) {
        check(arguments.Anywhere());
    }
    kFast.release(fast);
    kPlain.release(plain);
    kFast.setDegrees(false);
    kPlain.setDegrees(false);
}

TEST_P(ExpressionFastPath, GivesThePlainResult) {
    CompareExpression(GetParam(), false);
    CompareExpression(GetParam(), true);
}

INSTANTIATE_TEST_SUITE_P(
    Expressions, ExpressionFastPath,
    testing::Values(ExpressionRow{"E1", "2*X+1"}, ExpressionRow{"E2", "(X+1)*(X-1)/(X*X+1)"},
                    ExpressionRow{"E3", "SIN(X)*COS(X)+TAN(X/4)"},
                    ExpressionRow{"E4", "RAC(X*X+16)+EXP(LN(X+1))"},
                    ExpressionRow{"E5", "X^3-2*X^2+X-7"},
                    ExpressionRow{"E6", "1+2*X-3/(X+4)+5*X*X-6/7+8*(X-9)*(X+10)-11+12*X/13"},
                    ExpressionRow{
                        "E7",
                        "RAC(1+X^2/(2+SIN(X*(3-X/(4+X)))))*EXP(0.5-X/(1+(X-0.25)^2))+(SIN(X/"
                        "3+RAC(X+1))-X^3/7)^2/(1.5+EXP(SIN(X)/(X+2)))-RAC(X*(X+0.5)+SIN(X)^2)*(2-X/"
                        "9)+X^2.5/(1+EXP(X/4))-(X-1)*(X+2)/(3+X^2)+EXP(SIN(2*X-RAC(X/(1+X))))/8-X/"
                        "(5+RAC(X+0.75))+X/11"},
                    ExpressionRow{"Powers", "X^-3+X^0-(-X)^5+X^99*X^-99+2^X+X^X"},
                    ExpressionRow{"SmallPowers", "X^1+X^2-X^3*X^4+(X+1)^2+(X-1)^3+2^3-0.5^4"},
                    // Factors of at most 13 significant bits, whose products are always exact.
                    ExpressionRow{"ShortFactors", "X*0.375*8192*(-6)*0.001953125+3*X^3*5-X*0"},
                    ExpressionRow{"Squares", "-X²+(X-1)²/X²+CAR(X)"},
                    ExpressionRow{"Inverses", "ARCSIN(X/4)+ARCCOS(-X/4)+ARCTAN(X)+ARGTH(X/4)"},
                    ExpressionRow{"Hyperbolic", "SH(X)*CH(X)-TH(X*30)+ARGSH(X)+ARGCH(X)"},
                    ExpressionRow{"Logarithms", "LOG(X)*EXP(-X)+LN(1/X)"},
                    ExpressionRow{"Parts", "ENT(X*7)+FRAC(X*7)-ARRONDI(X*1000)/1000+ABS(-X)"},
                    ExpressionRow{"Random", "HASARD(X)+HASARD(1)*X"},
                    ExpressionRow{"Constants", "PI*X-PI/2+1E-30*X+1E30/X"},
                    ExpressionRow{"Failures", "1/(X-1)+RAC(X-2)+LN(X-3)+EXP(X*40)"},
                    // A division by zero, then failures with other codes: the first one counts.
                    ExpressionRow{"FirstFailure", "X/(X-X)+RAC(-ABS(X)-1)*EXP(X*X*1E30)"},
                    ExpressionRow{"Cancellation", "(X+1E-12)-X+(1E12+X)-1E12"}),
    [](const testing::TestParamInfo<ExpressionRow> &row) { return std::string(row.param.name); });

} // namespace
} // namespace formix_test
