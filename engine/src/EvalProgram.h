// A tree laid out once for repeated evaluation: its steps in the order that Eval takes them,
// depth first and left before right, over a stack of six-byte values held in doubles
// (Real6Double.h). Running it gives what the tree's Eval gives, the value and EvalErrorCode
// alike, with the four operators, the square and whole powers by a constant computed in place.
#ifndef FORMIX_EVALPROGRAM_H
#define FORMIX_EVALPROGRAM_H

#include "Node.h"
#include "RealFunction.h"
#include "formix.h"

#include <cstdint>
#include <memory>

namespace formix {

class EvalProgram {
  public:
    // The program of tree, which must stay alive no longer than the symbol table that tree
    // reads; none when memory cannot hold it.
    static std::unique_ptr<EvalProgram> Lay(const Node &tree) noexcept;

    // Evaluates the program, as a six-byte value held in a double; stops at the first step that
    // sets EvalErrorCode, as the tree does.
    double Run() const;

  private:
    enum class Operation : uint8_t {
        Constant,
        Variable,
        Add,
        Subtract,
        Multiply,
        Divide,
        Negate,
        Square,
        RepeatedPower, // x ^ n for a constant whole n, |n| <= 99
        Function,
        Operator,
    };

    struct Step {
        Operation operation;
        union {
            double constant;
            const Real6 *source;
            RealFunction function;
            RealOperation operator_;
            int32_t exponent;
        };
    };

    class Layout;

    EvalProgram(std::unique_ptr<Step[]> steps, uint16_t count, std::unique_ptr<double[]> stack);

    std::unique_ptr<Step[]> steps_;
    uint16_t count_;
    // Room for the deepest point of the evaluation; no allocation when running.
    std::unique_ptr<double[]> stack_;
};

} // namespace formix

#endif
