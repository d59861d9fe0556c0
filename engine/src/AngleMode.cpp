/*
 * Holds the angle unit shared by the circular functions and converts between units, multiplying
 * before dividing so that each of the two steps rounds to six bytes.
 */
#include "AngleMode.h"

#include "DoubleArithmetic.h"
#include "Real6Double.h"
#include "RealConstants.h"

namespace formix {

uint16_t AngleMode = kRadians;

namespace {

constexpr double kPiValue = Real6ToDouble(kPi);
constexpr double kHundredEightyValue = Real6ToDouble(kHundredEighty);

} // namespace

double DegreesToRadians(double x) {
    return DivReal6(MulReal6(x, kPiValue), kHundredEightyValue);
}

double RadiansToDegrees(double x) {
    return DivReal6(MulReal6(x, kHundredEightyValue), kPiValue);
}

} // namespace formix
