// The expression tree: every node owns its children, and a copy is always deep.
#ifndef FORMIX_NODE_H
#define FORMIX_NODE_H

#include "RealFunction.h"
#include "formix.h"

#include <array>
#include <cstdint>
#include <memory>

namespace formix {

struct SymbolEntry;

// What a node is, for the evaluation program (EvalProgram.h) that lays a tree out.
enum class NodeKind : uint8_t { Constant, Variable, Function, Operator };

class Node {
  public:
    // A node of that kind with childCount (0, 1 or 2) empty child slots.
    Node(NodeKind kind, uint8_t childCount);
    // Destroys the whole subtree.
    virtual ~Node();
    Node(const Node &) = delete;
    Node &operator=(const Node &) = delete;

    // The node's value, computed depth first and left before right. Once EvalErrorCode is set,
    // no further function or operation runs and the nodes above yield 0.
    virtual Real6 Eval() const = 0;
    // A new tree equal to this one, sharing no node with it.
    virtual std::unique_ptr<Node> Copy() const = 0;

    // Stores node in slot 1 or 2, destroying the node that was there.
    void SetChild(int index, std::unique_ptr<Node> node);

    NodeKind Kind() const { return kind; }
    // The child in slot 1 or 2, which must be filled.
    const Node &Child(int index) const { return *children[index - 1]; }

  protected:
    // Child slot index of other, copied into this node's slot.
    void CopyChild(int index, const Node &other);

  private:
    NodeKind kind;
    uint8_t childCount;
    // The slots live in the node, so that a node costs one allocation; those past childCount
    // stay empty.
    std::array<std::unique_ptr<Node>, 2> children;
};

class ConstantNode final : public Node {
  public:
    explicit ConstantNode(Real6 value) : Node(NodeKind::Constant, 0), value(value) {}
    Real6 Eval() const override { return value; }
    Real6 Value() const { return value; }
    std::unique_ptr<Node> Copy() const override;

  private:
    Real6 value;
};

// Reads a value held in a symbol table, which outlives the tree.
class VariableNode final : public Node {
  public:
    explicit VariableNode(const SymbolEntry &entry) : Node(NodeKind::Variable, 0), entry(&entry) {}
    Real6 Eval() const override;
    // The variable's value as a double (Real6Double.h), where the entry keeps it.
    const double *Number() const;
    std::unique_ptr<Node> Copy() const override;

  private:
    const SymbolEntry *entry;
};

// A one-argument function applied to child 1.
class FunctionNode final : public Node {
  public:
    explicit FunctionNode(RealFunction function)
        : Node(NodeKind::Function, 1), function(function) {}
    Real6 Eval() const override;
    RealFunction Function() const { return function; }
    std::unique_ptr<Node> Copy() const override;

  private:
    RealFunction function;
};

// An operation on child 1 (left) and child 2 (right).
class OperatorNode final : public Node {
  public:
    explicit OperatorNode(RealOperation operation)
        : Node(NodeKind::Operator, 2), operation(operation) {}
    Real6 Eval() const override;
    RealOperation Operation() const { return operation; }
    std::unique_ptr<Node> Copy() const override;

  private:
    RealOperation operation;
};

} // namespace formix

#endif
