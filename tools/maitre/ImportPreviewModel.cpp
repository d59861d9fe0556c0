#include "ImportPreviewModel.h"

#include "QtText.h"

ImportPreviewModel::ImportPreviewModel(QObject *parent) : QAbstractTableModel(parent) {}

void ImportPreviewModel::SetLines(std::vector<ImportPreviewLine> lines,
                                  zolte::teaching::ImportStage stage) {
    beginResetModel();
    lines_ = std::move(lines);
    stage_ = stage;
    endResetModel();
}

int ImportPreviewModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

int ImportPreviewModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant ImportPreviewModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) {
        return {};
    }
    const ImportPreviewLine &line = lines_[static_cast<size_t>(index.row())];
    switch (index.column()) {
    case kLine:
        return static_cast<qulonglong>(line.lineNumber);
    case kId:
        return FromUtf8(line.entry.id);
    case kName1:
        return FromUtf8(line.entry.name1);
    case kName2:
        return FromUtf8(line.entry.name2);
    case kResult:
        return FromUtf8(zolte::teaching::ImportLineText(line, stage_));
    default:
        return {};
    }
}

QVariant ImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
    case kLine:
        return QStringLiteral("Ligne");
    case kId:
        return QStringLiteral("Identifiant");
    case kName1:
        return QStringLiteral("Nom 1");
    case kName2:
        return QStringLiteral("Nom 2");
    case kResult:
        return QStringLiteral("Résultat");
    default:
        return {};
    }
}
