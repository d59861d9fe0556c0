/*
 * Creates, compiles and destroys the formulas that the library's slots own. A formula enters its
 * slot only once its symbol table exists, and handle n stands for index n - 1. Compiling parses
 * into the formula's own arena, then lays the tree out as a program; a failure passes through
 * Library.compileErrorCode and ends as the pending message.
 */
#include "library/FormulaTable.h"

#include "compiler/CompileError.h"
#include "compiler/Parser.h"
#include "compiler/StandardSymbols.h"

#include <new>

namespace formix {

FormulaHandle CreateFormula() {
    for (FormulaHandle handle = 1; handle <= kFormulaSlots; ++handle) {
        if (Library.formulaSlots[handle - 1] != nullptr) {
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
        Library.formulaSlots[handle - 1] = formula.release();
        return handle;
    }
    return 0;
}

void CompileFormula(Formula &formula, const CountedString &text) {
    // A code that a failed CALC left unfetched must not fail this compile.
    Library.compileErrorCode = kNoCompileError;
    // The old program goes first, since the parse reuses the arena it was laid with.
    formula.program = EvalProgram();
    formula.tree = ParseFormula(text, formula.symbols.get(), formula.arena,
                                EvalProgram::Room(MostNodes(text.length)));
    if (formula.tree != nullptr) {
        formula.program = EvalProgram::Lay(*formula.tree, formula.arena, MostNodes(text.length));
        if (!formula.program.IsLaid()) {
            // A tree without a program is dropped, so that ISVALID and EVAL agree.
            formula.tree = nullptr;
            Library.compileErrorCode = kOutOfMemory;
        }
    }
    if (Library.compileErrorCode != kNoCompileError) {
        formula.errorText = CompileErrorMessage();
    }
}

void DestroyFormula(FormulaHandle handle) {
    Formula *formula = FindFormula(handle);
    // Destroying the same handle twice finds an empty slot and does nothing.
    if (formula != nullptr) {
        delete formula;
        Library.formulaSlots[handle - 1] = nullptr;
    }
}

} // namespace formix
