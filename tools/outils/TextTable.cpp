/*
 * Lays out UTF-8 texts in columns whose widths only grow: the constructor starts each at its
 * title's width and Measure raises it to the widest cell seen. AddRow measures as it stores, so
 * Print can run at any time; a caller that streams its rows must have measured them all before
 * PrintTitles.
 */
#include "TextTable.h"

#include "TerminalText.h"

#include <algorithm>

TextTable::TextTable(std::vector<Column> columns) : columns_(std::move(columns)) {
    for (const Column &column : columns_) {
        widths_.push_back(TerminalWidth(column.title));
    }
}

void TextTable::AddRow(std::vector<std::string> row) {
    row.resize(columns_.size());
    Measure(row);
    rows_.push_back(std::move(row));
}

void TextTable::Print(std::ostream &out) const {
    PrintTitles(out);
    for (const auto &row : rows_) {
        PrintRow(row, out);
    }
}

void TextTable::Measure(const std::vector<std::string> &row) {
    for (size_t i = 0; i < row.size() && i < widths_.size(); ++i) {
        widths_[i] = std::max(widths_[i], TerminalWidth(row[i]));
    }
}

void TextTable::PrintTitles(std::ostream &out) const {
    std::vector<std::string> titles;
    for (const Column &column : columns_) {
        titles.push_back(column.title);
    }
    PrintRow(titles, out);
}

void TextTable::PrintRow(const std::vector<std::string> &cells, std::ostream &out) const {
    std::string line;
    for (size_t i = 0; i < columns_.size(); ++i) {
        const std::string cell = i < cells.size() ? cells[i] : std::string();
        const size_t width = TerminalWidth(cell);
        // The sizes are unsigned: a cell wider than its column, from a row never measured, would
        // wrap the subtraction, so it gets no padding.
        const std::string padding(widths_[i] > width ? widths_[i] - width : 0, ' ');
        if (i > 0) {
            line += "  ";
        }
        line += columns_[i].align == Align::Right ? padding + cell : cell + padding;
    }
    // For an all-blank line find_last_not_of gives npos, and npos + 1 is 0, so the whole line is
    // erased.
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
}
