/*
 * Converts angles with the checked double operators, on constants widened at compile time.
 */
#include "numbers/AngleMode.h"

#include "numbers/DoubleArithmetic.h"
#include "numbers/Real6Double.h"
#include "numbers/RealConstants.h"

namespace formix {

namespace {

constexpr double kPiValue = Real6ToDouble(kPi);
constexpr double kHundredEightyValue = Real6ToDouble(kHundredEighty);

} // namespace

double DegreesToRadians(double x) {
    // For 90 the product is 90 * PI and the quotient PI / 2.
    return DivReal6(MulReal6(x, kPiValue), kHundredEightyValue);
}

double RadiansToDegrees(double x) {
    return DivReal6(MulReal6(x, kHundredEightyValue), kPiValue);
}

} // namespace formix
