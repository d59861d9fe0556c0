#include "EvalProgram.h"

#include "Arithmetic.h"
#include "BuiltinFunctions.h"
#include "DoubleArithmetic.h"
#include "EvalError.h"
#include "Real6Double.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

namespace formix {

// Walks a tree twice: once to count its steps and the depth of its stack, once to write them.
class EvalProgram::Layout {
  public:
    void Count(const Node &node, int depth) {
        ++count;
        maxDepth = std::max(maxDepth, depth + 1);
        switch (node.Kind()) {
        case NodeKind::Constant:
        case NodeKind::Variable:
            return;
        case NodeKind::Function:
            Count(node.Child(1), depth);
            return;
        case NodeKind::Operator:
            Count(node.Child(1), depth);
            if (WholeExponent(node) == nullptr) {
                Count(node.Child(2), depth + 1);
            }
            return;
        }
    }

    void Write(const Node &node, Step *&out) {
        Step &step = *out;
        switch (node.Kind()) {
        case NodeKind::Constant:
            step.operation = Operation::Constant;
            step.constant = Real6ToDouble(static_cast<const ConstantNode &>(node).Value());
            break;
        case NodeKind::Variable:
            step.operation = Operation::Variable;
            step.source = static_cast<const VariableNode &>(node).Source();
            break;
        case NodeKind::Function:
            WriteFunction(static_cast<const FunctionNode &>(node), out);
            return;
        case NodeKind::Operator:
            WriteOperator(static_cast<const OperatorNode &>(node), out);
            return;
        }
        ++out;
    }

    int count = 0;
    int maxDepth = 0;

  private:
    // The exponent of a power whose right operand is a constant whole number that RealPow
    // applies by repeated multiplication; none otherwise.
    static const ConstantNode *WholeExponent(const Node &node) {
        const auto &power = static_cast<const OperatorNode &>(node);
        if (power.Operation() != RealPow || power.Child(2).Kind() != NodeKind::Constant) {
            return nullptr;
        }
        const auto &exponent = static_cast<const ConstantNode &>(power.Child(2));
        const double y = Real6ToDouble(exponent.Value());
        return y == std::trunc(y) && std::fabs(y) <= 99.0 ? &exponent : nullptr;
    }

    void WriteFunction(const FunctionNode &node, Step *&out) {
        Write(node.Child(1), out);
        Step &step = *out++;
        if (node.Function() == RealNeg) {
            step.operation = Operation::Negate;
        } else if (node.Function() == CAR) {
            step.operation = Operation::Square;
        } else {
            step.operation = Operation::Function;
            step.function = node.Function();
        }
    }

    void WriteOperator(const OperatorNode &node, Step *&out) {
        Write(node.Child(1), out);
        if (const ConstantNode *exponent = WholeExponent(node)) {
            Step &step = *out++;
            step.operation = Operation::RepeatedPower;
            step.exponent = static_cast<int32_t>(Real6ToDouble(exponent->Value()));
            return;
        }
        Write(node.Child(2), out);
        Step &step = *out++;
        const RealOperation operation = node.Operation();
        if (operation == RealAdd) {
            step.operation = Operation::Add;
        } else if (operation == RealSub) {
            step.operation = Operation::Subtract;
        } else if (operation == RealMul) {
            step.operation = Operation::Multiply;
        } else if (operation == RealDiv) {
            step.operation = Operation::Divide;
        } else {
            step.operation = Operation::Operator;
            step.operator_ = operation;
        }
    }
};

namespace {

// RealPow's repeated multiplication: |n| products, each rounded, stopping at the first error;
// then 1 / acc for n <= 0.
double RepeatedPower(double x, int32_t n) {
    double acc = 1.0;
    for (int32_t i = 0; i < std::abs(n) && EvalErrorCode == kNoEvalError; ++i) {
        acc = MulReal6(acc, x);
    }
    if (EvalErrorCode != kNoEvalError) {
        return 0.0;
    }
    return n > 0 ? acc : DivReal6(1.0, acc);
}

double Called(RealFunction function, double x) {
    return Real6ToDouble(function(DoubleToReal6(x)));
}

} // namespace

EvalProgram::EvalProgram(std::unique_ptr<Step[]> steps, uint16_t count,
                         std::unique_ptr<double[]> stack)
    : steps_(std::move(steps)), count_(count), stack_(std::move(stack)) {}

std::unique_ptr<EvalProgram> EvalProgram::Lay(const Node &tree) noexcept {
    Layout layout;
    layout.Count(tree, 0);
    std::unique_ptr<Step[]> steps(new (std::nothrow) Step[layout.count]);
    std::unique_ptr<double[]> stack(new (std::nothrow) double[layout.maxDepth]);
    if (steps == nullptr || stack == nullptr) {
        return nullptr;
    }
    Step *out = steps.get();
    layout.Write(tree, out);
    std::unique_ptr<EvalProgram> program(new (std::nothrow) EvalProgram(
        std::move(steps), static_cast<uint16_t>(layout.count), std::move(stack)));
    return program;
}

double EvalProgram::Run() const {
    double *top = stack_.get(); // the next free place
    const Step *const end = steps_.get() + count_;
    for (const Step *step = steps_.get(); step != end; ++step) {
        switch (step->operation) {
        case Operation::Constant:
            *top++ = step->constant;
            continue;
        case Operation::Variable:
            *top++ = Real6ToDouble(*step->source);
            continue;
        case Operation::Add:
            --top;
            top[-1] = AddReal6(top[-1], top[0]);
            break;
        case Operation::Subtract:
            --top;
            top[-1] = SubReal6(top[-1], top[0]);
            break;
        case Operation::Multiply:
            --top;
            top[-1] = MulReal6(top[-1], top[0]);
            break;
        case Operation::Divide:
            --top;
            top[-1] = DivReal6(top[-1], top[0]);
            break;
        case Operation::Negate:
            top[-1] = -top[-1] + 0.0; // no negative zero
            continue;
        case Operation::Square:
            top[-1] = MulReal6(top[-1], top[-1]);
            break;
        case Operation::RepeatedPower:
            top[-1] = RepeatedPower(top[-1], step->exponent);
            break;
        case Operation::Function:
            top[-1] = Called(step->function, top[-1]);
            break;
        case Operation::Operator:
            --top;
            top[-1] = Real6ToDouble(step->operator_(DoubleToReal6(top[-1]), DoubleToReal6(top[0])));
            break;
        }
        if (EvalErrorCode != kNoEvalError) {
            // Every node above the failing one yields 0; the root yields its own value.
            return step + 1 == end ? top[-1] : 0.0;
        }
    }
    return top[-1];
}

} // namespace formix
