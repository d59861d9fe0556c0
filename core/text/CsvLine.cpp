/*
 * Splits and joins lines of separated fields and guards cells that a spreadsheet would take for
 * formulas. JoinCsvLine adds the guard first and the quotes after it. Reading goes the other way:
 * SplitCsvLine removes the quotes but leaves the guard, which the caller takes off each field with
 * WithoutSpreadsheetGuard.
 */
#include "CsvLine.h"

namespace zolte {
namespace {

constexpr char kQuote = '"';
constexpr char kGuard = '\'';

bool StartsLikeFormula(std::string_view cell) {
    return !cell.empty() && std::string_view("=+-@\t\r").find(cell[0]) != std::string_view::npos;
}

// Reads the quoted field that starts at line[pos]; pos ends after its closing quote.
bool ReadQuotedField(std::string_view line, size_t &pos, std::string &field) {
    for (++pos; pos < line.size(); ++pos) {
        if (line[pos] != kQuote) {
            field += line[pos];
        } else if (pos + 1 < line.size() && line[pos + 1] == kQuote) {
            // A doubled quote stands for one, so the pair is consumed together: "a""b" gives a"b.
            field += kQuote;
            ++pos;
        } else {
            ++pos;
            return true;
        }
    }
    // The line ended before the closing quote, which makes SplitCsvLine reject the whole line.
    return false;
}

} // namespace

std::optional<std::vector<std::string>> SplitCsvLine(std::string_view line, char separator) {
    std::vector<std::string> fields;
    size_t pos = 0;
    for (;;) {
        std::string field;
        // Blanks before an opening quote belong to no field.
        const size_t start = line.find_first_not_of(' ', pos);
        if (start != std::string_view::npos && line[start] == kQuote) {
            pos = start;
            if (!ReadQuotedField(line, pos, field)) {
                return std::nullopt;
            }
            const size_t next = line.find_first_not_of(' ', pos);
            // Only blanks may stand between a closing quote and the separator or the line's end;
            // "a" b is rejected as a whole.
            if (next != std::string_view::npos && line[next] != separator) {
                return std::nullopt;
            }
            pos = next;
        } else {
            const size_t next = line.find(separator, pos);
            // An unquoted field keeps its blanks and any quotes further in. When pos equals the
            // line's length the field is empty, so "a;" split at ';' gives two fields and an empty
            // line gives one.
            field = line.substr(pos, next == std::string_view::npos ? next : next - pos);
            pos = next;
        }
        fields.push_back(std::move(field));
        if (pos == std::string_view::npos) {
            return fields;
        }
        ++pos;
    }
}

std::string SpreadsheetSafeCell(std::string_view cell) {
    return StartsLikeFormula(cell) ? kGuard + std::string(cell) : std::string(cell);
}

std::string WithoutSpreadsheetGuard(std::string_view cell) {
    // The apostrophe goes only when a formula-like start follows: '=1 becomes =1, while 'abc keeps
    // its own.
    if (cell.size() > 1 && cell[0] == kGuard && StartsLikeFormula(cell.substr(1))) {
        cell.remove_prefix(1);
    }
    return std::string(cell);
}

std::string JoinCsvLine(const std::vector<std::string> &fields, char separator) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            line += separator;
        }
        const std::string field = SpreadsheetSafeCell(fields[i]);
        // The test runs on the guarded text, and a field without separator, quote or line break is
        // written bare.
        if (field.find_first_of(std::string{separator, kQuote, '\r', '\n'}) == std::string::npos) {
            line += field;
            continue;
        }
        line += kQuote;
        for (const char c : field) {
            line += c;
            // Quotes inside the field are doubled, the form ReadQuotedField turns back into one.
            if (c == kQuote) {
                line += kQuote;
            }
        }
        line += kQuote;
    }
    return line;
}

} // namespace zolte
