// The primitives that the built-in functions rest on: sine, cosine, arc tangent, exponential
// and natural logarithm of a six-byte value held in a double, each computed at extended
// precision and brought back to six bytes under the guard (Guard.h).
//
// The fast path calls the double function of the C library first. glibc's double functions are
// within 1 ulp of the exact value on x86-64 (and within a few by its stated goal), its extended
// ones within a few extended ulps, each 1/2048 of a double ulp. So when no rounding boundary
// (DoubleArithmetic.h) lies within 16 double ulps of the double result, the extended result lies
// between the same two boundaries and rounds to the same six bytes. Otherwise, about once in 128
// results, and for a zero, subnormal or infinite double result, the extended function decides.
#ifndef FORMIX_PRIMITIVES_H
#define FORMIX_PRIMITIVES_H

namespace formix {

double SinePrimitive(double x);
double CosinePrimitive(double x);
double ArcTangentPrimitive(double x);
double ExponentialPrimitive(double x);
// For x > 0.
double LogarithmPrimitive(double x);

} // namespace formix

#endif
