#include "PupilsModel.h"

PupilsModel::PupilsModel(QObject *parent)
    : QAbstractTableModel(parent), shown_(std::make_shared<const ShownFolder>()) {}

void PupilsModel::SetFolder(std::shared_ptr<const ShownFolder> shown) {
    beginResetModel();
    shown_ = std::move(shown);
    endResetModel();
}

int PupilsModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_->pupilCells.size());
}

int PupilsModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant PupilsModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) {
        return {};
    }
    return CellAt(index.row(), index.column());
}

QVariant PupilsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
    case kId:
        return QStringLiteral("Identifiant");
    case kName1:
        return QStringLiteral("Nom 1");
    case kName2:
        return QStringLiteral("Nom 2");
    case kSeries:
        return QStringLiteral("Séries");
    case kLastSeries:
        return QStringLiteral("Dernière série");
    default:
        return {};
    }
}

const QVariant &PupilsModel::CellAt(int row, int column) const {
    static const QVariant kNone;
    const TableCells &cells = shown_->pupilCells;
    if (row < 0 || column < 0 || static_cast<size_t>(row) >= cells.size() ||
        static_cast<size_t>(column) >= cells[static_cast<size_t>(row)].size()) {
        return kNone;
    }
    return cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
}
