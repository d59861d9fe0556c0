// The formatting entry the suite checks: the engine's function or the library's export,
// chosen by the file linked in.
#ifndef FORMAT_UNDER_TEST_H
#define FORMAT_UNDER_TEST_H

#include "formix.h"

CountedString FormatUnderTest(Real6 value, uint8_t decimals);

#endif
