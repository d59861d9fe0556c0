// The names that a formula can use: PI, the built-in functions and the caller's variables,
// spread over one list per first letter.
#ifndef FORMIX_SYMBOLTABLE_H
#define FORMIX_SYMBOLTABLE_H

#include "RealFunction.h"
#include "formix.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace formix {

class Node;

enum class SymbolKind : uint8_t {
    Constant = 1,         // compiled as a copy of the value
    Variable = 2,         // compiled as a reference to the value, read at every evaluation
    Function = 3,         // a built-in one-argument function
    StoredExpression = 5, // compiled as a copy of the tree that the entry owns
};

// What an entry holds, by kind.
union SymbolPayload {
    Real6 value;           // Constant, Variable
    RealFunction function; // Function
    Node *tree;            // StoredExpression, owned by the entry
};

struct SymbolEntry {
    static constexpr int kNameLimit = 20;

    std::string_view Name() const { return {name, nameLength}; }

    uint8_t nameLength;
    char name[kNameLimit]; // folded; the first character is a letter from A to Z
    SymbolEntry *next;
    SymbolKind kind;
    SymbolPayload payload;
};

class SymbolTable {
  public:
    SymbolTable() = default;
    // Releases every entry and the trees of the stored expressions.
    ~SymbolTable();
    SymbolTable(const SymbolTable &) = delete;
    SymbolTable &operator=(const SymbolTable &) = delete;

    // Appends an entry for the first 20 characters of name, folded, at the end of the list of
    // its first letter. Refuses (false) an empty name, one that does not begin with a letter
    // from A to Z once folded, and an entry that memory cannot hold. An equal name already
    // present is not looked for: it keeps hiding the new entry.
    bool AddSymbol(std::string_view name, SymbolKind kind, SymbolPayload payload);
    bool AddConstant(std::string_view name, Real6 value);
    bool AddFunction(std::string_view name, RealFunction function);
    // Takes the tree in every case; a refused entry (or an empty tree) releases it.
    bool AddStoredExpression(std::string_view name, std::unique_ptr<Node> tree);

    // The entry of that name, whatever its kind, becomes a variable holding value; without one,
    // a new variable is added (or the name is dropped when refused).
    void SetVariable(std::string_view name, const Real6 &value);

    // The first entry whose name equals the first 20 characters of name, which must already be
    // folded; none for a name that cannot be stored.
    SymbolEntry *FindSymbol(std::string_view name) const;

  private:
    static constexpr int kLetters = 26;

    SymbolEntry *heads_[kLetters] = {};
};

} // namespace formix

#endif
