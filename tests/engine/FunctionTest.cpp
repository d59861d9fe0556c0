// The built-in functions: values, domains and the codes that the composed bodies leave, in
// both angle units.
#include "CalcCase.h"
#include "FreshFormix.h"
#include "TestValues.h"

#include <ostream>
#include <string>

namespace formix_test {
namespace {

// Pi as a real with a 40-bit mantissa holds it: a whole multiple of 2^-38, about 1.4887e-12 below
// pi. SIN(PI) therefore expects that shortfall, not zero.
constexpr long double kPi = 3.14159265358830452896654605865478515625L;
// Exactly half of kPi, so about 7.4435e-13 below a right angle; COS(90) in degrees expects that
// gap.
constexpr long double kHalfPi = 1.570796326794152264483273029327392578125L;
constexpr long double kAbout = 1e-9L; // for the values given to about ten digits
constexpr Angles kDegrees = Angles::Degrees;

INSTANTIATE_TEST_SUITE_P(
    Parts, CalcTest,
    testing::Values(
        CalcCase{"EntPositive", "ENT(2.7)", 2, 0}, CalcCase{"EntNegative", "ENT(-2.7)", -3, 0},
        CalcCase{"EntNegativeWhole", "ENT(-2)", -2, 0}, CalcCase{"EntZero", "ENT(0)", 0, 0},
        CalcCase{"FracNegative", "FRAC(-2.75)", -0.75L, 0}, CalcCase{"FracWhole", "FRAC(3)", 0, 0},
        CalcCase{"FracNegativeWhole", "FRAC(-3)", 0, 0},
        CalcCase{"AbsNegative", "ABS(-2.5)", 2.5L, 0},
        CalcCase{"ArrondiHalfToEvenBelow", "ARRONDI(2.5)", 2, 0},
        CalcCase{"ArrondiHalfToEvenAbove", "ARRONDI(3.5)", 4, 0},
        CalcCase{"ArrondiNegativeHalf", "ARRONDI(-2.5)", -2, 0},
        CalcCase{"ArrondiAboveHalf", "ARRONDI(2.5000001)", 3, 0},
        CalcCase{"ArrondiSmallNegative", "ARRONDI(-0.4)", 0, 0},
        CalcCase{"ArrondiLargestWhole", "ARRONDI(2147483647.4)", 2147483647, 0},
        CalcCase{"ArrondiBeyondLargestWhole", "ARRONDI(2147483647.5)", 0, 0, kInvalidOperation},
        CalcCase{"ArrondiSmallestWhole", "ARRONDI(-2147483648.5)", -2147483648.0L, 0},
        CalcCase{"ArrondiBelowSmallestWhole", "ARRONDI(-2147483649)", 0, 0, kInvalidOperation},
        CalcCase{"ArrondiHuge", "ARRONDI(1E30)", 0, 0, kInvalidOperation}),
    CalcCaseName);

// The rows sit on both sides of the largest real, about 1.7e38: EXP(88) is 1.65e38 and fits,
// EXP(89) is about 4.5e38 and overflows, as does 1.4E19 squared at 1.96e38. A result too small to
// hold, such as EXP(-100), becomes 0 without an error. The last row checks that an argument's
// error survives the function around it.
INSTANTIATE_TEST_SUITE_P(
    Powers, CalcTest,
    testing::Values(CalcCase{"CarOfThree", "CAR(3)", 9, 0},
                    CalcCase{"CarOverflows", "CAR(1.4E19)", 0, 0, kOverflow},
                    CalcCase{"SquarePostfixOverflows", "1.4E19²", 0, 0, kOverflow},
                    CalcCase{"RacOfZero", "RAC(0)", 0, 0}, CalcCase{"RacOfNine", "RAC(9)", 3, 0},
                    CalcCase{"RacOfNegative", "RAC(-1)", 0, 0, kInvalidOperation},
                    CalcCase{"ExpOf88", "EXP(88)", 1.6516362549940018555e38L, 1e-11L},
                    CalcCase{"ExpOf89", "EXP(89)", 0, 0, kOverflow},
                    CalcCase{"ExpVanishes", "EXP(-100)", 0, 0},
                    CalcCase{"ExpOfZero", "EXP(0)", 1, 0}, CalcCase{"LnOfOne", "LN(1)", 0, 0},
                    CalcCase{"LnOfZero", "LN(0)", 0, 0, kInvalidOperation},
                    CalcCase{"LnOfNegative", "LN(-1)", 0, 0, kInvalidOperation},
                    CalcCase{"LogOfThousand", "LOG(1000)", 3, 1e-11L},
                    CalcCase{"LogOfZero", "LOG(0)", 0, 0, kInvalidOperation},
                    CalcCase{"FunctionOfAFailedArgument", "SIN(LN(0))", 0, 0, kInvalidOperation}),
    CalcCaseName);

// The failing rows fit bodies composed of simpler steps, where a failed step counts as 0 and the
// last failure is the one reported. For TH(88.5), e^88.5 overflows to 0 while e^-88.5 is still
// about 3.7e-39, so the quotient is -1; for TH(100) both terms are 0 and the division fails.
// ARGSH(1E20) loses its square and leaves ln(1E20), 46.05, not ln(2E20). ARGCH(0.5) loses the root
// of -0.75 and leaves ln(0.5), -0.693.
INSTANTIATE_TEST_SUITE_P(
    Hyperbolic, CalcTest,
    testing::Values(CalcCase{"ThOf50", "TH(50)", 1, 0},
                    CalcCase{"ThOf100", "TH(100)", 0, 0, kDivisionByZero},
                    CalcCase{"ThOfMinus100", "TH(-100)", 0, 0, kDivisionByZero},
                    CalcCase{"ThBetweenTheLimits", "TH(88.5)", -1, 0, kOverflow},
                    CalcCase{"ThBetweenTheLimitsNegative", "TH(-88.5)", 1, 0, kOverflow},
                    CalcCase{"ShOf100", "SH(100)", 0, 0, kOverflow},
                    CalcCase{"ChOf100", "CH(100)", 0, 0, kOverflow},
                    CalcCase{"ShBetweenTheLimits", "SH(88.5)", 0, 0, kOverflow},
                    CalcCase{"ShOfOne", "SH(1)", 1.17520119364380145688L, kAbout},
                    CalcCase{"ChOfOne", "CH(1)", 1.54308063481524377848L, kAbout},
                    CalcCase{"ArgshOfOne", "ARGSH(1)", 0.8813735870L, 1e-10L},
                    CalcCase{"ArgshOfMinusOne", "ARGSH(-1)", -0.8813735870L, 1e-10L},
                    CalcCase{"ArgshWhoseSquareOverflows", "ARGSH(1E20)", 46.0517018598809136804L,
                             kAbout, kOverflow},
                    CalcCase{"ArgshNegativeWhoseSquareOverflows", "ARGSH(-1E20)",
                             -46.0517018598809136804L, kAbout, kOverflow},
                    CalcCase{"ArgchOfOne", "ARGCH(1)", 0, 0},
                    CalcCase{"ArgchOfTwo", "ARGCH(2)", 1.31695789692481670863L, kAbout},
                    CalcCase{"ArgchBelowOne", "ARGCH(0.5)", -0.69314718055994530942L, kAbout,
                             kInvalidOperation},
                    CalcCase{"ArgchOfZero", "ARGCH(0)", 0, 0, kInvalidOperation},
                    CalcCase{"ArgchOfMinusTwo", "ARGCH(-2)", 0, 0, kInvalidOperation},
                    CalcCase{"ArgchWhoseSquareOverflows", "ARGCH(1E20)", 46.0517018598809136804L,
                             kAbout, kInvalidOperation},
                    CalcCase{"ArgthOfAHalf", "ARGTH(0.5)", 0.54930614433405484570L, kAbout},
                    CalcCase{"ArgthOfOne", "ARGTH(1)", 0, 0, kInvalidOperation},
                    CalcCase{"ArgthOfMinusOne", "ARGTH(-1)", 0, 0, kInvalidOperation},
                    CalcCase{"ArgthBeyondOne", "ARGTH(2)", 0, 0, kInvalidOperation}),
    CalcCaseName);

// The out-of-range rows follow from arctangent forms with a failed step taken as 0. ARCSIN(2) has
// no root of 1 - 4, so it divides 2 by 0 and reports the division. ARCCOS(-2) divides that 0 root
// by -2, and the correction for negative arguments then adds pi. With 1E20 the square overflows to
// 0 and the root is 1, so the answer is the limit angle with an overflow code.
INSTANTIATE_TEST_SUITE_P(
    Radians, CalcTest,
    testing::Values(
        CalcCase{"Pi", "PI", kPi, 0}, CalcCase{"SinOfPi", "SIN(PI)", 1.4887e-12L, 1e-4L},
        CalcCase{"CosOfPi", "COS(PI)", -1, 0},
        CalcCase{"TanOfOne", "TAN(1)", 1.55740772465490223051L, kAbout},
        CalcCase{"ArcsinOfOne", "ARCSIN(1)", kHalfPi, 0},
        CalcCase{"ArcsinOfMinusOne", "ARCSIN(-1)", -kHalfPi, 0},
        CalcCase{"ArcsinOfZero", "ARCSIN(0)", 0, 0},
        CalcCase{"ArcsinOfAHalf", "ARCSIN(0.5)", 0.52359877559829887308L, kAbout},
        CalcCase{"ArccosOfMinusOne", "ARCCOS(-1)", kPi, 0},
        CalcCase{"ArccosOfOne", "ARCCOS(1)", 0, 0},
        CalcCase{"ArccosOfZero", "ARCCOS(0)", kHalfPi, 0},
        CalcCase{"ArctanOfOne", "ARCTAN(1)", 0.78539816339744830962L, kAbout},
        CalcCase{"ArcsinOfTwo", "ARCSIN(2)", 0, 0, kDivisionByZero},
        CalcCase{"ArccosOfTwo", "ARCCOS(2)", 0, 0, kInvalidOperation},
        CalcCase{"ArccosOfMinusTwo", "ARCCOS(-2)", kPi, 0, kInvalidOperation},
        CalcCase{"ArcsinWhoseSquareOverflows", "ARCSIN(1E20)", kHalfPi, 1e-12L, kOverflow},
        CalcCase{"ArccosWhoseSquareOverflows", "ARCCOS(-1E20)", kPi, 1e-12L, kOverflow}),
    CalcCaseName);

// Exact rows pin the last bit: SIN(30) is one step of 2^-41 below a half, and ARCSIN(0.5) one step
// of 2^-35 above 30. TAN(90) is finite because the converted angle falls short of a right angle: 1
// / 7.4435e-13 is 1.3434e12. The 6E37 rows show that degrees are multiplied by pi before the
// division by 180: the product, about 1.9e38, overflows, and the angle becomes 0, hence a cosine
// of 1.
INSTANTIATE_TEST_SUITE_P(
    Degrees, CalcTest,
    testing::Values(CalcCase{"SinOf30", "SIN(30)", 0.5L - 0x1p-41L, 0, nullptr, kDegrees},
                    CalcCase{"CosOf90", "COS(90)", 7.4435e-13L, 1e-4L, nullptr, kDegrees},
                    CalcCase{"TanOf90", "TAN(90)", 1.3434e12L, 1e-4L, nullptr, kDegrees},
                    CalcCase{"SinOf180", "SIN(180)", 1.4887e-12L, 1e-4L, nullptr, kDegrees},
                    CalcCase{"ArcsinOfOne", "ARCSIN(1)", 90, 0, nullptr, kDegrees},
                    CalcCase{"ArcsinOfMinusOne", "ARCSIN(-1)", -90, 0, nullptr, kDegrees},
                    CalcCase{"ArccosOfZero", "ARCCOS(0)", 90, 0, nullptr, kDegrees},
                    CalcCase{"ArccosOfMinusOne", "ARCCOS(-1)", 180, 0, nullptr, kDegrees},
                    CalcCase{"ArcsinOfAHalf", "ARCSIN(0.5)", 30.00000000003L, 1e-13L, nullptr,
                             kDegrees},
                    CalcCase{"ArctanOfOne", "ARCTAN(1)", 45, 1e-11L, nullptr, kDegrees},
                    CalcCase{"ArccosOfMinusTwo", "ARCCOS(-2)", 180, 0, kInvalidOperation, kDegrees},
                    CalcCase{"SinOfHugeAngle", "SIN(6E37)", 0, 0, kOverflow, kDegrees},
                    CalcCase{"CosOfHugeAngle", "COS(6E37)", 1, 0, kOverflow, kDegrees},
                    CalcCase{"TanOfHugeAngle", "TAN(6E37)", 0, 0, kOverflow, kDegrees}),
    CalcCaseName);

// Every function but the six circular ones ignores the angle unit.
struct UnitFree {
    const char *name;
    const char *text;
};

// GoogleTest finds this by argument type; without it a row would print as raw bytes, which here
// are pointers.
void PrintTo(const UnitFree &row, std::ostream *out) {
    *out << row.name;
}

class AngleUnit : public testing::TestWithParam<UnitFree> {};

// Runs one formula in two separate copies, since the unit is state of the library, and compares
// result bytes, error flag and message. Bytes leave no room for a rounding difference.
TEST_P(AngleUnit, DoesNotChangeTheResult) {
    const CountedString text = Text(GetParam().text);
    Formix inRadians = LoadFreshFormix();
    Formix inDegrees = LoadFreshFormix();
    inDegrees.MODERADIAN(0);
    // Both flags start at 2, so a 0 or 1 written by only one copy shows up as a difference.
    FormixBool radiansError = 2;
    FormixBool degreesError = 2;
    const Real6 radians = inRadians.CALC(&text, &radiansError);
    const Real6 degrees = inDegrees.CALC(&text, &degreesError);
    EXPECT_EQ(Bytes(radians), Bytes(degrees));
    EXPECT_EQ(radiansError, degreesError);
    EXPECT_EQ(Shown(inRadians.GETCALCERRORMSG()), Shown(inDegrees.GETCALCERRORMSG()));
}

// HASARD can be listed because both copies start from the same random seed and draw once. Row
// names end up in test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Functions, AngleUnit,
    testing::Values(UnitFree{"Frac", "FRAC(-2.75)"}, UnitFree{"Ent", "ENT(-2.7)"},
                    UnitFree{"Abs", "ABS(-3)"}, UnitFree{"Hasard", "HASARD(7)"},
                    UnitFree{"Arrondi", "ARRONDI(2.5)"}, UnitFree{"Rac", "RAC(2)"},
                    UnitFree{"Car", "CAR(1.5)"}, UnitFree{"Argsh", "ARGSH(0.5)"},
                    UnitFree{"Argch", "ARGCH(1.5)"}, UnitFree{"Argth", "ARGTH(0.5)"},
                    UnitFree{"Exp", "EXP(1.5)"}, UnitFree{"Ln", "LN(1.5)"},
                    UnitFree{"Log", "LOG(1.5)"}, UnitFree{"Sh", "SH(1.5)"},
                    UnitFree{"Ch", "CH(1.5)"}, UnitFree{"Th", "TH(1.5)"}, UnitFree{"Pi", "PI"},
                    UnitFree{"Power", "2^0.5"}),
    [](const testing::TestParamInfo<UnitFree> &row) { return std::string(row.param.name); });

} // namespace
} // namespace formix_test
