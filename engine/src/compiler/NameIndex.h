// The index of a symbol table: for each folded name, the first entry that bears it, found by a
// hash of the name instead of a walk of its letter's list, so that a table of many thousand
// names finds, defines and adds each of them in constant time.
#ifndef FORMIX_NAMEINDEX_H
#define FORMIX_NAMEINDEX_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace formix {

struct SymbolEntry;

class NameIndex {
  public:
    // The hash of a folded name, computed once a lookup.
    static uint32_t Hash(std::string_view folded) {
        uint32_t hash = 2166136261u; // FNV-1a
        for (const char c : folded) {
            hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
        }
        return hash;
    }

    // The entry indexed under that folded name and its hash, or none.
    SymbolEntry *Find(std::string_view folded, uint32_t hash) const;

    // Makes room for one more name, so that the next Insert cannot fail; false when memory
    // cannot hold a larger index (the index is then as it was).
    bool ReserveOneMore() noexcept;

    // Indexes entry under its name, which the index must not hold yet; room was reserved.
    void Insert(SymbolEntry *entry, uint32_t hash);

  private:
    // An entry and its name's hash, which spares reading the entries of other names.
    struct Slot {
        SymbolEntry *entry;
        uint32_t hash;
    };

    // Open addressing with linear probing; the size is a power of two, at most half full.
    std::unique_ptr<Slot[]> slots_;
    size_t size_ = 0;
    size_t count_ = 0;

    void Place(SymbolEntry *entry, uint32_t hash);
};

} // namespace formix

#endif
