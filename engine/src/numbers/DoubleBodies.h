// The bodies of the most used built-in functions on six-byte values held in doubles
// (Real6Double.h). The six-byte bodies of BuiltinFunctions.h are these with the conversions
// around them; the evaluation program calls these directly.
#ifndef FORMIX_DOUBLEBODIES_H
#define FORMIX_DOUBLEBODIES_H

#include "numbers/RealFunction.h"

namespace formix {

double SquareRootBody(double x);
double SineBody(double x);
double CosineBody(double x);
double TangentBody(double x);
double ArcTangentBody(double x);
double ExponentialBody(double x);
double LogarithmBody(double x);

using DoubleFunction = double (*)(double);

// The body on doubles of a six-byte body, or none.
DoubleFunction DoubleBodyOf(RealFunction body);

} // namespace formix

#endif
