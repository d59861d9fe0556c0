// The expressions written directly in C++: the limit that an interpreter approaches.
#ifndef BENCH_NATIVEBENCHMARKS_H
#define BENCH_NATIVEBENCHMARKS_H

#include "BenchExpressions.h"

namespace bench {

void RegisterLongDouble(const BenchExpression &expression);
void RegisterDouble(const BenchExpression &expression);
// The expression on the engine's six-byte operations, where there is such a version.
void RegisterSixByte(const BenchExpression &expression);
// snprintf of a long double with 8 decimals, next to FORMATEREAL.
void RegisterSnprintf();

} // namespace bench

#endif
