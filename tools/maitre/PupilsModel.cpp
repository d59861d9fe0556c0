#include "PupilsModel.h"

#include "QtText.h"
#include "ShortDate.h"

PupilsModel::PupilsModel(QObject *parent) : QAbstractTableModel(parent) {}

void PupilsModel::SetPupils(std::vector<zolte::teaching::PupilSummary> pupils) {
    beginResetModel();
    pupils_ = std::move(pupils);
    endResetModel();
}

int PupilsModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(pupils_.size());
}

int PupilsModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant PupilsModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) {
        return {};
    }
    const zolte::teaching::PupilSummary &pupil = pupils_[static_cast<size_t>(index.row())];
    switch (index.column()) {
    case kId:
        return FromUtf8(pupil.id);
    case kName1:
        return FromUtf8(pupil.name1);
    case kName2:
        return FromUtf8(pupil.name2);
    case kSeries:
        return pupil.series;
    case kLastSeries:
        return FromUtf8(zolte::teaching::ShortDate(pupil.lastSeriesDate));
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
    default:
        return {};
    }
}
