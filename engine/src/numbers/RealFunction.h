// The signatures of the computations that the tree and the symbol table hold.
#ifndef FORMIX_REALFUNCTION_H
#define FORMIX_REALFUNCTION_H

#include "formix.h"

namespace formix {

// The body of a one-argument function: a built-in function, the unary minus, the square.
using RealFunction = Real6 (*)(Real6);

// The operation of an operator node, left operand first.
using RealOperation = Real6 (*)(Real6, Real6);

} // namespace formix

#endif
