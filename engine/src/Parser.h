// Turns the text of a formula into an expression tree.
#ifndef FORMIX_PARSER_H
#define FORMIX_PARSER_H

#include "Node.h"
#include "SymbolTable.h"
#include "formix.h"

#include <memory>

namespace formix {

// The tree of text, whose names are looked up in table (none: every name is unknown). On
// failure, none, with CompileErrorCode set; it must be 0 on entry, and stays 0 on success.
// Memory that cannot be had fails the parse with code 5.
std::unique_ptr<Node> ParseFormula(const CountedString &text, const SymbolTable *table) noexcept;

} // namespace formix

#endif
