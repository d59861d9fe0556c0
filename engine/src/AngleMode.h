// The library-wide angle unit of the circular functions, and the conversions between units.
#ifndef FORMIX_ANGLEMODE_H
#define FORMIX_ANGLEMODE_H

#include "formix.h"

#include <cstdint>

namespace formix {

// 0: radians; any other value: degrees. Radians when the library is loaded.
extern uint16_t AngleMode;

constexpr uint16_t kRadians = 0;
constexpr uint16_t kDegrees = 1;

inline bool InDegrees() {
    return AngleMode != kRadians;
}

// (x * PI) / 180 and (x * 180) / PI with the checked operators, whatever the angle unit, on
// six-byte values held in doubles (Real6Double.h).
double DegreesToRadians(double x);
double RadiansToDegrees(double x);

} // namespace formix

#endif
