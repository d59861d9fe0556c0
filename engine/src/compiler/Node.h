// The expression tree. Its nodes live in the formula's arena (Arena.h) and go with it: a node
// refers to its children and owns nothing.
#ifndef FORMIX_NODE_H
#define FORMIX_NODE_H

#include "formix.h"
#include "numbers/RealFunction.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace formix {

struct SymbolEntry;

// What a node is, for the evaluation program (EvalProgram.h) that lays a tree out.
enum class NodeKind : uint8_t { Constant, Variable, Function, Operator };

class Node {
  public:
    Node(const Node &) = delete;
    Node &operator=(const Node &) = delete;

    // The node's value, computed depth first and left before right. Once the evaluation error
    // code is set, no further function or operation runs and the nodes above yield 0.
    virtual Real6 Eval() const = 0;

    NodeKind Kind() const { return kind_; }
    // The child in slot 1 or 2, which the node's kind has.
    const Node &Child(int index) const { return *children_[index - 1]; }

  protected:
    // A node of that kind with the children that it has (none, child 1, or both).
    explicit Node(NodeKind kind, const Node *left = nullptr, const Node *right = nullptr)
        : kind_(kind), children_{left, right} {}
    // Not virtual: the arena destroys no node.
    ~Node() = default;

  private:
    NodeKind kind_;
    const Node *children_[2];
};

class ConstantNode final : public Node {
  public:
    explicit ConstantNode(Real6 value) : Node(NodeKind::Constant), value_(value) {}
    Real6 Eval() const override { return value_; }
    Real6 Value() const { return value_; }

  private:
    Real6 value_;
};

// Reads a value held in a symbol table, which outlives the tree.
class VariableNode final : public Node {
  public:
    explicit VariableNode(const SymbolEntry &entry) : Node(NodeKind::Variable), entry_(&entry) {}
    Real6 Eval() const override;
    // The variable's six bytes, as the caller gave them.
    const Real6 *Bytes() const;
    // The variable's value as a double (Real6Double.h), where the entry keeps it.
    const double *Number() const;

  private:
    const SymbolEntry *entry_;
};

// A one-argument function applied to child 1.
class FunctionNode final : public Node {
  public:
    FunctionNode(RealFunction function, const Node &argument)
        : Node(NodeKind::Function, &argument), function_(function) {}
    Real6 Eval() const override;
    RealFunction Function() const { return function_; }

  private:
    RealFunction function_;
};

// An operation on child 1 (left) and child 2 (right).
class OperatorNode final : public Node {
  public:
    OperatorNode(RealOperation operation, const Node &left, const Node &right)
        : Node(NodeKind::Operator, &left, &right), operation_(operation) {}
    Real6 Eval() const override;
    RealOperation Operation() const { return operation_; }

  private:
    RealOperation operation_;
};

// The largest node, for the room that a tree takes.
inline constexpr size_t kLargestNode = std::max(
    {sizeof(ConstantNode), sizeof(VariableNode), sizeof(FunctionNode), sizeof(OperatorNode)});

} // namespace formix

#endif
