// The fields of an exercise whose numbers are drawn: "{NAME}" or "{FORMULA}" in its answer or
// statement writes the value in school notation, "{FORMULA:2}" with exactly two decimals (any
// digit from 0 to 9). A "{" that opens no field stays as written.
#ifndef ZOLTE_NUMBERFIELDS_H
#define ZOLTE_NUMBERFIELDS_H

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolte {

struct NumberField {
    size_t begin = 0; // the position of its "{"
    size_t end = 0;   // just after its "}"
    std::string formula;
    std::optional<int> decimals; // nothing: as many as the calculation sheet shows
};

struct FieldScan {
    std::vector<NumberField> fields;
    // The "{" that open no field: no "}" before the next "{" or the line's end, or nothing but
    // blanks (and decimals) between the braces.
    std::vector<size_t> strayBraces;
};

FieldScan ScanNumberFields(std::string_view text);

} // namespace zolte

#endif
