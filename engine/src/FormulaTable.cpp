#include "FormulaTable.h"

#include "StandardSymbols.h"

#include <new>

namespace formix {
namespace {

// Slot n is at index n - 1. Not released when the library is unloaded.
Formula *slots[kFormulaSlots] = {};

} // namespace

FormulaHandle CreateFormula() {
    for (FormulaHandle handle = 1; handle <= kFormulaSlots; ++handle) {
        if (slots[handle - 1] != nullptr) {
            continue;
        }
        std::unique_ptr<Formula> formula(new (std::nothrow) Formula);
        if (formula == nullptr) {
            return 0;
        }
        formula->symbols = NewStandardSymbolTable();
        if (formula->symbols == nullptr) {
            return 0;
        }
        slots[handle - 1] = formula.release();
        return handle;
    }
    return 0;
}

Formula *FindFormula(FormulaHandle handle) {
    if (handle < 1 || handle > kFormulaSlots) {
        return nullptr;
    }
    return slots[handle - 1];
}

void DestroyFormula(FormulaHandle handle) {
    Formula *formula = FindFormula(handle);
    if (formula != nullptr) {
        delete formula;
        slots[handle - 1] = nullptr;
    }
}

} // namespace formix
