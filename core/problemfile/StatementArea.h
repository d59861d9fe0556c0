// What the player's statement area shows at 100 %, so that the teacher's tools can tell when a
// statement will need scrolling.
#ifndef ZOLTE_STATEMENTAREA_H
#define ZOLTE_STATEMENTAREA_H

#include <cstddef>
#include <string>
#include <vector>

namespace zolte {

// The lines that the area shows without scrolling.
inline constexpr int kStatementAreaLines = 7;
// The characters of ordinary text that a line of the area holds before it wraps; narrow and
// wide letters make a real line somewhat shorter or longer.
inline constexpr size_t kStatementAreaColumns = 52;

// The lines that the statement's lines (Windows-1252, a character a byte) take in the area:
// each wrapped at its last blank within kStatementAreaColumns characters, a longer word cut
// there; an empty line takes one.
int StatementAreaLineCount(const std::vector<std::string> &lines);

} // namespace zolte

#endif
