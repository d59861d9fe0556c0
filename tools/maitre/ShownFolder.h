// The folder as the window shows it, made on the reading's thread: the teaching model and, for
// each table, its rows and their cells already turned into Qt's values, so that the window's
// thread only hands the tables a pointer to them.
#ifndef ZOLTE_MAITRE_SHOWNFOLDER_H
#define ZOLTE_MAITRE_SHOWNFOLDER_H

#include "TeacherFolder.h"

#include <QStringList>
#include <QVariant>

#include <string>
#include <vector>

// The cells of a table, row by row, as it shows them: numbers as numbers, so that they sort as
// such, and an empty number as nothing.
using TableCells = std::vector<std::vector<QVariant>>;

// What a table keeps beside its cells: the key that each row's date sorts by (the journal's
// date, which sorts in time order, where the cell shows "05/06/2024 11:25"), and the text that
// the filter looks in (the row's cells, case and accents folded).
struct TableKeys {
    std::vector<QVariant> dates;
    std::vector<std::string> search;
};

// A table whose cells the sorting and the filter read in place, with no copy of them.
class TableCellSource {
  public:
    virtual ~TableCellSource() = default;
    // The cell of a row and a column of the table; an invalid value out of it.
    virtual const QVariant &CellAt(int row, int column) const = 0;
    // What a cell sorts by: the cell, but for the date column.
    virtual const QVariant &SortKeyAt(int row, int column) const = 0;
    // Whether a row holds the filter, folded (zolte::teaching::SearchFolded).
    virtual bool RowHolds(int row, const std::string &foldedFilter) const = 0;
};

struct ShownFolder {
    zolte::teaching::TeacherFolder folder;
    TableCells pupilCells; // the columns of PupilsModel
    TableKeys pupilKeys;
    QStringList damagedPupilFiles; // the score files that ZOLTE cannot record in
    std::vector<zolte::teaching::ResultRow> resultRows;
    TableCells resultCells; // the columns of zolte::teaching::kResultColumns
    TableKeys resultKeys;
    bool severalPrograms = false; // whether the results' program column tells anything
    QStringList problems;         // in French, one a line

    // Reads the folder (ending with '/') and makes everything that the tables show.
    static ShownFolder Read(const std::string &dataFolder);
};

// The pupils' table's cells: identifier, names, series, last series, state.
TableCells PupilCells(const std::vector<zolte::teaching::PupilSummary> &pupils);
// The results' table's cells.
TableCells ResultCells(const std::vector<zolte::teaching::ResultRow> &rows);

// The keys of a table's rows: the dates given, one a row, and the cells' folded text.
TableKeys KeysOf(const TableCells &cells, const std::vector<std::string> &dates);

// What the tables' models answer for a cell out of the table.
const QVariant &NoCell();
// The cell of a table; NoCell() out of it.
const QVariant &CellIn(const TableCells &cells, int row, int column);
// Whether a table's row holds the filter.
bool RowHolds(const TableKeys &keys, int row, const std::string &foldedFilter);

#endif
