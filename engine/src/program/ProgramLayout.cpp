// How a tree becomes the steps of its evaluation program.
#include "compiler/Node.h"
#include "numbers/Arithmetic.h"
#include "numbers/BuiltinFunctions.h"
#include "numbers/DoubleArithmetic.h"
#include "numbers/Real6Double.h"
#include "numbers/RepeatedPower.h"
#include "program/EvalProgram.h"

#include <new>
#include <utility>

namespace formix {
namespace {

// The four operators that the program computes in place, by their six-byte operation.
struct InPlace {
    RealOperation operation;
    Operation withStack, withConstant, withVariable, constantFirst, variableFirst, pair;
};

// Addition and multiplication commute, bit for bit: a leaf on the left is read as on the right.
const InPlace kInPlace[] = {
    {RealAdd, Operation::Add, Operation::AddConstant, Operation::AddVariable,
     Operation::AddConstant, Operation::AddVariable, Operation::PairAdd},
    {RealSub, Operation::Subtract, Operation::SubtractConstant, Operation::SubtractVariable,
     Operation::ConstantSubtract, Operation::VariableSubtract, Operation::PairSubtract},
    {RealMul, Operation::Multiply, Operation::MultiplyConstant, Operation::MultiplyVariable,
     Operation::MultiplyConstant, Operation::MultiplyVariable, Operation::PairMultiply},
    {RealDiv, Operation::Divide, Operation::DivideConstant, Operation::DivideVariable,
     Operation::ConstantDivide, Operation::VariableDivide, Operation::PairDivide},
};

const InPlace *InPlaceOf(RealOperation operation) {
    for (const InPlace &candidate : kInPlace) {
        if (candidate.operation == operation) {
            return &candidate;
        }
    }
    return nullptr;
}

bool IsLeaf(const Node &node) {
    return node.Kind() == NodeKind::Constant || node.Kind() == NodeKind::Variable;
}

double ConstantValue(const Node &leaf) {
    return Real6ToDouble(static_cast<const ConstantNode &>(leaf).Value());
}

// The exponent of a power whose right operand is a constant that RealPow applies by repeated
// multiplication; none otherwise.
const ConstantNode *WholeExponent(const OperatorNode &node) {
    if (node.Operation() != RealPow || node.Child(2).Kind() != NodeKind::Constant) {
        return nullptr;
    }
    return IsRepeatedExponent(ConstantValue(node.Child(2)))
               ? &static_cast<const ConstantNode &>(node.Child(2))
               : nullptr;
}

// The largest power of a constant or a variable written out as its products.
constexpr int32_t kLargestWrittenPower = 4;

int32_t WholeExponentValue(const OperatorNode &node) {
    return static_cast<int32_t>(Real6ToDouble(WholeExponent(node)->Value()));
}

// How an operator node is laid out.
enum class Form {
    Stack,
    // Two leaves, one of them a variable, read by one step.
    LeafPair,
    RightLeaf,
    LeftLeaf,
    WholePower,
    // x^2 is x * x, the square; a leaf to the power 1, 3 or 4 is the leaf times itself, in
    // RealPow's order: ((x * x) * x) * x.
    Squared,
    WrittenPower,
};

Form FormOf(const OperatorNode &node) {
    if (WholeExponent(node) != nullptr) {
        const int32_t n = WholeExponentValue(node);
        if (n == 2) {
            return Form::Squared;
        }
        if (IsLeaf(node.Child(1)) && n >= 1 && n <= kLargestWrittenPower) {
            return Form::WrittenPower;
        }
        return Form::WholePower;
    }
    if (InPlaceOf(node.Operation()) != nullptr) {
        if (IsLeaf(node.Child(1)) && IsLeaf(node.Child(2)) &&
            (node.Child(1).Kind() == NodeKind::Variable ||
             node.Child(2).Kind() == NodeKind::Variable)) {
            return Form::LeafPair;
        }
        // Of two leaves, the constant is the one read by the operator's step, where a factor
        // that makes exact products is seen.
        if (IsLeaf(node.Child(2)) && node.Child(1).Kind() != NodeKind::Constant) {
            return Form::RightLeaf;
        }
        if (IsLeaf(node.Child(1))) {
            return Form::LeftLeaf;
        }
    }
    return Form::Stack;
}

} // namespace

// Walks a tree once, writing its steps.
class EvalProgram::Layout {
  public:
    explicit Layout(Step *steps) : first_(steps), out_(steps) {}

    void Write(const Node &node) {
        switch (node.Kind()) {
        case NodeKind::Constant:
            Leaf(Operation::LoadConstant, Operation::Constant).constant = ConstantValue(node);
            return;
        case NodeKind::Variable:
            Leaf(Operation::LoadVariable, Operation::Variable).number =
                static_cast<const VariableNode &>(node).Number();
            return;
        case NodeKind::Function:
            WriteFunction(static_cast<const FunctionNode &>(node));
            return;
        case NodeKind::Operator:
            WriteOperator(static_cast<const OperatorNode &>(node));
            return;
        }
    }

    // Ends the program and gives the place after its last step.
    Step *WriteEnd() {
        Next(Operation::End);
        return out_;
    }

    // No step changes anything but acc, the stack and the error code.
    bool Pure() const { return pure_; }

