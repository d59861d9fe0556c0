// The French school notation of a calculation: thousands in groups of three digits, "x" for a
// product between two numbers, a decimal comma, ":" or "÷" for a division, "×" for a product,
// the en dash and the minus sign, turned into the library's own notation.
#ifndef ZOLTE_SCHOOLNOTATION_H
#define ZOLTE_SCHOOLNOTATION_H

#include <string>
#include <string_view>

namespace zolte {

// Whether the text writes its decimals with a comma: it holds a comma between two digits and
// no point anywhere.
bool WritesDecimalComma(std::u32string_view text);

// The text in the library's notation: ":" and "÷" become "/", "×" becomes "*", the en dash and
// the minus sign "-", and, when decimalComma, each comma between two digits becomes a point.
std::u32string InLibraryNotation(std::u32string_view text, bool decimalComma);

// The text as the sheet reads it before the library does: a number written in thousands groups
// ("12 500,5": one to three digits, then groups of a blank and exactly three digits) loses its
// blanks, so that it is not the implicit product of its groups ("7 8" stays a product); an "x"
// or "X" between two numbers, blanks allowed around it, becomes "*" ("3 x 4"), while an x that
// touches a letter or a sign ("EXP(1)", "2x+1") stays.
std::u32string InSheetNotation(std::u32string_view text);

} // namespace zolte

#endif
