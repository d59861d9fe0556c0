// FORMIX measured through its exports, as its callers use it.
#ifndef BENCH_FORMIXBENCHMARKS_H
#define BENCH_FORMIXBENCHMARKS_H

#include "BenchExpressions.h"

namespace bench {

// The table sizes of the DEFVAR growth rows, smallest first.
inline constexpr int kDefvarNameCounts[] = {1000, 10000, 100000};

// DEFVAR of X with the next value, then EVAL of the compiled expression.
void RegisterFormixEval(const BenchExpression &expression);
// EVAL after DEFVAR of the formula X alone: the part of every EVAL that is not computing.
void RegisterFormixEvalOfX();
// The same loop on the floor library: two exported calls that store and load six bytes.
void RegisterFloor();
// DEFVAR of n new names into a new formula (released after), for n of a thousand to a
// hundred thousand: a table that grows must not make each name dearer.
void RegisterFormixDefvarGrowth();
// COMPILE of the expression into a formula that holds X.
void RegisterFormixCompile(const BenchExpression &expression);
// CALC of the expression with X written as a one-digit number.
void RegisterFormixCalc(const BenchExpression &expression);
// The sheet's road for each of its lines in turn: COMPILE, ISVALID, EVAL, the message of a
// failure, DEFVAR of REP.
void RegisterFormixSheet();
// FORMATEREAL with 8 decimals, as the sheet writes its results.
void RegisterFormixFormat();

// The value of the expression at x, through COMPILE and EVAL.
double FormixValue(const BenchExpression &expression, double x);

} // namespace bench

#endif
