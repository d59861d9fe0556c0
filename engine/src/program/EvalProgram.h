// A tree laid out once for repeated evaluation: its steps in the order that Eval takes them,
// depth first and left before right, on six-byte values held in doubles (Real6Double.h). The
// value being computed stays in a register; a step pushes it only when it starts another
// operand. Running it gives what the tree's Eval gives, the value and the evaluation error code
// alike.
//
// What differs from the tree is only how the steps are found: an operator whose operand is a
// constant or a variable reads it in its own step, and an operator on two leaves reads both
// (leaves cannot fail, and reading one before or after the other operand changes nothing); a
// power by a constant whole exponent is its repeated multiplication; a factor that makes every
// product exact skips the exactness test; the most used functions run on doubles. A program
// that draws no random number runs without testing for an error after each step, and runs
// again with the tests when it ends with one.
//
// ProgramLayout.cpp lays the program out; Interpreter.cpp runs it.
#ifndef FORMIX_EVALPROGRAM_H
#define FORMIX_EVALPROGRAM_H

#include "compiler/Arena.h"
#include "compiler/Node.h"
#include "formix.h"
#include "numbers/DoubleBodies.h"
#include "numbers/EvalError.h"
#include "numbers/Real6.h"
#include "numbers/Real6Double.h"
#include "numbers/RealFunction.h"
#include "program/Operations.h"

#include <cstddef>
#include <cstdint>

namespace formix {

struct Step {
    // Where the run without error tests finds the operation's code.
    const void *code;
    Operation operation;
    union {
        double constant;
        const double *number;
        RealFunction function;
        RealOperation operator_;
        DoubleFunction body;
        int32_t exponent;
    };
    // The operands of a pair.
    const double *left;
    const double *right;
};

class EvalProgram {
  public:
    // No program.
    constexpr EvalProgram() = default;

    // The most steps of the program of a tree of nodeCount nodes: at most two a node (a small
    // power of a constant takes four steps for its three nodes), and the End step.
    static constexpr size_t MostSteps(int nodeCount) {
        return 2 * static_cast<size_t>(nodeCount) + 1;
    }
    // The room that Lay takes in the arena for a tree of at most nodeCount nodes: the steps, and
    // a stack with room for one push a step.
    static constexpr size_t Room(int nodeCount) {
        return MostSteps(nodeCount) * (sizeof(Step) + sizeof(double)) + alignof(Step);
    }

    // The program of tree, of at most nodeCount nodes, made in arena after the tree; it must live
    // no longer than the symbol table that tree reads. No program when the arena is full.
    static EvalProgram Lay(const Node &tree, Arena &arena, int nodeCount) noexcept;

    bool IsLaid() const { return steps_ != nullptr; }

    // Evaluates the program, as a six-byte value held in a double; stops at the first step that
    // sets the evaluation error code, as the tree does.
    double Run() const {
        if (pure_ && Library.evalErrorCode == kNoEvalError) [[likely]] {
            const double value = RunSteps<ErrorTests::None>(steps_, stack_);
            if (Library.evalErrorCode == kNoEvalError) [[likely]] {
                return value;
            }
            // Run again from the start to stop at the step that failed, as the tree does: the
            // program is pure, so that step fails again with the same code.
            Library.evalErrorCode = kNoEvalError;
        }
        return RunSteps<ErrorTests::AfterEachStep>(steps_, stack_);
    }

    // Writes the six bytes of a result of Run into target. A formula that is one variable gives
    // back that variable's six bytes, as the tree does, even a zero whose other bytes are not 0.
    void StoreResult(double result, Real6 &target) const {
        if (result == 0.0) [[unlikely]] {
            target = *zeroResult_;
            return;
        }
        StoreReal6Word(NonZeroDoubleToReal6Word(result), target);
    }

  private:
    class Layout;

    // Whether a run tests for an error after each step that may fail.
    enum class ErrorTests : bool { None, AfterEachStep };

    // Runs the steps from step on, with the stack at top. Without steps, the run without error
    // tests only makes its code known to CodeWithoutErrorTests.
    template <ErrorTests tests> static double RunSteps(const Step *step, double *top);
    // Where the run without error tests finds the code of each operation, by its number.
    static const void *const *CodeWithoutErrorTests();

    // Ends with an End step.
    const Step *steps_ = nullptr;
    // The operands waiting for the other operand of their operator; room for the most that
    // the program holds at once, so that running it allocates nothing.
    double *stack_ = nullptr;
    // The bytes of a zero result: those of the variable that the whole formula is, else +0.
    const Real6 *zeroResult_ = &kReal6Zero;
    // No step draws a random number: running the program changes nothing outside it.
    bool pure_ = false;
};

} // namespace formix

#endif
