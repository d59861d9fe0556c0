// The library-wide table of formulas: 50 slots, each empty or owning one formula.
#ifndef FORMIX_FORMULATABLE_H
#define FORMIX_FORMULATABLE_H

#include "EvalProgram.h"
#include "Node.h"
#include "SymbolTable.h"
#include "formix.h"

#include <memory>

namespace formix {

struct Formula {
    // Its own names; the tree refers into them, so it is declared after them and goes first.
    std::unique_ptr<SymbolTable> symbols;
    // None before the first compile and after a failed one.
    std::unique_ptr<Node> tree;
    // The tree laid out for EVAL; there is one whenever there is a tree.
    std::unique_ptr<EvalProgram> program;
    // The pending message; empty means none.
    CountedString errorText{};
};

constexpr FormulaHandle kFormulaSlots = 50;

// Fills the lowest empty slot with a new formula and returns its number; 0 when every slot is
// taken or memory cannot hold the formula.
FormulaHandle CreateFormula();

// Slot n is at index n - 1. Not released when the library is unloaded.
extern Formula *FormulaSlots[kFormulaSlots];

// The formula of a valid handle (1 to 50, slot occupied), else none. Inline: every export but
// CALC starts with it.
inline Formula *FindFormula(FormulaHandle handle) {
    if (handle < 1 || handle > kFormulaSlots) {
        return nullptr;
    }
    return FormulaSlots[handle - 1];
}

// Releases the formula of a valid handle and empties its slot.
void DestroyFormula(FormulaHandle handle);

} // namespace formix

#endif
