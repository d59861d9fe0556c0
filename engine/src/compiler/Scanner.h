// The two tokens that the parser reads character by character: numbers and names.
#ifndef FORMIX_SCANNER_H
#define FORMIX_SCANNER_H

#include "compiler/FormulaText.h"
#include "formix.h"

#include <string_view>

namespace formix {

// Reads a number from its first digit on: digits, optionally a point and digits, optionally E,
// a sign and digits. A text that does not convert (E without digits, an exponent outside
// -63..63, a decimal scale outside -74..38, a value above the largest Real6, more than 80
// characters) sets code 8 and gives 0.
Real6 ScanNumber(const FormulaText &text, TextPosition &position);

// Reads a name from its first letter on: the longest run of letters A-Z and digits.
std::string_view ScanName(const FormulaText &text, TextPosition &position);

} // namespace formix

#endif
