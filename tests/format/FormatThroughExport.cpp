/*
 * Binds the suite's formatting entry to the exported FORMATEREAL.
 */
#include "FormatUnderTest.h"

CountedString FormatUnderTest(Real6 value, uint8_t decimals) {
    return FORMATEREAL(value, decimals);
}
