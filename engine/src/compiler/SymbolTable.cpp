/*
 * Stores named constants, functions and variables, folded and cut to 20 characters. Each addition
 * ends in AppendFolded, which takes an entry from a block, links it at the end of its first
 * letter's list and indexes it if its name is new. Lookups use the index, not the lists. Growth
 * adds blocks and moves no entry, so the pointers held by lists, index and tree nodes stay valid.
 */
#include "compiler/SymbolTable.h"

#include "compiler/Fold.h"
#include "numbers/Real6Double.h"

#include <algorithm>
#include <new>

namespace formix {
namespace {

std::string_view FirstChars(std::string_view name) {
    return name.substr(0, SymbolEntry::kNameLimit);
}

// Expects a folded name: a first letter é passes because it has become E by then, while a digit or
// an empty name fails.
bool StartsWithLetter(std::string_view name) {
    return !name.empty() && name.front() >= 'A' && name.front() <= 'Z';
}

// The name must have passed StartsWithLetter, which keeps the result in 0..25; "COS" gives 2.
int ListOf(std::string_view name) {
    return name.front() - 'A';
}

// The first 20 characters of name, folded, into folded (room for kNameLimit bytes).
std::string_view FoldName(std::string_view name, char *folded) {
    const std::string_view kept = FirstChars(name);
    std::transform(kept.begin(), kept.end(), folded,
                   [](char c) { return static_cast<char>(FoldChar(static_cast<uint8_t>(c))); });
    return {folded, kept.size()};
}

} // namespace

SymbolEntry *SymbolTable::NewEntry() {
    constexpr size_t kFirstBlock = 32; // the standard names and a few variables
    constexpr size_t kLargestBlock = 1024;
    if (newestBlock_ == nullptr || newestBlock_->used == newestBlock_->capacity) {
        // Block capacities run 32, 64, 128 and so on up to 1024, then stay there.
        const size_t capacity = newestBlock_ == nullptr
                                    ? kFirstBlock
                                    : std::min(2 * newestBlock_->capacity, kLargestBlock);
        std::unique_ptr<EntryBlock> block(new (std::nothrow) EntryBlock);
        if (block == nullptr) {
            return nullptr;
        }
        block->entries.reset(new (std::nothrow) SymbolEntry[capacity]);
        if (block->entries == nullptr) {
            return nullptr;
        }
        block->capacity = capacity;
        // The chain changes only after both allocations have succeeded, and the new block takes
        // over the older ones.
        block->older = std::move(newestBlock_);
        newestBlock_ = std::move(block);
    }
    return &newestBlock_->entries[newestBlock_->used++];
}

bool SymbolTable::AddSymbol(std::string_view name, SymbolKind kind, SymbolPayload payload) {
    return AppendSymbol(name, kind, payload) != nullptr;
}

SymbolEntry *SymbolTable::AppendSymbol(std::string_view name, SymbolKind kind,
                                       SymbolPayload payload) {
    char buffer[SymbolEntry::kNameLimit];
    const std::string_view folded = FoldName(name, buffer);
    if (!StartsWithLetter(folded)) {
        return nullptr;
    }
    return AppendFolded(folded, NameIndex::Hash(folded), kind, payload);
}

SymbolEntry *SymbolTable::AppendFolded(std::string_view folded, uint32_t hash, SymbolKind kind,
                                       SymbolPayload payload) {
    // Both steps that can fail come before any list or index is touched, so running out of memory
    // leaves the names as they were.
    if (!index_.ReserveOneMore()) {
        return nullptr;
    }
    SymbolEntry *entry = NewEntry();
    if (entry == nullptr) {
        return nullptr;
    }
    entry->nameLength = static_cast<uint8_t>(folded.size());
    std::copy(folded.begin(), folded.end(), entry->name);
    entry->next = nullptr;
    entry->kind = kind;
    entry->payload = payload;
    // A function's payload holds no value to convert. For a variable, this is the double that
    // VariableNode::Number points to.
    entry->number = kind == SymbolKind::Variable ? Real6ToDouble(payload.value) : 0.0;
    const int list = ListOf(folded);
    if (tails_[list] == nullptr) {
        heads_[list] = entry;
    } else {
        tails_[list]->next = entry;
    }
    tails_[list] = entry;
    // A later entry of a name already there is never found.
    if (index_.Find(folded, hash) == nullptr) {
        index_.Insert(entry, hash);
    }
    return entry;
}

bool SymbolTable::AddConstant(std::string_view name, Real6 value) {
    SymbolPayload payload;
    payload.value = value;
    return AddSymbol(name, SymbolKind::Constant, payload);
}

bool SymbolTable::AddFunction(std::string_view name, RealFunction function) {
    SymbolPayload payload;
    payload.function = function;
    return AddSymbol(name, SymbolKind::Function, payload);
}

void SymbolTable::SetVariableByLookup(std::string_view name, const Real6 &value) {
    char buffer[SymbolEntry::kNameLimit];
    const std::string_view folded = FoldName(name, buffer);
    if (!StartsWithLetter(folded)) {
        return;
    }
    const uint32_t hash = NameIndex::Hash(folded);
    SymbolEntry *entry = index_.Find(folded, hash);
    if (entry == nullptr) {
        SymbolPayload payload;
        payload.value = value;
        entry = AppendFolded(folded, hash, SymbolKind::Variable, payload);
    } else {
        // Reached for an entry of whatever kind the name has, PI or a function included.
        entry->HoldVariable(value);
    }
    lastSet_ = entry;
    // The key comes from the name as given, not the folded one. Without an entry or a key, kNoKey
    // and an empty mask are stored.
    const uint64_t key = entry == nullptr ? 0 : ShortNameKey(name);
    lastSetKey_ = key == 0 ? kNoKey : key;
    // The mask loses 8 bits for each character short of kShortNameLimit: 3 short shifts by 24 and
    // leaves 40 bits.
    lastSetMask_ = key == 0 ? 0 : ~uint64_t{0} >> (8 * (kShortNameLimit - name.size()));
}

// Does not fold, unlike the adding methods, so the caller passes folded text, as the parser does.
// A name of 25 characters is looked up by its first 20, just as it was stored.
SymbolEntry *SymbolTable::FindSymbol(std::string_view name) const {
    const std::string_view kept = FirstChars(name);
    if (!StartsWithLetter(kept)) {
        return nullptr;
    }
    return index_.Find(kept, NameIndex::Hash(kept));
}

} // namespace formix
