// The names that every new symbol table starts with.
#ifndef FORMIX_STANDARDSYMBOLS_H
#define FORMIX_STANDARDSYMBOLS_H

#include "compiler/SymbolTable.h"

#include <memory>

namespace formix {

// A table holding the constant PI and the twenty-two built-in functions; none when memory
// cannot hold it whole.
std::unique_ptr<SymbolTable> NewStandardSymbolTable();

// A standard table for reading only, made on the first call and kept until the library goes;
// none while memory cannot hold it. CALC reads it: its table is never changed, so one table
// serves every CALC as a new one would.
const SymbolTable *SharedStandardSymbolTable();

} // namespace formix

#endif
