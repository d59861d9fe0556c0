// The names that a formula can use: PI, the built-in functions and the caller's variables,
// spread over one list per first letter and found through an index of their names.
#ifndef FORMIX_SYMBOLTABLE_H
#define FORMIX_SYMBOLTABLE_H

#include "compiler/Fold.h"
#include "compiler/NameIndex.h"
#include "formix.h"
#include "numbers/Real6Double.h"
#include "numbers/RealFunction.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace formix {

enum class SymbolKind : uint8_t {
    Constant = 1, // compiled as a copy of the value
    Variable = 2, // compiled as a reference to the value, read at every evaluation
    Function = 3, // a built-in one-argument function
};

// What an entry holds, by kind.
union SymbolPayload {
    Real6 value;           // Constant, Variable
    RealFunction function; // Function
};

struct SymbolEntry {
    static constexpr int kNameLimit = 20;

    std::string_view Name() const { return {name, nameLength}; }

    // Whether the name is that of the first 20 characters of name once folded. A loop rather
    // than a call of memcmp: names are short.
    bool HasFoldedName(std::string_view unfolded) const {
        const size_t length = unfolded.size() < kNameLimit ? unfolded.size() : kNameLimit;
        if (nameLength != length) {
            return false;
        }
        for (size_t i = 0; i < length; ++i) {
            if (static_cast<uint8_t>(name[i]) != FoldChar(static_cast<uint8_t>(unfolded[i]))) {
                return false;
            }
        }
        return true;
    }

    // The entry becomes a variable holding value.
    void HoldVariable(const Real6 &value) {
        kind = SymbolKind::Variable;
        SetValue(value);
    }
    // A variable's new value.
    void SetValue(const Real6 &value) {
        payload.value = value;
        number = Real6ToDouble(value);
    }

    uint8_t nameLength;
    char name[kNameLimit]; // folded; the first character is a letter from A to Z
    SymbolEntry *next;
    SymbolKind kind;
    SymbolPayload payload;
    // A variable's value as a double (Real6Double.h), set with payload.value: the evaluation
    // program reads it at every step that uses the variable.
    double number;
};

class SymbolTable {
  public:
    SymbolTable() = default;
    // Releases every entry.
    ~SymbolTable();
    SymbolTable(const SymbolTable &) = delete;
    SymbolTable &operator=(const SymbolTable &) = delete;

    // Appends an entry for the first 20 characters of name, folded, at the end of the list of
    // its first letter. Refuses (false) an empty name, one that does not begin with a letter
    // from A to Z once folded, and an entry that memory cannot hold. An equal name already
    // present keeps hiding the new entry: the index keeps the first entry of each name.
    bool AddSymbol(std::string_view name, SymbolKind kind, SymbolPayload payload);
    bool AddConstant(std::string_view name, Real6 value);
    bool AddFunction(std::string_view name, RealFunction function);

    // The entry of that name, whatever its kind, becomes a variable holding value; without one,
    // a new variable is added (or the name is dropped when refused). Inline: DEFVAR comes
    // before every evaluation with a new value, mostly of the variable it set last.
    void SetVariable(std::string_view name, const Real6 &value) {
        if (lastSet_ != nullptr && lastSet_->HasFoldedName(name)) {
            lastSet_->SetValue(value);
            return;
        }
        SetVariableByLookup(name, value);
    }

    // The first entry whose name equals the first 20 characters of name, which must already be
    // folded; none for a name that cannot be stored.
    SymbolEntry *FindSymbol(std::string_view name) const;

  private:
    static constexpr int kLetters = 26;

    // SetVariable of a name folded once and looked up in the index.
    void SetVariableByLookup(std::string_view name, const Real6 &value);
    // AddSymbol, giving the new entry.
    SymbolEntry *AppendSymbol(std::string_view name, SymbolKind kind, SymbolPayload payload);
    // The same for a name already cut, folded and checked, with its hash.
    SymbolEntry *AppendFolded(std::string_view folded, uint32_t hash, SymbolKind kind,
                              SymbolPayload payload);

    SymbolEntry *heads_[kLetters] = {};
    // The last entry of each list, where the next one of its letter goes.
    SymbolEntry *tails_[kLetters] = {};
    NameIndex index_;
    // The variable that SetVariable set last, tried first: a caller sets the same variable
    // before every evaluation. An entry stays the first of its name as long as the table lives.
    SymbolEntry *lastSet_ = nullptr;
};

} // namespace formix

#endif
