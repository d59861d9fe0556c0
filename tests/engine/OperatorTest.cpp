// The checked operators and the two paths of the power operator, through CALC.
#include "CalcCase.h"

namespace formix_test {
namespace {

// Results are brought back to 40 bits after each operation. 1/3 rounds up, three times that is 1 +
// 2^-41, and the second rounding drops the excess to give exactly 1. In the last case the left
// operand fails first, so its division by zero is reported and not the overflow on the right.
INSTANTIATE_TEST_SUITE_P(
    Operators, CalcTest,
    testing::Values(CalcCase{"Sum", "2+3", 5, 0},
                    CalcCase{"DivisionByZero", "1/0", 0, 0, kDivisionByZero},
                    CalcCase{"ZeroByZero", "0/0", 0, 0, kDivisionByZero},
                    CalcCase{"ProductOverflows", "1E38*10", 0, 0, kOverflow},
                    CalcCase{"SumOverflows", "1E38+1E38", 0, 0, kOverflow},
                    CalcCase{"QuotientOverflows", "1E38/1E-38", 0, 0, kOverflow},
                    CalcCase{"DifferenceOverflows", "-1E38-1E38", 0, 0, kOverflow},
                    CalcCase{"TooSmallProductIsZero", "1E-30*1E-30", 0, 0},
                    CalcCase{"NegativeZeroHasNoSign", "-0", 0, 0},
                    CalcCase{"NegatedDifferenceHasNoSign", "-(2-2)", 0, 0},
                    CalcCase{"ProductRoundsEachStep", "1/3*3", 1, 0},
                    CalcCase{"ErrorStopsTheTree", "1/0+1E38*10", 0, 0, kDivisionByZero}),
    CalcCaseName);

// Whole exponents up to 99 multiply, and the others go through the logarithm, which refuses a base
// that is zero or negative: 0^99 is 0 but 0^100 is an invalid operation. A negative whole exponent
// takes the power first and then its inverse, so (1E20)^-2 overflows at 1E40, and (1E-20)^-2
// divides by a power that has vanished to zero. The value beside an error matters too: 10^1E38
// overflows in the product with the logarithm and gives 1, whereas 10^100 overflows in the result
// and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Power, CalcTest,
    testing::Values(CalcCase{"WholeExponent", "2^3", 8, 0}, CalcCase{"ZeroExponent", "2^0", 1, 0},
                    CalcCase{"ZeroToTheZero", "0^0", 1, 0},
                    CalcCase{"ZeroToMinusOne", "0^-1", 0, 0, kDivisionByZero},
                    CalcCase{"NegativeBaseOddExponent", "(-2)^3", -8, 0},
                    CalcCase{"NegativeBaseNegativeExponent", "(-2)^-2", 0.25L, 0},
                    CalcCase{"SquareRootOfTwo", "2^0.5", 1.41421356237309504880L, 0x1p-40L},
                    CalcCase{"CubeRootOfNegative", "(-8)^(1/3)", 1, 0, kInvalidOperation},
                    CalcCase{"ZeroToAHalf", "0^0.5", 1, 0, kInvalidOperation},
                    CalcCase{"ZeroToTheHundred", "0^100", 1, 0, kInvalidOperation},
                    CalcCase{"ZeroToNinetyNine", "0^99", 0, 0},
                    CalcCase{"HundredTakesTheLogarithm", "(-2)^100", 1, 0, kInvalidOperation},
                    CalcCase{"NinetyNineMultiplies", "(-2)^99", -0x1p99L, 0},
                    CalcCase{"TenToThe38", "10^38", 1e38L, 1e-11L},
                    CalcCase{"TenToThe39", "10^39", 0, 0, kOverflow},
                    CalcCase{"TenToTheHundred", "10^100", 0, 0, kOverflow},
                    CalcCase{"ProductBeyondRangeGivesOne", "10^1E38", 1, 0, kOverflow},
                    CalcCase{"HalfToTheThousand", "0.5^1000", 0, 0},
                    CalcCase{"IntermediateOverflows", "(1E20)^-2", 0, 0, kOverflow},
                    CalcCase{"IntermediateVanishes", "(1E-20)^-2", 0, 0, kDivisionByZero}),
    CalcCaseName);

} // namespace
} // namespace formix_test
