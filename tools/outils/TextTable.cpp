#include "TextTable.h"

#include "TerminalText.h"

#include <algorithm>

TextTable::TextTable(std::vector<Column> columns) : columns_(std::move(columns)) {}

void TextTable::AddRow(std::vector<std::string> row) {
    row.resize(columns_.size());
    rows_.push_back(std::move(row));
}

void TextTable::Print(std::ostream &out) const {
    std::vector<size_t> widths;
    std::vector<std::string> titles;
    for (const Column &column : columns_) {
        widths.push_back(TerminalWidth(column.title));
        titles.push_back(column.title);
    }
    for (const auto &row : rows_) {
        for (size_t i = 0; i < row.size(); ++i) {
            widths[i] = std::max(widths[i], TerminalWidth(row[i]));
        }
    }
    PrintLine(titles, widths, out);
    for (const auto &row : rows_) {
        PrintLine(row, widths, out);
    }
}

void TextTable::PrintLine(const std::vector<std::string> &cells, const std::vector<size_t> &widths,
                          std::ostream &out) const {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::string padding(widths[i] - TerminalWidth(cells[i]), ' ');
        if (i > 0) {
            line += "  ";
        }
        line += columns_[i].align == Align::Right ? padding + cells[i] : cells[i] + padding;
    }
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
}
