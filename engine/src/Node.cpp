/*
 * Evaluates and deep-copies the expression tree. Eval recurses into the children and tests the
 * shared EvalErrorCode after each one, so the first error stops the work above it. That code must
 * be clear beforehand, or function and operator nodes yield zero.
 */
#include "Node.h"

#include "EvalError.h"
#include "Real6.h"
#include "SymbolTable.h"

namespace formix {

Node::Node(NodeKind kind, uint8_t childCount) : kind(kind), childCount(childCount) {}

Node::~Node() = default;

// An index outside 1 to childCount stores nothing, and node is destroyed on return.
void Node::SetChild(int index, std::unique_ptr<Node> node) {
    if (index >= 1 && index <= childCount) {
        children[index - 1] = std::move(node);
    }
}

// Reads other's slot before SetChild checks the index, so index must be 1 or 2. An empty slot is
// copied as empty.
void Node::CopyChild(int index, const Node &other) {
    const std::unique_ptr<Node> &child = other.children[index - 1];
    SetChild(index, child ? child->Copy() : nullptr);
}

std::unique_ptr<Node> ConstantNode::Copy() const {
    return std::make_unique<ConstantNode>(value);
}

Real6 VariableNode::Eval() const {
    return entry->payload.value;
}

const double *VariableNode::Number() const {
    return &entry->number;
}

// The copy refers to the same symbol entry, so both nodes follow one variable.
std::unique_ptr<Node> VariableNode::Copy() const {
    return std::make_unique<VariableNode>(*entry);
}

Real6 FunctionNode::Eval() const {
    const Real6 argument = Child(1).Eval();
    if (EvalErrorCode != kNoEvalError) {
        return kReal6Zero;
    }
    return function(argument);
}

std::unique_ptr<Node> FunctionNode::Copy() const {
    auto copy = std::make_unique<FunctionNode>(function);
    copy->CopyChild(1, *this);
    return copy;
}

Real6 OperatorNode::Eval() const {
    const Real6 left = Child(1).Eval();
    if (EvalErrorCode != kNoEvalError) {
        return kReal6Zero;
    }
    const Real6 right = Child(2).Eval();
    if (EvalErrorCode != kNoEvalError) {
        return kReal6Zero;
    }
    return operation(left, right);
}

std::unique_ptr<Node> OperatorNode::Copy() const {
    auto copy = std::make_unique<OperatorNode>(operation);
    copy->CopyChild(1, *this);
    copy->CopyChild(2, *this);
    return copy;
}

} // namespace formix
