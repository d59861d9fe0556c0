/*
 * Computes four of the expressions in plain C++, with six-byte rounding at each step, and finds
 * them by id.
 */
#include "SixByteExpressions.h"

#include "numbers/DoubleArithmetic.h"

#include <cstring>

namespace bench {
namespace {

using formix::AddReal6;
using formix::DivReal6;
using formix::MulReal6;
using formix::MulReal6ByExact;
using formix::SubReal6;

// 2*X+1
double E1(double x) {
    return AddReal6(MulReal6ByExact(x, 2), 1);
}

// (X+1)*(X-1)/(X*X+1)
double E2(double x) {
    return DivReal6(MulReal6(AddReal6(x, 1), SubReal6(x, 1)), AddReal6(MulReal6(x, x), 1));
}

// X^3-2*X^2+X-7, the powers as repeated products
double E5(double x) {
    const double cube = MulReal6(MulReal6(x, x), x);
    return SubReal6(AddReal6(SubReal6(cube, MulReal6ByExact(MulReal6(x, x), 2)), x), 7);
}

// 1+2*X-3/(X+4)+5*X*X-6/7+8*(X-9)*(X+10)-11+12*X/13
double E6(double x) {
    // The terms are added from left to right, one rounding each. Another grouping could change the
    // last bits, and the start-up check compares the results for exact equality.
    double sum = AddReal6(1, MulReal6ByExact(x, 2));
    sum = SubReal6(sum, DivReal6(3, AddReal6(x, 4)));
    // 5*X*X is taken as (5*X)*X, the order in which it is written.
    sum = AddReal6(sum, MulReal6(MulReal6ByExact(x, 5), x));
    sum = SubReal6(sum, DivReal6(6, 7));
    sum = AddReal6(sum, MulReal6(MulReal6ByExact(SubReal6(x, 9), 8), AddReal6(x, 10)));
    sum = SubReal6(sum, 11);
    return AddReal6(sum, DivReal6(MulReal6ByExact(x, 12), 13));
}

} // namespace

SixByteFunction SixByteExpression(const char *id) {
    static const struct {
        const char *id;
        SixByteFunction function;
    } kFunctions[] = {{"e1", E1}, {"e2", E2}, {"e5", E5}, {"e6", E6}};
    for (const auto &entry : kFunctions) {
        if (std::strcmp(entry.id, id) == 0) {
            return entry.function;
        }
    }
    // An id outside the table gives null, so callers test the pointer before calling it.
    return nullptr;
}

} // namespace bench
