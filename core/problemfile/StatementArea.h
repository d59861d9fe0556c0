// What the player's statement area and theme label show at 100 %, so that the teacher's tools
// can tell when a statement will need scrolling or a theme will not show whole.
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

// The room that the theme label has for its text at 100 %, in pixels: from its left edge to the
// position label, less a gap.
inline constexpr int kThemeLabelRoom = 192;

// The width in pixels at 100 % of a text (Windows-1252, a character a byte) in the window's
// sans-serif face at 13 pixels, from the advances of its characters.
double TextWidthAt100(const std::string &text);

// The theme label's text (ThemeLabel) shows whole at 100 %; a longer one is cut at its end.
bool ThemeLabelShowsWhole(const std::string &labelText);

} // namespace zolte

#endif
