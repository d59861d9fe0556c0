// One line of a spreadsheet's CSV text: fields apart by a separator, a field that holds the
// separator or a double quote enclosed in double quotes, an inner quote doubled. A field that a
// spreadsheet would take for a formula is written after an apostrophe, so that a name such as
// "=HYPERLINK(...)" stays a text when the file is opened.
#ifndef ZOLTE_CSVLINE_H
#define ZOLTE_CSVLINE_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolte {

// The fields of a line; none when a quoted field is not closed or is followed by other text.
std::optional<std::vector<std::string>> SplitCsvLine(std::string_view line, char separator);

// The line of the fields, each made safe by SpreadsheetSafeCell and quoted when it needs it; no
// line end.
std::string JoinCsvLine(const std::vector<std::string> &fields, char separator);

// The cell as a spreadsheet shows it as a text: one that begins with '=', '+', '-', '@', a tab
// or a carriage return, which a spreadsheet would run as a formula, gets an apostrophe before
// it; any other is kept.
std::string SpreadsheetSafeCell(std::string_view cell);

// The cell that SpreadsheetSafeCell made, back as it was: the apostrophe that it put before a
// formula's first character removed.
std::string WithoutSpreadsheetGuard(std::string_view cell);

} // namespace zolte

#endif
