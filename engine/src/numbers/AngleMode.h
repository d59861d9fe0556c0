// The library-wide angle unit of the circular functions (LibraryState.h), and the conversions
// between units.
#ifndef FORMIX_ANGLEMODE_H
#define FORMIX_ANGLEMODE_H

#include "formix.h"
#include "library/LibraryState.h"

#include <cstdint>

namespace formix {

constexpr uint16_t kRadians = 0;
constexpr uint16_t kDegrees = 1;

// 0: radians; any other value: degrees.
inline bool InDegrees() {
    return Library.angleMode != kRadians;
}

// (x * PI) / 180 and (x * 180) / PI with the checked operators, whatever the angle unit, on
// six-byte values held in doubles (Real6Double.h).
double DegreesToRadians(double x);
double RadiansToDegrees(double x);

} // namespace formix

#endif
