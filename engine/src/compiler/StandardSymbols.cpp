/*
 * Fills symbol tables with PI and the built-in functions, and keeps one such table in the library
 * state for readers. A table is handed out complete or not at all.
 */
#include "compiler/StandardSymbols.h"

#include "library/LibraryState.h"
#include "numbers/BuiltinFunctions.h"
#include "numbers/RealConstants.h"

#include <new>

namespace formix {
namespace {

struct BuiltinFunction {
    const char *name;
    RealFunction body;
};

// In the order of insertion, which decides the order inside each letter's list.
constexpr BuiltinFunction kBuiltinFunctions[] = {
    {"FRAC", FRAC},       {"ENT", ENT},     {"ABS", ABS},       {"HASARD", HASARD},
    {"ARRONDI", ARRONDI}, {"RAC", RAC},     {"CAR", CAR},       {"SIN", SIN},
    {"COS", COS},         {"TAN", TAN},     {"ARCSIN", ARCSIN}, {"ARCCOS", ARCCOS},
    {"ARCTAN", ARCTAN},   {"ARGSH", ARGSH}, {"ARGCH", ARGCH},   {"ARGTH", ARGTH},
    {"EXP", EXP},         {"LN", LN},       {"LOG", LOG},       {"SH", SH},
    {"CH", CH},           {"TH", TH},
};

} // namespace

std::unique_ptr<SymbolTable> NewStandardSymbolTable() {
    std::unique_ptr<SymbolTable> table(new (std::nothrow) SymbolTable);
    if (table == nullptr || !table->AddConstant("PI", kPi)) {
        return nullptr;
    }
    for (const BuiltinFunction &function : kBuiltinFunctions) {
        // The first name that cannot be added ends the work, and the unique_ptr frees the partly
        // filled table on return.
        if (!table->AddFunction(function.name, function.body)) {
            return nullptr;
        }
    }
    return table;
}

const SymbolTable *SharedStandardSymbolTable() {
    // A failed build leaves the pointer null, so the next call tries again. The library state
    // keeps ownership; callers only borrow the table.
    if (Library.calcSymbols == nullptr) {
        Library.calcSymbols = NewStandardSymbolTable();
    }
    return Library.calcSymbols.get();
}

} // namespace formix
