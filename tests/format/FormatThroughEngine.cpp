/*
 * Binds the suite's formatting entry to the engine's own FormatReal.
 */
#include "FormatUnderTest.h"

#include "numbers/FormatReal.h"

CountedString FormatUnderTest(Real6 value, uint8_t decimals) {
    return formix::FormatReal(value, decimals);
}
