/*
 * Shows the lines of a pupil import as a table of five columns. SetLines stores the lines together
 * with the stage of the import, within one model reset, and data then makes each cell on request
 * from the two. A line whose pupil is not created has its whole row coloured, whatever the column.
 */
#include "ImportPreviewModel.h"

#include "QtText.h"

#include <QBrush>
#include <QColor>

namespace {

// An entry with neither an identifier nor a name counts as unread; one filled field out of the
// three is enough to show the entry itself.
bool IsUnread(const ImportPreviewLine &line) {
    return line.entry.id.empty() && line.entry.name1.empty() && line.entry.name2.empty();
}

} // namespace

ImportPreviewModel::ImportPreviewModel(QObject *parent) : QAbstractTableModel(parent) {}

void ImportPreviewModel::SetLines(std::vector<ImportPreviewLine> lines,
                                  zolte::teaching::ImportStage stage) {
    beginResetModel();
    // Lines and stage change in the same reset because the result column is worded from both: new
    // lines under an old stage would give the wrong sentence.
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
    if (!index.isValid()) {
        return {};
    }
    const ImportPreviewLine &line = lines_[static_cast<size_t>(index.row())];
    if (!line.created && role == Qt::BackgroundRole) {
        return QBrush(QColor(0xFF, 0xDD, 0xDD));
    }
    if (!line.created && role == Qt::ForegroundRole) {
        // The text is forced to black because the pale red background is fixed too: the light text
        // of a dark theme would be hard to read on it.
        return QBrush(Qt::black);
    }
    // Answered before the column is looked at, so every cell of the row gives the line's own text.
    if (role == Qt::ToolTipRole) {
        return FromUtf8(line.text);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (index.column()) {
    case kLine:
        return static_cast<qulonglong>(line.lineNumber);
    case kId:
        // A line that could not be read shows what it holds, for the teacher to mend it.
        return FromUtf8(IsUnread(line) ? line.text : line.entry.id);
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
