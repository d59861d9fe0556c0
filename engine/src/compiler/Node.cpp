/*
 * Evaluates a tree by recursion, with the library-wide evaluation error code as the signal to
 * stop. A variable node reads through its entry, so a value changed there after parsing shows in
 * the next evaluation of the same tree.
 */
#include "compiler/Node.h"

#include "compiler/SymbolTable.h"
#include "numbers/EvalError.h"
#include "numbers/Real6.h"

namespace formix {

Real6 VariableNode::Eval() const {
    return entry_->payload.value;
}

const Real6 *VariableNode::Bytes() const {
    return &entry_->payload.value;
}

const double *VariableNode::Number() const {
    return &entry_->number;
}

Real6 FunctionNode::Eval() const {
    const Real6 argument = Child(1).Eval();
    if (Library.evalErrorCode != kNoEvalError) {
        return kReal6Zero;
    }
    return function_(argument);
}

Real6 OperatorNode::Eval() const {
    const Real6 left = Child(1).Eval();
    if (Library.evalErrorCode != kNoEvalError) {
        return kReal6Zero;
    }
    const Real6 right = Child(2).Eval();
    // Without this test the operation would run on whatever a failed right operand returned.
    if (Library.evalErrorCode != kNoEvalError) {
        return kReal6Zero;
    }
    return operation_(left, right);
}

} // namespace formix
