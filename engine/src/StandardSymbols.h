// The names that every new symbol table starts with.
#ifndef FORMIX_STANDARDSYMBOLS_H
#define FORMIX_STANDARDSYMBOLS_H

#include "SymbolTable.h"

#include <memory>

namespace formix {

// A table holding the constant PI and the twenty-two built-in functions; none when memory
// cannot hold it whole.
std::unique_ptr<SymbolTable> NewStandardSymbolTable();

} // namespace formix

#endif
