// How the evaluation program runs: each step jumps straight to the next one's code.
#include "numbers/Arithmetic.h"
#include "numbers/BuiltinFunctions.h"
#include "numbers/DoubleArithmetic.h"
#include "numbers/EvalError.h"
#include "numbers/Real6Double.h"
#include "numbers/RepeatedPower.h"
#include "program/EvalProgram.h"

#include <iterator>

namespace formix {
namespace {

double Called(RealFunction function, double x) {
    return Real6ToDouble(function(DoubleToReal6(x)));
}

double Operated(RealOperation operation, double a, double b) {
    return Real6ToDouble(operation(DoubleToReal6(a), DoubleToReal6(b)));
}

// Out of line: the loop's registers would otherwise be saved and restored by every run of every
// program, whether it has a power step or not.
[[gnu::noinline]] double PowerStep(double x, int32_t n) {
    return RepeatedPower(x, n);
}

// The code of each operation in the run without error tests, in the order of Operation.
const void *const *codeWithoutErrorTests = nullptr;

} // namespace

const void *const *EvalProgram::CodeWithoutErrorTests() {
    if (codeWithoutErrorTests == nullptr) {
        RunSteps<ErrorTests::None>(nullptr, nullptr);
    }
    return codeWithoutErrorTests;
}

// Each step jumps straight to the next one's code, so that every step has its own jump for
// the processor to predict; the run without error tests finds the code in the step itself. A
// step that may fail tests the error code only in the run with tests: without them a pure
// program runs on past an error, which changes nothing but a result that Run throws away.
//
// The labels' addresses and the jumps to them (computed gotos) are a GNU extension, taken on
// purpose in this function alone, for which -Wpedantic is silenced.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
template <EvalProgram::ErrorTests tests>
double EvalProgram::RunSteps(const Step *step, double *top) {
    constexpr bool testing = tests == ErrorTests::AfterEachStep;
#define FORMIX_LABEL_ADDRESS(name) &&name,
    static const void *const kCode[] = {FORMIX_OPERATIONS(FORMIX_LABEL_ADDRESS)};
#undef FORMIX_LABEL_ADDRESS
    static_assert(std::size(kCode) == kOperationCount);
    if constexpr (!testing) {
        if (step == nullptr) [[unlikely]] {
            codeWithoutErrorTests = kCode;
            return 0.0;
        }
    }
#define FORMIX_JUMP(code) goto *(code)
#define FORMIX_NEXT_STEP                                                                           \
    if constexpr (testing) {                                                                       \
        FORMIX_JUMP(kCode[static_cast<uint8_t>((++step)->operation)]);                             \
    } else {                                                                                       \
        FORMIX_JUMP((++step)->code);                                                               \
    }
#define FORMIX_COMPUTED                                                                            \
    if (testing && Library.evalErrorCode != kNoEvalError) [[unlikely]] {                           \
        goto Failed;                                                                               \
    }                                                                                              \
    FORMIX_NEXT_STEP

    double acc = 0.0;
    if constexpr (testing) {
        FORMIX_JUMP(kCode[static_cast<uint8_t>(step->operation)]);
    } else {
        FORMIX_JUMP(step->code);
    }
LoadConstant:
    acc = step->constant;
    FORMIX_NEXT_STEP;
LoadVariable:
    acc = *step->number;
    FORMIX_NEXT_STEP;
Constant:
    *top++ = acc;
    acc = step->constant;
    FORMIX_NEXT_STEP;
Variable:
    *top++ = acc;
    acc = *step->number;
    FORMIX_NEXT_STEP;
Add:
    acc = AddReal6(*--top, acc);
    FORMIX_COMPUTED;
Subtract:
    acc = SubReal6(*--top, acc);
    FORMIX_COMPUTED;
Multiply:
    acc = MulReal6(*--top, acc);
    FORMIX_COMPUTED;
Divide:
    acc = DivReal6(*--top, acc);
    FORMIX_COMPUTED;
Operator:
    acc = Operated(step->operator_, *--top, acc);
    FORMIX_COMPUTED;
AddConstant:
    acc = AddReal6(acc, step->constant);
    FORMIX_COMPUTED;
SubtractConstant:
    acc = SubReal6(acc, step->constant);
    FORMIX_COMPUTED;
MultiplyConstant:
    acc = MulReal6(acc, step->constant);
    FORMIX_COMPUTED;
DivideConstant:
    acc = DivReal6(acc, step->constant);
    FORMIX_COMPUTED;
MultiplyExactConstant:
    acc = MulReal6ByExact(acc, step->constant);
    FORMIX_COMPUTED;
AddVariable:
    acc = AddReal6(acc, *step->number);
    FORMIX_COMPUTED;
SubtractVariable:
    acc = SubReal6(acc, *step->number);
    FORMIX_COMPUTED;
MultiplyVariable:
    acc = MulReal6(acc, *step->number);
    FORMIX_COMPUTED;
DivideVariable:
    acc = DivReal6(acc, *step->number);
    FORMIX_COMPUTED;
ConstantSubtract:
    acc = SubReal6(step->constant, acc);
    FORMIX_COMPUTED;
ConstantDivide:
    acc = DivReal6(step->constant, acc);
    FORMIX_COMPUTED;
VariableSubtract:
    acc = SubReal6(*step->number, acc);
    FORMIX_COMPUTED;
VariableDivide:
    acc = DivReal6(*step->number, acc);
    FORMIX_COMPUTED;
PairAdd:
    *top++ = acc;
    acc = AddReal6(*step->left, *step->right);
    FORMIX_COMPUTED;
PairSubtract:
    *top++ = acc;
    acc = SubReal6(*step->left, *step->right);
    FORMIX_COMPUTED;
PairMultiply:
    *top++ = acc;
    acc = MulReal6(*step->left, *step->right);
    FORMIX_COMPUTED;
PairMultiplyExact:
    *top++ = acc;
    acc = MulReal6ByExact(*step->left, *step->right);
    FORMIX_COMPUTED;
PairDivide:
    *top++ = acc;
    acc = DivReal6(*step->left, *step->right);
    FORMIX_COMPUTED;
Negate:
    acc = -acc + 0.0; // no negative zero
    FORMIX_NEXT_STEP;
Square:
    acc = MulReal6(acc, acc);
    FORMIX_COMPUTED;
RepeatedPower:
    acc = PowerStep(acc, step->exponent);
    FORMIX_COMPUTED;
DoubleBody:
    acc = step->body(acc);
    FORMIX_COMPUTED;
Function:
    acc = Called(step->function, acc);
    FORMIX_COMPUTED;
End:
    return acc;
Failed:
    // Every node above the failing one yields 0; the root yields its own value.
    return step[1].operation == Operation::End ? acc : 0.0;
#undef FORMIX_COMPUTED
#undef FORMIX_NEXT_STEP
#undef FORMIX_JUMP
}
#pragma GCC diagnostic pop

template double EvalProgram::RunSteps<EvalProgram::ErrorTests::None>(const Step *, double *);
template double EvalProgram::RunSteps<EvalProgram::ErrorTests::AfterEachStep>(const Step *,
                                                                              double *);

} // namespace formix
