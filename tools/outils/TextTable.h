// A table of UTF-8 texts printed in aligned columns. Its rows are kept and printed at the end,
// or, for a table too long to keep, measured in a first pass and printed in a second.
#ifndef ZOLTE_OUTILS_TEXTTABLE_H
#define ZOLTE_OUTILS_TEXTTABLE_H

#include <ostream>
#include <string>
#include <vector>

class TextTable {
  public:
    enum class Align { Left, Right };
    struct Column {
        std::string title;
        Align align = Align::Left;
    };

    explicit TextTable(std::vector<Column> columns);

    // A row holds one text per column; it is kept for Print.
    void AddRow(std::vector<std::string> row);

    // The title line, then the rows; columns are two blanks apart and lines carry no
    // trailing blanks.
    void Print(std::ostream &out) const;

    // The streamed table: each row is measured, then the titles and each row are printed
    // with the widths measured. Nothing is kept.
    void Measure(const std::vector<std::string> &row);
    void PrintTitles(std::ostream &out) const;
    void PrintRow(const std::vector<std::string> &row, std::ostream &out) const;

  private:
    std::vector<Column> columns_;
    std::vector<size_t> widths_;
    std::vector<std::vector<std::string>> rows_;
};

#endif
