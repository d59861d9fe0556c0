/*
 * Finds entries by probing from the slot that the hash selects until the name or an empty slot
 * turns up. Growth happens in ReserveOneMore alone, so a caller reserves first and then inserts.
 * The index points to entries that it does not own.
 */
#include "compiler/NameIndex.h"

#include "compiler/SymbolTable.h"

#include <new>
#include <utility>

namespace formix {
namespace {

// A new table of 23 standard names and a few variables stays within the first size.
constexpr size_t kFirstSize = 64;

} // namespace

SymbolEntry *NameIndex::Find(std::string_view folded, uint32_t hash) const {
    if (size_ == 0) {
        return nullptr;
    }
    const size_t mask = size_ - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot &slot = slots_[at];
        if (slot.entry == nullptr || (slot.hash == hash && slot.entry->Name() == folded)) {
            return slot.entry;
        }
    }
}

bool NameIndex::ReserveOneMore() noexcept {
    // At least half the slots stay empty, which is what ends the probing loops. With 64 slots, the
    // 33rd name needs 66 and doubles the size to 128.
    if (2 * (count_ + 1) <= size_) {
        return true;
    }
    const size_t newSize = size_ == 0 ? kFirstSize : 2 * size_;
    std::unique_ptr<Slot[]> newSlots(new (std::nothrow) Slot[newSize]());
    if (newSlots == nullptr) {
        return false;
    }
    std::unique_ptr<Slot[]> oldSlots = std::exchange(slots_, std::move(newSlots));
    const size_t oldSize = std::exchange(size_, newSize);
    for (size_t at = 0; at < oldSize; ++at) {
        if (oldSlots[at].entry != nullptr) {
            // The slot depends on the mask, so each entry is placed anew from its stored hash;
            // count_ does not change.
            Place(oldSlots[at].entry, oldSlots[at].hash);
        }
    }
    return true;
}

void NameIndex::Insert(SymbolEntry *entry, uint32_t hash) {
    Place(entry, hash);
    ++count_;
}

void NameIndex::Place(SymbolEntry *entry, uint32_t hash) {
    const size_t mask = size_ - 1;
    size_t at = hash & mask;
    while (slots_[at].entry != nullptr) {
        at = (at + 1) & mask;
    }
    slots_[at] = Slot{entry, hash};
}

} // namespace formix
