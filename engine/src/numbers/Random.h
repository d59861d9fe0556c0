// The library-wide pseudo-random generator behind HASARD, whose seed is in LibraryState.h.
#ifndef FORMIX_RANDOM_H
#define FORMIX_RANDOM_H

#include "formix.h"
#include "library/LibraryState.h"

#include <cstdint>

namespace formix {

// Advances the 32-bit linear congruential generator and returns the draw, a multiple of 2^-32
// in [0, 1): the new seed with its top bit inverted, over 2^32.
Real6 NextRandom();

} // namespace formix

#endif
