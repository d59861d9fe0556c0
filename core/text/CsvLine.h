// One line of a spreadsheet's CSV text: fields apart by a separator, a field that holds the
// separator or a double quote enclosed in double quotes, an inner quote doubled.
#ifndef ZOLTE_CSVLINE_H
#define ZOLTE_CSVLINE_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolte {

// The fields of a line; none when a quoted field is not closed or is followed by other text.
std::optional<std::vector<std::string>> SplitCsvLine(std::string_view line, char separator);

// The line of the fields, quoting those that need it; no line end.
std::string JoinCsvLine(const std::vector<std::string> &fields, char separator);

} // namespace zolte

#endif
