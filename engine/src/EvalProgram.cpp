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
#include <utility>

namespace formix {

// The value being computed is "acc"; "pop" takes the operand pushed last.
enum class EvalProgram::Operation : uint8_t {
    LoadConstant, // acc := constant, as the first step
    LoadVariable, // acc := *number, as the first step
    Constant,     // push acc; acc := constant
    Variable,     // push acc; acc := *number
    // acc := pop op acc
    Add,
    Subtract,
    Multiply,
    Divide,
    Operator, // acc := operation(pop, acc), six-byte operation
    // acc := acc op constant, acc op *number
    AddConstant,
    SubtractConstant,
    MultiplyConstant,
    DivideConstant,
    MultiplyExactConstant, // a constant that makes exact products (MakesExactProducts)
    AddVariable,
    SubtractVariable,
    MultiplyVariable,
    DivideVariable,
    // acc := constant op acc, *number op acc, where the order matters
    ConstantSubtract,
    ConstantDivide,
    VariableSubtract,
    VariableDivide,
    // push acc; acc := *left op *right, two leaves (a constant is kept in the step itself)
    PairAdd,
    PairSubtract,
    PairMultiply,
    PairMultiplyExact, // *right makes exact products (MakesExactProducts)
    PairDivide,
    // acc := f(acc)
    Negate,
    Square,
    RepeatedPower, // acc ^ exponent, a whole number by a constant, |n| <= 99
    DoubleBody,
    Function,
    End, // the value is acc
};

struct EvalProgram::Step {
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

namespace {

using Operation = EvalProgram::Operation;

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

// The exponent of a power whose right operand is a constant whole number from -99 to 99, which
// RealPow applies by repeated multiplication; none otherwise.
const ConstantNode *WholeExponent(const OperatorNode &node) {
    if (node.Operation() != RealPow || node.Child(2).Kind() != NodeKind::Constant) {
        return nullptr;
    }
    const auto &exponent = static_cast<const ConstantNode &>(node.Child(2));
    const double y = Real6ToDouble(exponent.Value());
    return y == std::trunc(y) && std::fabs(y) <= 99.0 ? &exponent : nullptr;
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

// Walks a tree twice with the same code: once without a place to write, to count the steps,
// then to write them; either walk measures the stack.
class EvalProgram::Layout {
  public:
    void Write(const Node &node) {
        switch (node.Kind()) {
        case NodeKind::Constant:
            Leaf(Operation::LoadConstant, Operation::Constant).constant =
                Real6ToDouble(static_cast<const ConstantNode &>(node).Value());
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

    Step *out = nullptr; // none while counting
    int count = 0;
    int held = 0;     // operands pushed and not yet popped
    int mostHeld = 0; // the room that the stack needs
    bool pure = true; // no step changes anything but acc, the stack and EvalErrorCode

  private:
    // What the counting walk writes into.
    Step scratch{};

    Step &Next(Operation operation) {
        ++count;
        Step &step = out != nullptr ? *out++ : scratch;
        step.operation = operation;
        return step;
    }

    Step &Push(Operation operation) {
        mostHeld = std::max(mostHeld, ++held);
        return Next(operation);
    }

    // A leaf that starts the program has no value in acc to keep.
    Step &Leaf(Operation load, Operation push) { return count == 0 ? Next(load) : Push(push); }

    Step &Pop(Operation operation) {
        --held;
        return Next(operation);
    }

    // A leaf read by the step of its operator.
    static void Operand(Step &step, const Node &leaf) {
        if (leaf.Kind() == NodeKind::Constant) {
            step.constant = Real6ToDouble(static_cast<const ConstantNode &>(leaf).Value());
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
            step.constant = Real6ToDouble(static_cast<const ConstantNode &>(leaf).Value());
            return &step.constant;
        }
        return static_cast<const VariableNode &>(leaf).Number();
    }

    void WriteSquare(const Node &base) {
        if (base.Kind() == NodeKind::Variable) {
            Step &step = Push(Operation::PairMultiply);
            step.left = step.right = static_cast<const VariableNode &>(base).Number();
            return;
        }
        Write(base);
        Next(Operation::Square);
    }

    // The first step pushes the initial acc too, which nothing pops.
    void WritePair(const OperatorNode &node, const InPlace &inPlace) {
        Step &step = Push(inPlace.pair);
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
            pure = pure && function != HASARD;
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
                Pop(inPlace->withStack);
            } else {
                Pop(Operation::Operator).operator_ = node.Operation();
            }
            return;
        }
    }
};

namespace {

// RealPow's repeated multiplication: |n| products, each rounded, stopping at the first error;
// then 1 / acc for n <= 0. The first product, 1 * x, is x itself.
double RepeatedPower(double x, int32_t n) {
    const int32_t count = std::abs(n);
    double acc = count == 0 ? 1.0 : x;
    for (int32_t i = 1; i < count && EvalErrorCode == kNoEvalError; ++i) {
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

double Operated(RealOperation operation, double a, double b) {
    return Real6ToDouble(operation(DoubleToReal6(a), DoubleToReal6(b)));
}

} // namespace

EvalProgram::EvalProgram(std::unique_ptr<Step[]> steps, std::unique_ptr<double[]> stack, bool pure)
    : steps_(std::move(steps)), stack_(std::move(stack)), pure_(pure) {}

EvalProgram::~EvalProgram() = default;

std::unique_ptr<EvalProgram> EvalProgram::Lay(const Node &tree) noexcept {
    Layout counting;
    counting.Write(tree);
    const int count = counting.count + 1;
    std::unique_ptr<Step[]> steps(new (std::nothrow) Step[count]);
    if (steps == nullptr) {
        return nullptr;
    }
    Layout layout;
    layout.out = steps.get();
    layout.Write(tree);
    layout.out->operation = Operation::End;
    const void *const *code = UncheckedCode();
    for (int i = 0; i < count; ++i) {
        steps[i].code = code[static_cast<uint8_t>(steps[i].operation)];
    }
    std::unique_ptr<double[]> stack(new (std::nothrow) double[layout.mostHeld]);
    if (stack == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<EvalProgram>(
        new (std::nothrow) EvalProgram(std::move(steps), std::move(stack), layout.pure));
}

namespace {

// The code of each operation in the run without error tests, in the order of Operation.
const void *const *uncheckedCode = nullptr;

} // namespace

const void *const *EvalProgram::UncheckedCode() {
    if (uncheckedCode == nullptr) {
        RunSteps<false>(nullptr, nullptr);
    }
    return uncheckedCode;
}

// Each step jumps straight to the next one's code, so that every step has its own jump for
// the processor to predict; the run without error tests finds the code in the step itself. A
// step that may fail tests EvalErrorCode only when stopAtError: without the test a pure program
// runs on past an error, which changes nothing but a result that Run throws away.
template <bool stopAtError> double EvalProgram::RunSteps(const Step *step, double *top) {
    static const void *const kCode[] = {
        &&LoadConstant,
        &&LoadVariable,
        &&Constant,
        &&Variable,
        &&Add,
        &&Subtract,
        &&Multiply,
        &&Divide,
        &&Operator,
        &&AddConstant,
        &&SubtractConstant,
        &&MultiplyConstant,
        &&DivideConstant,
        &&MultiplyExactConstant,
        &&AddVariable,
        &&SubtractVariable,
        &&MultiplyVariable,
        &&DivideVariable,
        &&ConstantSubtract,
        &&ConstantDivide,
        &&VariableSubtract,
        &&VariableDivide,
        &&PairAdd,
        &&PairSubtract,
        &&PairMultiply,
        &&PairMultiplyExact,
        &&PairDivide,
        &&Negate,
        &&Square,
        &&RepeatedPower,
        &&DoubleBody,
        &&Function,
        &&End,
    };
    static_assert(std::size(kCode) == static_cast<size_t>(Operation::End) + 1);
    if constexpr (!stopAtError) {
        if (step == nullptr) [[unlikely]] {
            uncheckedCode = kCode;
            return 0.0;
        }
    }
#define FORMIX_NEXT_STEP                                                                           \
    if constexpr (stopAtError) {                                                                   \
        goto *kCode[static_cast<uint8_t>((++step)->operation)];                                    \
    } else {                                                                                       \
        goto *(++step)->code;                                                                      \
    }
#define FORMIX_COMPUTED                                                                            \
    if (stopAtError && EvalErrorCode != kNoEvalError) [[unlikely]] {                               \
        goto Failed;                                                                               \
    }                                                                                              \
    FORMIX_NEXT_STEP

    double acc = 0.0;
    if constexpr (stopAtError) {
        goto *kCode[static_cast<uint8_t>(step->operation)];
    } else {
        goto * step->code;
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
    acc = RepeatedPower(acc, step->exponent);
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
}

template double EvalProgram::RunSteps<false>(const Step *, double *);
template double EvalProgram::RunSteps<true>(const Step *, double *);

} // namespace formix
