// A tree laid out once for repeated evaluation: its steps in the order that Eval takes them,
// depth first and left before right, on six-byte values held in doubles (Real6Double.h). The
// value being computed stays in a register; a step pushes it only when it starts another
// operand. Running it gives what the tree's Eval gives, the value and EvalErrorCode alike.
//
// What differs from the tree is only how the steps are found: an operator whose operand is a
// constant or a variable reads it in its own step, and an operator on two leaves reads both
// (leaves cannot fail, and reading one before or after the other operand changes nothing); a
// power by a constant whole exponent is its repeated multiplication; a factor that makes every
// product exact skips the exactness test; the most used functions run on doubles. A program
// that draws no random number runs without testing for an error after every step, and runs
// again with the tests when it ends with one.
#ifndef FORMIX_EVALPROGRAM_H
#define FORMIX_EVALPROGRAM_H

#include "DoubleBodies.h"
#include "EvalError.h"
#include "Node.h"
#include "RealFunction.h"
#include "formix.h"

#include <cstdint>
#include <memory>

namespace formix {

class EvalProgram {
  public:
    // The program of tree, which must live no longer than the symbol table that tree reads;
    // none when memory cannot hold it.
    static std::unique_ptr<EvalProgram> Lay(const Node &tree) noexcept;
    ~EvalProgram();
    EvalProgram(const EvalProgram &) = delete;
    EvalProgram &operator=(const EvalProgram &) = delete;

    // Evaluates the program, as a six-byte value held in a double; stops at the first step that
    // sets EvalErrorCode, as the tree does.
    double Run() const {
        if (pure_ && EvalErrorCode == kNoEvalError) [[likely]] {
            const double value = RunSteps<false>(steps_.get(), stack_.get());
            if (EvalErrorCode == kNoEvalError) [[likely]] {
                return value;
            }
            // Run again from the start to stop at the step that failed, as the tree does: the
            // program is pure, so that step fails again with the same code.
            EvalErrorCode = kNoEvalError;
        }
        return RunSteps<true>(steps_.get(), stack_.get());
    }

    enum class Operation : uint8_t;
    struct Step;

  private:
    class Layout;

    EvalProgram(std::unique_ptr<Step[]> steps, std::unique_ptr<double[]> stack, bool pure);

    // Runs the steps from step on, with the stack at top. Without steps, the run without error
    // tests only makes its code known to UncheckedCode.
    template <bool stopAtError> static double RunSteps(const Step *step, double *top);
    // Where that run finds the code of each operation, by its number.
    static const void *const *UncheckedCode();

    // Ends with an End step.
    std::unique_ptr<Step[]> steps_;
    // The operands waiting for the other operand of their operator; room for the most that
    // the program holds at once, so that running it allocates nothing.
    std::unique_ptr<double[]> stack_;
    // No step draws a random number: running the program changes nothing outside it.
    bool pure_;
};

} // namespace formix

#endif
