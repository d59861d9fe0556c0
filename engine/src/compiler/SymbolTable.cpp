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

bool StartsWithLetter(std::string_view name) {
    return !name.empty() && name.front() >= 'A' && name.front() <= 'Z';
}

int ListOf(std::string_view name) {
    return name.front() - 'A';
}

// The first 20 characters of name, folded, in entry's name field.
void StoreFoldedName(std::string_view name, SymbolEntry &entry) {
    const std::string_view kept = FirstChars(name);
    entry.nameLength = static_cast<uint8_t>(kept.size());
    std::transform(kept.begin(), kept.end(), entry.name,
                   [](char c) { return static_cast<char>(FoldChar(static_cast<uint8_t>(c))); });
}

// A loop rather than a call of memcmp: names are short.
bool HasName(const SymbolEntry &entry, std::string_view name) {
    if (entry.nameLength != name.size()) {
        return false;
    }
    for (size_t i = 0; i < name.size(); ++i) {
        if (entry.name[i] != name[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

SymbolTable::~SymbolTable() {
    for (SymbolEntry *head : heads_) {
        while (head != nullptr) {
            SymbolEntry *next = head->next;
            delete head;
            head = next;
        }
    }
}

bool SymbolTable::AddSymbol(std::string_view name, SymbolKind kind, SymbolPayload payload) {
    return AppendSymbol(name, kind, payload) != nullptr;
}

SymbolEntry *SymbolTable::AppendSymbol(std::string_view name, SymbolKind kind,
                                       SymbolPayload payload) {
    SymbolEntry folded{};
    StoreFoldedName(name, folded);
    if (!StartsWithLetter(folded.Name())) {
        return nullptr;
    }
    SymbolEntry *entry = new (std::nothrow) SymbolEntry(folded);
    if (entry == nullptr) {
        return nullptr;
    }
    entry->next = nullptr;
    entry->kind = kind;
    entry->payload = payload;
    entry->number = kind == SymbolKind::Variable ? Real6ToDouble(payload.value) : 0.0;
    SymbolEntry **link = &heads_[ListOf(entry->Name())];
    while (*link != nullptr) {
        link = &(*link)->next;
    }
    *link = entry;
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
    const std::string_view kept = FirstChars(name);
    SymbolEntry *entry = nullptr;
    if (!kept.empty()) {
        const uint8_t first = FoldChar(static_cast<uint8_t>(kept.front()));
        if (first >= 'A' && first <= 'Z') {
            entry = heads_[first - 'A'];
        }
    }
    while (entry != nullptr && !entry->HasFoldedName(kept)) {
        entry = entry->next;
    }
    if (entry == nullptr) {
        SymbolPayload payload;
        payload.value = value;
        lastSet_ = AppendSymbol(kept, SymbolKind::Variable, payload);
        return;
    }
    entry->HoldVariable(value);
    lastSet_ = entry;
}

SymbolEntry *SymbolTable::FindSymbol(std::string_view name) const {
    const std::string_view kept = FirstChars(name);
    if (!StartsWithLetter(kept)) {
        return nullptr;
    }
    for (SymbolEntry *entry = heads_[ListOf(kept)]; entry != nullptr; entry = entry->next) {
        if (HasName(*entry, kept)) {
            return entry;
        }
    }
    return nullptr;
}

} // namespace formix
