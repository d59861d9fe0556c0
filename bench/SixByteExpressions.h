// The arithmetic expressions of the comparison written in C++ on the engine's own six-byte
// operations, as FORMIX's evaluation program runs them step for step: the cost of the
// rounding after every step alone, with nothing interpreted and no call of the library.
#ifndef BENCH_SIXBYTEEXPRESSIONS_H
#define BENCH_SIXBYTEEXPRESSIONS_H

namespace bench {

// The function of an expression id (e1, e2, e5, e6); none for the others, which call the
// elementary functions.
using SixByteFunction = double (*)(double x);
SixByteFunction SixByteExpression(const char *id);

} // namespace bench

#endif
