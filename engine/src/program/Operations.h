// The operations of the evaluation program, listed once: the Operation enum and the
// interpreter's jump table are both made from this list, so that they cannot fall out of step.
// The value being computed is "acc"; "pop" takes the operand pushed last.
#ifndef FORMIX_OPERATIONS_H
#define FORMIX_OPERATIONS_H

#include <cstddef>
#include <cstdint>

// X(name) for every operation, in the order of their numbers.
#define FORMIX_OPERATIONS(X)                                                                       \
    X(LoadConstant)          /* acc := constant, as the first step */                              \
    X(LoadVariable)          /* acc := *number, as the first step */                               \
    X(Constant)              /* push acc; acc := constant */                                       \
    X(Variable)              /* push acc; acc := *number */                                        \
    X(Add)                   /* acc := pop + acc */                                                \
    X(Subtract)              /* acc := pop - acc */                                                \
    X(Multiply)              /* acc := pop * acc */                                                \
    X(Divide)                /* acc := pop / acc */                                                \
    X(Operator)              /* acc := operation(pop, acc), a six-byte operation */                \
    X(AddConstant)           /* acc := acc + constant */                                           \
    X(SubtractConstant)      /* acc := acc - constant */                                           \
    X(MultiplyConstant)      /* acc := acc * constant */                                           \
    X(DivideConstant)        /* acc := acc / constant */                                           \
    X(MultiplyExactConstant) /* acc := acc * constant, which makes exact products */               \
    X(AddVariable)           /* acc := acc + *number */                                            \
    X(SubtractVariable)      /* acc := acc - *number */                                            \
    X(MultiplyVariable)      /* acc := acc * *number */                                            \
    X(DivideVariable)        /* acc := acc / *number */                                            \
    X(ConstantSubtract)      /* acc := constant - acc */                                           \
    X(ConstantDivide)        /* acc := constant / acc */                                           \
    X(VariableSubtract)      /* acc := *number - acc */                                            \
    X(VariableDivide)        /* acc := *number / acc */                                            \
    X(PairAdd)               /* push acc; acc := *left + *right, two leaves */                     \
    X(PairSubtract)          /* push acc; acc := *left - *right */                                 \
    X(PairMultiply)          /* push acc; acc := *left * *right */                                 \
    X(PairMultiplyExact)     /* push acc; acc := *left * *right, which makes exact products */     \
    X(PairDivide)            /* push acc; acc := *left / *right */                                 \
    X(Negate)                /* acc := -acc */                                                     \
    X(Square)                /* acc := acc * acc */                                                \
    X(RepeatedPower)         /* acc := acc ^ exponent, a constant whole number, |n| <= 99 */       \
    X(DoubleBody)            /* acc := body(acc), a function's body on doubles */                  \
    X(Function)              /* acc := function(acc), a six-byte function */                       \
    X(End)                   /* the value is acc */

namespace formix {

enum class Operation : uint8_t {
#define FORMIX_OPERATION_NAME(name) name,
    FORMIX_OPERATIONS(FORMIX_OPERATION_NAME)
#undef FORMIX_OPERATION_NAME
};

#define FORMIX_OPERATION_ONE(name) +1
inline constexpr size_t kOperationCount = 0 FORMIX_OPERATIONS(FORMIX_OPERATION_ONE);
#undef FORMIX_OPERATION_ONE

} // namespace formix

#endif
