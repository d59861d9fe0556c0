/*
 * The floor of every DEFVAR and EVAL: a shared library of two exported functions that take the
 * arguments of DEFVAR and EVAL, store six bytes and load them back, and do nothing else. What
 * DEFVAR and EVAL cost beyond it is the library's own work.
 */
#ifndef BENCH_FLOOR_LIBRARY_H
#define BENCH_FLOOR_LIBRARY_H

#include "formix.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Keeps the six bytes of value; the handle and the name are not looked at. */
void FLOORSTORE(FormulaHandle handle, const CountedString *name, Real6 value);
/* Gives back the six bytes kept, and no error. */
void FLOORLOAD(FormulaHandle handle, Real6 *value, FormixBool *error);

#ifdef __cplusplus
}
#endif

#endif
