// Everything that the library keeps from one call to the next. Each loaded copy of the library
// has one instance, Library, made as the copy is loaded: a program that loads the library
// afresh finds it in that state.
#ifndef FORMIX_LIBRARYSTATE_H
#define FORMIX_LIBRARYSTATE_H

#include "compiler/Arena.h"
#include "formix.h"

#include <cstdint>
#include <memory>

namespace formix {

struct Formula;
class SymbolTable;

inline constexpr FormulaHandle kFormulaSlots = 50;

struct LibraryState {
    // The code of the compile or CALC under way (CompileError.h): set by the parser, tested by
    // each of its levels to learn whether the parse has failed.
    uint8_t compileErrorCode = 0;
    // The code of the evaluation under way (EvalError.h), set by the guarded steps that fail,
    // each writing over what is there; the tree reads it after every child, so that nothing
    // more is computed once it is set.
    int16_t evalErrorCode = 0;
    // What the last finished evaluation left; only TakeEvalError changes it.
    int16_t lastEvalErrorCode = 0;
    // The angle unit of the circular functions (AngleMode.h): radians until MODERADIAN.
    uint16_t angleMode = 0;
    // HASARD's generator (Random.h), seeded with nothing else, so that every load draws the
    // same sequence.
    uint32_t randomSeed = 0;
    // Slot n at index n - 1 (FormulaTable.h). The formulas left in it when the library is
    // unloaded are not released.
    Formula *formulaSlots[kFormulaSlots] = {};
    // CALC's standard names, made by the first CALC (StandardSymbols.h).
    std::unique_ptr<SymbolTable> calcSymbols;
    // CALC's tree, kept from one CALC to the next.
    Arena calcArena;
};

extern LibraryState Library;

} // namespace formix

#endif
