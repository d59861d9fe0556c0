/*
 * Splits a text into number fields in one pass from left to right: ScanNumberFields pairs the
 * braces, FieldOf cuts what stands between them into formula and decimals, and the scan then adds
 * the positions. The formula is not checked here.
 */
#include "NumberFields.h"

namespace zolte {
namespace {

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The field between the braces, or nothing when the text between them opens none.
std::optional<NumberField> FieldOf(std::string_view inside) {
    NumberField field;
    const size_t size = inside.size();
    // The suffix is one digit at the very end: "A+B:2" gives "A+B" with 2 decimals, but "A:12"
    // stays whole as the formula.
    if (size >= 2 && inside[size - 2] == ':' && IsDigit(inside[size - 1])) {
        field.decimals = inside[size - 1] - '0';
        inside = inside.substr(0, size - 2);
    }
    inside = Trimmed(inside);
    if (inside.empty()) {
        return std::nullopt;
    }
    field.formula = std::string(inside);
    return field;
}

} // namespace

FieldScan ScanNumberFields(std::string_view text) {
    FieldScan scan;
    for (size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
        const size_t close = text.find('}', at + 1);
        const size_t nextOpen = text.find('{', at + 1);
        // In "{a {b}" the first "{" meets another before any "}", so it is stray, and the search
        // goes on to the second, which opens the field "b".
        if (close == std::string_view::npos || nextOpen < close) {
            scan.strayBraces.push_back(at);
            continue;
        }
        std::optional<NumberField> field = FieldOf(text.substr(at + 1, close - at - 1));
        if (!field) {
            scan.strayBraces.push_back(at);
            continue;
        }
        field->begin = at;
        field->end = close + 1;
        scan.fields.push_back(std::move(*field));
        at = close;
    }
    return scan;
}

} // namespace zolte
