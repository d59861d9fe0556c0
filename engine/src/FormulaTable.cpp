/*
 * Creates and destroys the formulas behind the handles; a handle is its slot's index plus one.
 */
#include "FormulaTable.h"

#include "StandardSymbols.h"

#include <new>

namespace formix {

Formula *FormulaSlots[kFormulaSlots] = {};

FormulaHandle CreateFormula() {
    for (FormulaHandle handle = 1; handle <= kFormulaSlots; ++handle) {
        if (FormulaSlots[handle - 1] != nullptr) {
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
        // The slot is filled only once the formula has its symbols; until then a failed allocation
        // leaves it empty and the unique_ptr frees the formula.
        FormulaSlots[handle - 1] = formula.release();
        return handle;
    }
    return 0;
}

void DestroyFormula(FormulaHandle handle) {
    Formula *formula = FindFormula(handle);
    if (formula != nullptr) {
        delete formula;
        FormulaSlots[handle - 1] = nullptr;
    }
}

} // namespace formix