  private:
    Step &Next(Operation operation) {
        Step &step = *new (out_++) Step{};
        step.operation = operation;
        return step;
    }

    // A leaf that starts the program has no value in acc to keep.
    Step &Leaf(Operation load, Operation push) { return Next(out_ == first_ ? load : push); }

    // A leaf read by the step of its operator.
    static void Operand(Step &step, const Node &leaf) {
        if (leaf.Kind() == NodeKind::Constant) {
            step.constant = ConstantValue(leaf);
            if (step.operation == Operation::MultiplyConstant &&
                MakesExactProducts(step.constant)) {
                step.operation = Operation::MultiplyExactConstant;
            }
        } else {
            step.number = static_cast<const VariableNode &>(leaf).Number();
        }
    }

    // Where a pair's step finds a leaf: a constant is kept in the step itself.
    static const double *PairOperand(Step &step, const Node &leaf) {
        if (leaf.Kind() == NodeKind::Constant) {
            step.constant = ConstantValue(leaf);
            return &step.constant;
        }
        return static_cast<const VariableNode &>(leaf).Number();
    }

    void WriteSquare(const Node &base) {
        if (base.Kind() == NodeKind::Variable) {
            Step &step = Next(Operation::PairMultiply);
            step.left = step.right = static_cast<const VariableNode &>(base).Number();
            return;
        }
        Write(base);
        Next(Operation::Square);
    }

    // The first step pushes the initial acc too, which nothing pops.
    void WritePair(const OperatorNode &node, const InPlace &inPlace) {
        Step &step = Next(inPlace.pair);
        step.left = PairOperand(step, node.Child(1));
        step.right = PairOperand(step, node.Child(2));
        if (inPlace.pair == Operation::PairMultiply) {
            // The product commutes: a constant that makes exact products goes on the right.
            if (node.Child(1).Kind() == NodeKind::Constant) {
                std::swap(step.left, step.right);
            }
            if (step.right == &step.constant && MakesExactProducts(step.constant)) {
                step.operation = Operation::PairMultiplyExact;
            }
        }
    }

    void WriteFunction(const FunctionNode &node) {
        Write(node.Child(1));
        const RealFunction function = node.Function();
        if (function == RealNeg) {
            Next(Operation::Negate);
        } else if (function == CAR) {
            Next(Operation::Square);
        } else if (const DoubleFunction body = DoubleBodyOf(function)) {
            Next(Operation::DoubleBody).body = body;
        } else {
            // HASARD draws from the library's generator.
            pure_ = pure_ && function != HASARD;
            Next(Operation::Function).function = function;
        }
    }

    void WriteOperator(const OperatorNode &node) {
        const InPlace *inPlace = InPlaceOf(node.Operation());
        switch (FormOf(node)) {
        case Form::WholePower:
            Write(node.Child(1));
            Next(Operation::RepeatedPower).exponent = WholeExponentValue(node);
            return;
        case Form::Squared:
            WriteSquare(node.Child(1));
            return;
        case Form::WrittenPower: {
            const Node &base = node.Child(1);
            const int32_t n = WholeExponentValue(node);
            if (n == 1) {
                Write(base);
                return;
            }
            WriteSquare(base);
            const bool constant = base.Kind() == NodeKind::Constant;
            for (int32_t i = 2; i < n; ++i) {
                Operand(Next(constant ? Operation::MultiplyConstant : Operation::MultiplyVariable),
                        base);
            }
            return;
        }
        case Form::LeafPair:
            WritePair(node, *inPlace);
            return;
        case Form::RightLeaf: {
            Write(node.Child(1));
            const bool constant = node.Child(2).Kind() == NodeKind::Constant;
            Operand(Next(constant ? inPlace->withConstant : inPlace->withVariable), node.Child(2));
            return;
        }
        case Form::LeftLeaf: {
            Write(node.Child(2));
            const bool constant = node.Child(1).Kind() == NodeKind::Constant;
            Operand(Next(constant ? inPlace->constantFirst : inPlace->variableFirst),
                    node.Child(1));
            return;
        }
        case Form::Stack:
            Write(node.Child(1));
            Write(node.Child(2));
            if (inPlace != nullptr) {
                Next(inPlace->withStack);
            } else {
                Next(Operation::Operator).operator_ = node.Operation();
            }
            return;
        }
    }

    Step *const first_;
    Step *out_;
    bool pure_ = true;
};

EvalProgram EvalProgram::Lay(const Node &tree, Arena &arena, int nodeCount) noexcept {
    const size_t mostSteps = MostSteps(nodeCount);
    Step *steps = arena.Room<Step>(mostSteps);
    double *stack = arena.Room<double>(mostSteps);
    if (steps == nullptr || stack == nullptr) {
        return EvalProgram();
    }
    Layout layout(steps);
    layout.Write(tree);
    const Step *end = layout.WriteEnd();
    const void *const *code = CodeWithoutErrorTests();
    for (Step *step = steps; step != end; ++step) {
        step->code = code[static_cast<uint8_t>(step->operation)];
    }
    EvalProgram program;
    program.steps_ = steps;
    program.stack_ = stack;
    program.pure_ = layout.Pure();
    if (tree.Kind() == NodeKind::Variable) {
        program.zeroResult_ = static_cast<const VariableNode &>(tree).Bytes();
    }
    return program;
}

} // namespace formix
