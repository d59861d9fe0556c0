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

// A table whose cells the sorting reads in place, with no copy of them.
class TableCellSource {
  public:
    virtual ~TableCellSource() = default;
    // The cell of a row and a column of the table; an invalid value out of it.
    virtual const QVariant &CellAt(int row, int column) const = 0;
};

struct ShownFolder {
    zolte::teaching::TeacherFolder folder;
    TableCells pupilCells; // the columns of PupilsModel
    std::vector<zolte::teaching::ResultRow> resultRows;
    TableCells resultCells; // the columns of zolte::teaching::kResultColumns
    QStringList problems;   // in French, one a line

    // Reads the folder (ending with '/') and makes everything that the tables show.
    static ShownFolder Read(const std::string &dataFolder);
};

// The pupils' table's cells: identifier, names, series, last series.
TableCells PupilCells(const std::vector<zolte::teaching::PupilSummary> &pupils);
// The results' table's cells.
TableCells ResultCells(const std::vector<zolte::teaching::ResultRow> &rows);

#endif
