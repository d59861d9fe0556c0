// The widths of a table's columns, fitted to what the first rows shown hold, once: a later
// reading of the folder keeps the widths that the teacher sees, or has set, and costs nothing.
#ifndef ZOLTE_MAITRE_TABLECOLUMNS_H
#define ZOLTE_MAITRE_TABLECOLUMNS_H

#include <QHeaderView>
#include <QTableView>

// The rows measured for a column's width: those on show and a few screens more.
inline constexpr int kFittedRows = 200;

// Fits the columns the first time that the table has rows; fitted remembers it.
inline void FitColumnsOnce(QTableView &table, bool &fitted) {
    if (fitted || table.model() == nullptr || table.model()->rowCount() == 0) {
        return;
    }
    table.horizontalHeader()->setResizeContentsPrecision(kFittedRows);
    table.resizeColumnsToContents();
    fitted = true;
}

#endif
