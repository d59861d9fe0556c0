// The library-wide table of formulas: 50 slots (LibraryState.h), each empty or owning one
// formula.
#ifndef FORMIX_FORMULATABLE_H
#define FORMIX_FORMULATABLE_H

#include "compiler/Arena.h"
#include "compiler/Node.h"
#include "compiler/SymbolTable.h"
#include "formix.h"
#include "library/LibraryState.h"
#include "program/EvalProgram.h"

#include <memory>

namespace formix {

struct Formula {
    // Its own names; the tree refers into them, so they go last.
    std::unique_ptr<SymbolTable> symbols;
    // The tree and its program, made by one compile; emptied by the next.
    Arena arena;
    // None before the first compile and after a failed one.
    const Node *tree = nullptr;
    // The tree laid out for EVAL; laid out whenever there is a tree.
    EvalProgram program;
    // The pending message; empty means none.
    CountedString errorText{};
};

// Fills the lowest empty slot with a new formula and returns its number; 0 when every slot is
// taken or memory cannot hold the formula.
FormulaHandle CreateFormula();

// The formula of a valid handle (1 to 50, slot occupied), else none. Inline: every export but
// CALC starts with it.
inline Formula *FindFormula(FormulaHandle handle) {
    if (handle < 1 || handle > kFormulaSlots) {
        return nullptr;
    }
    return Library.formulaSlots[handle - 1];
}

// Compiles text into the formula: its tree and program, or none and the pending message.
void CompileFormula(Formula &formula, const CountedString &text);

// Releases the formula of a valid handle and empties its slot.
void DestroyFormula(FormulaHandle handle);

} // namespace formix

#endif
