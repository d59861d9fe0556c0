#include "numbers/Random.h"

#include "numbers/Real6.h"

namespace formix {

Real6 NextRandom() {
    Library.randomSeed = Library.randomSeed * 134775813u + 1u;
    const uint32_t offset = Library.randomSeed ^ 0x80000000u;
    // At most 32 significant bits: exact in six bytes.
    Real6 draw;
    ToReal6(static_cast<long double>(offset) / 4294967296.0L, draw);
    return draw;
}

} // namespace formix
