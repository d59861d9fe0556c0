/*
 * Serves the results' rows to Qt's views from a shared, read-only ShownFolder. SetFolder swaps
 * that pointer inside a model reset, and the counts, cells, sort keys and filter answers are then
 * read from the same folder. No text is built here for a cell: it was made when the folder was
 * read.
 */
#include "ResultsModel.h"

#include "QtText.h"

#include <iterator>

namespace {

zolte::teaching::ResultColumn ColumnAt(int section) {
    return zolte::teaching::kResultColumns[section];
}

} // namespace

// Starts on an empty ShownFolder rather than a null pointer, so the methods can read shown_ before
// the first reading and simply count no rows.
ResultsModel::ResultsModel(QObject *parent)
    : QAbstractTableModel(parent), shown_(std::make_shared<const ShownFolder>()) {}

void ResultsModel::SetFolder(std::shared_ptr<const ShownFolder> shown) {
    beginResetModel();
    shown_ = std::move(shown);
    endResetModel();
}

// Has no range check: the row must be one of this model, already mapped back from a proxy.
const zolte::teaching::ResultRow &ResultsModel::Row(int row) const {
    return shown_->resultRows[static_cast<size_t>(row)];
}

int ResultsModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_->resultRows.size());
}

int ResultsModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(std::size(zolte::teaching::kResultColumns));
}

QVariant ResultsModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) {
        return {};
    }
    return CellAt(index.row(), index.column());
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return FromUtf8(std::string(zolte::teaching::ColumnTitle(ColumnAt(section))));
}

const QVariant &ResultsModel::CellAt(int row, int column) const {
    return CellIn(shown_->resultCells, row, column);
}

// The column is checked before ColumnAt, which indexes the array of columns directly.
const QVariant &ResultsModel::SortKeyAt(int row, int column) const {
    if (column >= 0 && static_cast<size_t>(column) < std::size(zolte::teaching::kResultColumns) &&
        ColumnAt(column) == zolte::teaching::ResultColumn::LastDate && row >= 0 &&
        static_cast<size_t>(row) < shown_->resultKeys.dates.size()) {
        return shown_->resultKeys.dates[static_cast<size_t>(row)];
    }
    return CellAt(row, column);
}

bool ResultsModel::RowHolds(int row, const std::string &foldedFilter) const {
    return ::RowHolds(shown_->resultKeys, row, foldedFilter);
}
