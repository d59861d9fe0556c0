// A table of UTF-8 texts printed in aligned columns.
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

    // A row holds one text per column.
    void AddRow(std::vector<std::string> row);

    // The title line, then the rows; columns are two blanks apart and lines carry no
    // trailing blanks.
    void Print(std::ostream &out) const;

  private:
    void PrintLine(const std::vector<std::string> &cells, const std::vector<size_t> &widths,
                   std::ostream &out) const;

    std::vector<Column> columns_;
    std::vector<std::vector<std::string>> rows_;
};

#endif
