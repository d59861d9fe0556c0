/*
 * Serves the pupils' table from a shared folder whose cells and sort keys are ready made. Cells,
 * sort keys, filter and pupils are read through the same shown_, so a row number means the same
 * thing to them until SetFolder swaps the pointer.
 */
#include "PupilsModel.h"

#include "PupilSummary.h"
#include "QtText.h"

#include <QBrush>
#include <QColor>

// Starts on an empty folder, not a null pointer, since the methods dereference shown_ without a
// test.
PupilsModel::PupilsModel(QObject *parent)
    : QAbstractTableModel(parent), shown_(std::make_shared<const ShownFolder>()) {}

// shown must not be null. The swap sits between the two reset calls so that views drop their old
// indexes.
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
    if (!index.isValid()) {
        return {};
    }
    // The state cell decides for the whole row, whichever column is asked for.
    const bool damaged = !CellAt(index.row(), kState).toString().isEmpty();
    switch (role) {
    case Qt::DisplayRole:
        return CellAt(index.row(), index.column());
    case Qt::ToolTipRole:
        return damaged ? QVariant(FromUtf8(zolte::teaching::DamagedPupilAdvice())) : QVariant();
    case Qt::BackgroundRole:
        return damaged ? QVariant(QBrush(QColor(0xFF, 0xDD, 0xDD))) : QVariant();
    case Qt::ForegroundRole:
        // Black goes with the pale background: a dark theme's light text would hardly show on it.
        return damaged ? QVariant(QBrush(Qt::black)) : QVariant();
    default:
        return {};
    }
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
    case kState:
        return QStringLiteral("État");
    default:
        return {};
    }
}

const QVariant &PupilsModel::CellAt(int row, int column) const {
    return CellIn(shown_->pupilCells, row, column);
}

const QVariant &PupilsModel::SortKeyAt(int row, int column) const {
    // The last series is sorted by its date key, not by its displayed text; other columns sort by
    // their cell.
    if (column == kLastSeries && row >= 0 &&
        static_cast<size_t>(row) < shown_->pupilKeys.dates.size()) {
        return shown_->pupilKeys.dates[static_cast<size_t>(row)];
    }
    return CellAt(row, column);
}

bool PupilsModel::RowHolds(int row, const std::string &foldedFilter) const {
    // Without the ::, the member's own name would hide the free function.
    return ::RowHolds(shown_->pupilKeys, row, foldedFilter);
}

// row counts in this model, not in a sorted proxy, and must be below rowCount().
zolte::teaching::PupilSummary PupilsModel::Pupil(int row) const {
    return zolte::teaching::SummaryOf(shown_->folder.Pupils()[static_cast<size_t>(row)]);
}
