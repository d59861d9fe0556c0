// muparser, a double engine, on the same expressions.
#ifndef BENCH_MUPARSERBENCHMARKS_H
#define BENCH_MUPARSERBENCHMARKS_H

#include "BenchExpressions.h"

namespace bench {

// Setting X, then Eval of the parsed expression.
void RegisterMuparserEval(const BenchExpression &expression);
// SetExpr and the first Eval, which is where muparser parses (it has no separate compile).
void RegisterMuparserCompile(const BenchExpression &expression);
// The same with X written as a one-digit number, the peer of CALC.
void RegisterMuparserOneShot(const BenchExpression &expression);
// The sheet's lines in turn: SetExpr, Eval, REP set to the result.
void RegisterMuparserSheet();

double MuparserValue(const BenchExpression &expression, double x);

} // namespace bench

#endif
