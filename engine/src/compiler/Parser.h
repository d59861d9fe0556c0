// Turns the text of a formula into an expression tree.
#ifndef FORMIX_PARSER_H
#define FORMIX_PARSER_H

#include "compiler/Arena.h"
#include "compiler/Node.h"
#include "compiler/SymbolTable.h"
#include "formix.h"

#include <cstddef>

namespace formix {

// The most nodes that a text of that many characters makes: a leaf or a function takes at least
// one character of its own, and every operator joins two operands.
constexpr int MostNodes(int textLength) {
    return 2 * textLength;
}

// The tree of text, made in arena, whose names are looked up in table (none: every name is
// unknown). The arena is emptied first, with room for the tree and roomAfter bytes more. On
// failure, none, with the compile error code set; it must be 0 on entry, and stays 0 on success.
// Memory that cannot be had fails the parse with code 5.
const Node *ParseFormula(const CountedString &text, const SymbolTable *table, Arena &arena,
                         size_t roomAfter = 0) noexcept;

} // namespace formix

#endif
