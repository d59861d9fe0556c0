#include "FormatReal.h"

namespace formix {

// Placeholder until the formatting lands: an empty text.
CountedString FormatReal(Real6, uint8_t) { return CountedString{0, {}}; }

} // namespace formix
