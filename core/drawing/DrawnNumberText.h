// A drawn number as a field writes it, in school notation: a decimal comma, no trailing zeros,
// and an integer part of five digits or more grouped by three with a space ("12 500", but
// "1500"); with a count of decimals, exactly that many ("7,50").
#ifndef ZOLTE_DRAWNNUMBERTEXT_H
#define ZOLTE_DRAWNNUMBERTEXT_H

#include <formix.h>

#include <optional>
#include <string>

namespace zolte {

// As many decimals as the calculation sheet shows, so that the pupil's sheet and the field
// agree on a value that they both round.
inline constexpr int kFieldDecimals = 8;

// The text of value, from the library's own formatting; nothing for a magnitude of 10^11 or
// more, which the library writes in scientific notation. A magnitude below 10^-11 is 0.
std::optional<std::string> DrawnNumberText(Real6 value, std::optional<int> decimals);

} // namespace zolte

#endif
