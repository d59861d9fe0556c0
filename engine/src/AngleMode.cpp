#include "AngleMode.h"

#include "Arithmetic.h"
#include "RealConstants.h"

namespace formix {

uint16_t AngleMode = kRadians;

Real6 DegreesToRadians(Real6 x) {
    return RealDiv(RealMul(x, kPi), kHundredEighty);
}

Real6 RadiansToDegrees(Real6 x) {
    return RealDiv(RealMul(x, kHundredEighty), kPi);
}

} // namespace formix
