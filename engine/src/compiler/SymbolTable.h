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
    // a new variable is added (or the name is dropped when refused).
    void SetVariable(std::string_view name, const Real6 &value) {
        if (!SetLastVariable(ShortNameKey(name), value)) {
            SetVariableByLookup(name, value);
        }
    }

    // A name of one to seven bytes as one word: its length in the low byte, then its bytes as
    // given, unfolded, as a counted text's first eight bytes hold them once the bytes past the
    // text are masked off. 0 for any other name.
    static uint64_t ShortNameKey(std::string_view name) {
        if (name.empty() || name.size() > kShortNameLimit) {
            return 0;
        }
        uint64_t key = name.size();
        for (size_t i = 0; i < name.size(); ++i) {
            key |= uint64_t{static_cast<uint8_t>(name[i])} << (8 * (i + 1));
        }
        return key;
    }

    // Sets the variable that SetVariable set last when key is the key of the name it was given
    // then: a caller sets the same variable before every evaluation, and this spares it the
    // folding and the lookup. False, with nothing set, otherwise.
    bool SetLastVariable(uint64_t key, const Real6 &value) {
        if (key != lastSetKey_) {
            return false;
        }
        lastSet_->SetValue(value);
        return true;
    }
    // The same for a counted text given by its first eight bytes, read as one little-endian
    // word: one mask and one comparison.
    bool SetLastVariableOfHead(uint64_t head, const Real6 &value) {
        return SetLastVariable(head & lastSetMask_, value);
    }

    // The first entry whose name equals the first 20 characters of name, which must already be
    // folded; none for a name that cannot be stored.
    SymbolEntry *FindSymbol(std::string_view name) const;

  private:
    static constexpr int kLetters = 26;
    static constexpr size_t kShortNameLimit = 7;
    // A key that neither a short name (whose low byte is its length, 1 to 7) nor a counted
    // text under the mask of no name (0) can give.
    static constexpr uint64_t kNoKey = uint64_t{1} << 8;

    // SetVariable of a name folded once and looked up in the index.
    void SetVariableByLookup(std::string_view name, const Real6 &value);
    // AddSymbol, giving the new entry.
    SymbolEntry *AppendSymbol(std::string_view name, SymbolKind kind, SymbolPayload payload);
    // The same for a name already cut, folded and checked, with its hash.
    SymbolEntry *AppendFolded(std::string_view folded, uint32_t hash, SymbolKind kind,
                              SymbolPayload payload);

    // Entries are made in blocks, each twice as large as the one before up to a limit, so that
    // a table of many names is made with few allocations and its entries lie together; an
    // entry never moves, since compiled trees point at it.
    struct EntryBlock {
        std::unique_ptr<EntryBlock> older;
        std::unique_ptr<SymbolEntry[]> entries;
        size_t capacity = 0;
        size_t used = 0;
    };
    // Room for one more entry, or none when memory cannot hold it.
    SymbolEntry *NewEntry();

    std::unique_ptr<EntryBlock> newestBlock_;
    SymbolEntry *heads_[kLetters] = {};
    // The last entry of each list, where the next one of its letter goes.
    SymbolEntry *tails_[kLetters] = {};
    NameIndex index_;
    // The variable that SetVariable set last, and the key of the name it was given when that name
    // was short: an entry stays the first of its name as long as the table lives, so the same
    // name given again finds the same entry.
    // lastSetMask_ keeps the bytes of a counted text that its key covers. With no short name set,
    // the key is kNoKey and the mask 0, which no name matches.
    SymbolEntry *lastSet_ = nullptr;
    uint64_t lastSetKey_ = kNoKey;
    uint64_t lastSetMask_ = 0;
};

} // namespace formix

#endif
