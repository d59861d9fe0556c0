// Six-byte reals for the benchmarks' inputs.
#ifndef BENCH_REAL6VALUES_H
#define BENCH_REAL6VALUES_H

#include "formix.h"

namespace bench {

// The six-byte real of a double that has at most 40 significant bits and lies in the six-byte
// range; the bits beyond the 40th are dropped.
Real6 ToReal6(double value);

} // namespace bench

#endif
