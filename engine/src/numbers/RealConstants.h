// The six-byte constants that the operators and the built-in functions use.
#ifndef FORMIX_REALCONSTANTS_H
#define FORMIX_REALCONSTANTS_H

#include "numbers/Real6.h"

namespace formix {

// The Real6 nearest to pi, about 1.49e-12 below it, and its exact half.
constexpr Real6 kPi = Real6FromWords(0x2182, 0xDAA2, 0x490F);
constexpr Real6 kHalfPi = Real6FromWords(0x2181, 0xDAA2, 0x490F);
constexpr Real6 kMinusHalfPi = Real6FromWords(0x2181, 0xDAA2, 0xC90F);

constexpr Real6 kOne = Real6FromWords(0x0081, 0x0000, 0x0000);
constexpr Real6 kHalf = Real6FromWords(0x0080, 0x0000, 0x0000);
constexpr Real6 kTwo = Real6FromWords(0x0082, 0x0000, 0x0000);
constexpr Real6 kTen = Real6FromWords(0x0084, 0x0000, 0x2000);
constexpr Real6 kNinety = Real6FromWords(0x0087, 0x0000, 0x3400);
constexpr Real6 kMinusNinety = Real6FromWords(0x0087, 0x0000, 0xB400);
constexpr Real6 kHundredEighty = Real6FromWords(0x0088, 0x0000, 0x3400);

} // namespace formix

#endif
