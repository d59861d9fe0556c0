// The grammar, its implicit multiplications and leftover text, and which code a failed parse
// leaves, through CALC.
#include "CalcCase.h"

#include <string>

namespace formix_test {
namespace {

// Not pi itself but the nearest value with 40 significant bits, about 1.5E-12 too low. Expecting
// this value lets the cases ask for exact equality.
constexpr long double kPi = 3.14159265358830452896654605865478515625L;
// Doubling changes only the exponent, so this is exactly twice kPi with no rounding.
constexpr long double kTwoPi = 6.2831853071766090579330921173095703125L;

// Joins count copies of piece; a count of zero gives an empty text.
std::string Repeated(const std::string &piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

// Texts of the full 255 characters.
const std::string kDeepParentheses = Repeated("(", 127) + "7" + Repeated(")", 127);
// 128 + 1 + 126 characters: two closing parentheses are missing, yet the text still has the full
// length.
const std::string kDeepUnclosed = Repeated("(", 128) + "7" + Repeated(")", 126);
// One character and 127 pairs; the sum is 1 + 127 = 128.
const std::string kLongSum = "1" + Repeated("+1", 127);
// An even number of minus signs cancels out, so the result is +3.
const std::string kLongNegation = Repeated("-", 254) + "3";
// 50 times 4 characters, the digit and 50 closing parentheses make 251; the four spaces fill the
// text up to 255.
const std::string kDeepFunctions = Repeated("ABS(", 50) + "2" + Repeated(")", 50) + "    ";

// The square sign binds tighter than the power, and the power tighter than the minus: 2^3² is 2^9
// = 512, while 2^3^2 is 8^2 = 64. After a power sign, a minus takes the whole power that follows,
// so 2^-3^2 is 2^-(3^2) = 2^-9. SIN (30) shows that angles are in radians unless told otherwise,
// and sin(pi) is not zero because the constant PI lies 1.4887E-12 below the true value.
INSTANTIATE_TEST_SUITE_P(
    Grammar, CalcTest,
    testing::Values(
        CalcCase{"PowerGroupsFromTheLeft", "2^3^2", 64, 0},
        CalcCase{"MinusTakesAWholePower", "-2^2", -4, 0},
        CalcCase{"MinusAsExponent", "2^-1", 0.5L, 0},
        CalcCase{"MinusTakesThePowerAfterIt", "2^-3^2", 0x1p-9L, 0},
        CalcCase{"DivisionGroupsFromTheLeft", "8/2/2", 2, 0},
        CalcCase{"SubtractionGroupsFromTheLeft", "1-2-3", -4, 0},
        CalcCase{"ProductBeforeSum", "1+2*3", 7, 0}, CalcCase{"PowerBeforeProduct", "2*3^2", 18, 0},
        CalcCase{"DoubleMinus", "--2", 2, 0}, CalcCase{"MinusAfterMinus", "2--3", 5, 0},
        CalcCase{"SquareBeforeMinus", "-3²", -9, 0}, CalcCase{"SquareOfParenthesis", "(-3)²", 9, 0},
        CalcCase{"SquareBeforePower", "2^3²", 512, 0}, CalcCase{"SquareThenPower", "2²^3", 64, 0},
        CalcCase{"SpaceBeforeSquare", "3 ²", 9, 0}, CalcCase{"SpacesAround", "  2  *  3  ", 6, 0},
        CalcCase{"LowerCaseFolded", "sin(pi)", 1.4887e-12L, 1e-4L},
        CalcCase{"SpaceBeforeArgument", "SIN (30)", -0.98803162409286178999L, 1e-11L},
        CalcCase{"DeepParentheses", kDeepParentheses, 7, 0}, CalcCase{"LongSum", kLongSum, 128, 0},
        CalcCase{"LongNegation", kLongNegation, 3, 0},
        CalcCase{"DeepFunctions", kDeepFunctions, 2, 0}),
    CalcCaseName);

// Two operands side by side are multiplied, even with only a space between them. A number grouped
// as 1 000 is therefore 1 times 0, which is 0. In 2E0PI the exponent ends at the first character
// that is not a digit, which leaves 2 times PI.
INSTANTIATE_TEST_SUITE_P(ImplicitProduct, CalcTest,
                         testing::Values(CalcCase{"SpaceBetweenNumbers", "2 3", 6, 0},
                                         CalcCase{"SpacedZeros", "1 000", 0, 0},
                                         CalcCase{"NumberAndParenthesis", "2(3+4)", 14, 0},
                                         CalcCase{"ParenthesisAndNumber", "(1)2", 2, 0},
                                         CalcCase{"SquareAndNumber", "2²3", 12, 0},
                                         CalcCase{"NumberAndName", "2PI", kTwoPi, 0},
                                         CalcCase{"ConstantAndParenthesis", "PI(2)", kTwoPi, 0},
                                         CalcCase{"ExponentAndName", "2E0PI", kTwoPi, 0},
                                         CalcCase{"ProductBindsBeforeSum", "2PI+1", kTwoPi + 1,
                                                  1e-12L}),
                         CalcCaseName);

// A closing parenthesis with no opening one ends the expression, and what follows is dropped
// without an error: PI+0)*0 stays at PI and is not multiplied by zero.
INSTANTIATE_TEST_SUITE_P(LeftoverText, CalcTest,
                         testing::Values(CalcCase{"ClosingParenthesis", "2)", 2, 0},
                                         CalcCase{"NumberAfterIt", "2)3", 2, 0},
                                         CalcCase{"SumAfterIt", "2)+3", 2, 0},
                                         CalcCase{"Parenthesised", "(2)", 2, 0},
                                         CalcCase{"AfterAWholeSum", "PI+0)*0", kPi, 0}),
                         CalcCaseName);

// Where an operand is due, the end of the text gives kExpressionExpected and a character that
// starts no operand gives kUnknownWord, hence the difference between "2+" and "(2+)". A plain
// parenthesis left open replaces the code found inside it, but a function keeps the inner one:
// "(2E" is a parenthesis error and "SIN(2E" a bad number. An E straight after a number is taken as
// its exponent, so 2EXP(1) fails. The text with a NUL needs its explicit length of 4, and its
// literal is split because \03 would read as one octal escape.
INSTANTIATE_TEST_SUITE_P(
    CompileErrors, CalcTest,
    testing::Values(CalcCase{"EmptyText", "", 0, 0, kNothingToCompute},
                    CalcCase{"OnlySpaces", "   ", 0, 0, kExpressionExpected},
                    CalcCase{"SumWithoutRight", "2+", 0, 0, kExpressionExpected},
                    CalcCase{"ProductWithoutRight", "2*", 0, 0, kExpressionExpected},
                    CalcCase{"PowerWithoutRight", "2^", 0, 0, kExpressionExpected},
                    CalcCase{"LoneMinus", "-", 0, 0, kExpressionExpected},
                    CalcCase{"FunctionWithoutArgument", "SIN(", 0, 0, kExpressionExpected},
                    CalcCase{"InnerCodeOfFunctionStays", "SIN(2+", 0, 0, kExpressionExpected},
                    CalcCase{"LoneParenthesis", "(", 0, 0, kParenthesisError},
                    CalcCase{"MissingParenthesisWins", "(2+", 0, 0, kParenthesisError},
                    CalcCase{"MissingParenthesisAt255", kDeepUnclosed, 0, 0, kParenthesisError},
                    CalcCase{"FunctionAlone", "SIN", 0, 0, kParenthesisError},
                    CalcCase{"FunctionWithoutParenthesis", "SIN 30", 0, 0, kParenthesisError},
                    CalcCase{"FunctionUnclosed", "SIN(30", 0, 0, kParenthesisError},
                    CalcCase{"EmptyParentheses", "()", 0, 0, kUnknownWord},
                    CalcCase{"FunctionOfNothing", "SIN()", 0, 0, kUnknownWord},
                    CalcCase{"ParenthesisAfterOperator", "(2+)", 0, 0, kUnknownWord},
                    CalcCase{"DecimalComma", "2,5", 0, 0, kUnknownWord},
                    CalcCase{"UnaryPlus", "+3", 0, 0, kUnknownWord},
                    CalcCase{"TwoPoints", "1.5.2", 0, 0, kUnknownWord},
                    CalcCase{"EqualsSign", "2=", 0, 0, kUnknownWord},
                    CalcCase{"Tab", "2\t3", 0, 0, kUnknownWord},
                    CalcCase{"SecondSquare", "3²²", 0, 0, kUnknownWord},
                    CalcCase{"UnknownName", "REP", 0, 0, kUnknownWord},
                    CalcCase{"NameWithDigits", "PI2", 0, 0, kUnknownWord},
                    CalcCase{"TwoLettersAreOneName", "PIPI", 0, 0, kUnknownWord},
                    CalcCase{"AccentedCapital", "É", 0, 0, kUnknownWord},
                    CalcCase{"NulEndsTheText",
                             std::string("2*\0"
                                         "3",
                                         4),
                             0, 0, kExpressionExpected},
                    CalcCase{"ExponentWithoutDigits", "2E", 0, 0, kBadNumber},
                    CalcCase{"ExponentSignWithoutDigits", "2E+", 0, 0, kBadNumber},
                    CalcCase{"ExponentTakesTheE", "2EXP(1)", 0, 0, kBadNumber},
                    CalcCase{"BadNumberInsideFunctionStays", "SIN(2E", 0, 0, kBadNumber},
                    CalcCase{"MissingParenthesisReplacesBadNumber", "(2E", 0, 0,
                             kParenthesisError}),
    CalcCaseName);

} // namespace
} // namespace formix_test
