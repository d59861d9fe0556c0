#include "ResultsModel.h"

#include "QtText.h"

#include <iterator>

namespace {

zolte::teaching::ResultColumn ColumnAt(int section) {
    return zolte::teaching::kResultColumns[section];
}

} // namespace

ResultsModel::ResultsModel(QObject *parent) : QAbstractTableModel(parent) {}

void ResultsModel::SetRows(std::vector<zolte::teaching::ResultRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

const zolte::teaching::ResultRow &ResultsModel::Row(int row) const {
    return rows_[static_cast<size_t>(row)];
}

int ResultsModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ResultsModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(std::size(zolte::teaching::kResultColumns));
}

QVariant ResultsModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) {
        return {};
    }
    const zolte::teaching::ResultRow &row = Row(index.row());
    const zolte::teaching::ResultColumn column = ColumnAt(index.column());
    if (const std::optional<int> number = zolte::teaching::NumberIn(row, column)) {
        return *number;
    }
    if (zolte::teaching::IsNumberColumn(column)) {
        return {};
    }
    return FromUtf8(zolte::teaching::ShownText(row, column));
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return FromUtf8(std::string(zolte::teaching::ColumnTitle(ColumnAt(section))));
}
