// The French school notation of a calculation: a decimal comma, ":" or "÷" for a division and
// "×" for a product, turned into the library's own notation.
#ifndef ZOLTE_SCHOOLNOTATION_H
#define ZOLTE_SCHOOLNOTATION_H

#include <string>
#include <string_view>

namespace zolte {

// Whether the text writes its decimals with a comma: it holds a comma between two digits and
// no point anywhere.
bool WritesDecimalComma(std::u32string_view text);

// The text in the library's notation: ":" and "÷" become "/", "×" becomes "*", and, when
// decimalComma, each comma between two digits becomes a point.
std::u32string InLibraryNotation(std::u32string_view text, bool decimalComma);

} // namespace zolte

#endif
