/*
 * Checks the domain of each function and applies the angle mode around the primitives, which
 * return values already rounded to six bytes. Faults go into the library-wide code while the body
 * returns 0. DoubleBodyOf links a six-byte body to its counterpart here.
 */
#include "numbers/DoubleBodies.h"

#include "numbers/AngleMode.h"
#include "numbers/BuiltinFunctions.h"
#include "numbers/DoubleArithmetic.h"
#include "numbers/EvalError.h"
#include "numbers/Primitives.h"

namespace formix {

double SquareRootBody(double x) {
    // SqrtReal6 requires a value of at least 0, so negatives stop here.
    if (x < 0.0) {
        Library.evalErrorCode = kInvalidOperation;
        return 0.0;
    }
    return SqrtReal6(x);
}

double SineBody(double x) {
    return SinePrimitive(InDegrees() ? DegreesToRadians(x) : x);
}

double CosineBody(double x) {
    return CosinePrimitive(InDegrees() ? DegreesToRadians(x) : x);
}

// The sine first: a failing step's code replaces the one before it.
double TangentBody(double x) {
    const double sine = SineBody(x);
    const double cosine = CosineBody(x);
    return DivReal6(sine, cosine);
}

double ArcTangentBody(double x) {
    // The angle is converted after the primitive, not before as for sine and cosine, because here
    // it is the result.
    const double t = ArcTangentPrimitive(x);
    return InDegrees() ? RadiansToDegrees(t) : t;
}

double ExponentialBody(double x) {
    return ExponentialPrimitive(x);
}

double LogarithmBody(double x) {
    // Zero is refused as well, since it has no finite logarithm.
    if (x <= 0.0) {
        Library.evalErrorCode = kInvalidOperation;
        return 0.0;
    }
    return LogarithmPrimitive(x);
}

DoubleFunction DoubleBodyOf(RealFunction body) {
    struct Pair {
        RealFunction body;
        DoubleFunction onDouble;
    };
    static const Pair kPairs[] = {
        {RAC, SquareRootBody},    {SIN, SineBody},        {COS, CosineBody},   {TAN, TangentBody},
        {ARCTAN, ArcTangentBody}, {EXP, ExponentialBody}, {LN, LogarithmBody},
    };
    // Bodies are matched by function address; one that is not in the table gives null, which a
    // caller must test before calling.
    for (const Pair &pair : kPairs) {
        if (pair.body == body) {
            return pair.onDouble;
        }
    }
    return nullptr;
}

} // namespace formix
