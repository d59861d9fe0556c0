// The bodies of the built-in one-argument functions. Each returns a value and reports failure
// only through Library.evalErrorCode, as a rule with the value 0.
#ifndef FORMIX_BUILTINFUNCTIONS_H
#define FORMIX_BUILTINFUNCTIONS_H

#include "formix.h"

namespace formix {

// Parts and rounding.
Real6 FRAC(Real6 x);
Real6 ENT(Real6 x);
Real6 ABS(Real6 x);
Real6 ARRONDI(Real6 x);
Real6 HASARD(Real6 x);

// Square and square root.
Real6 CAR(Real6 x);
Real6 RAC(Real6 x);

// Circular functions, in the library's angle unit.
Real6 SIN(Real6 x);
Real6 COS(Real6 x);
Real6 TAN(Real6 x);
Real6 ARCSIN(Real6 x);
Real6 ARCCOS(Real6 x);
Real6 ARCTAN(Real6 x);

// Hyperbolic functions and their inverses.
Real6 SH(Real6 x);
Real6 CH(Real6 x);
Real6 TH(Real6 x);
Real6 ARGSH(Real6 x);
Real6 ARGCH(Real6 x);
Real6 ARGTH(Real6 x);

// Exponential and logarithms.
Real6 EXP(Real6 x);
Real6 LN(Real6 x);
Real6 LOG(Real6 x);

} // namespace formix

#endif
