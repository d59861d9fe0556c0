/*
 * Turns a list of findings into a one-column table of French text. SetFindings replaces the whole
 * list inside a model reset, and the view then asks data for the sentence and the line number of a
 * row. With no findings, rowCount, data and flags agree on one placeholder row, so a change to
 * that row in one of them needs the same change in the others.
 */
#include "FindingsModel.h"

#include "FindingText.h"
#include "QtText.h"

#include <algorithm>

namespace {

QString FindingLine(const Finding &finding) {
    const QString where = finding.line == 0 ? QStringLiteral("fichier")
                                            : QStringLiteral("ligne %1").arg(finding.line);
    const QString kind = IsError(finding.kind)  ? QStringLiteral("erreur")
                         : IsNote(finding.kind) ? QStringLiteral("note")
                                                : QStringLiteral("avertissement");
    return where + QStringLiteral(" : ") + kind + QStringLiteral(" : ") +
           FromUtf8(FindingText(finding));
}

} // namespace

FindingsModel::FindingsModel(QObject *parent) : QAbstractTableModel(parent) {}

void FindingsModel::SetFindings(std::vector<Finding> findings) {
    beginResetModel();
    findings_ = std::move(findings);
    endResetModel();
}

int FindingsModel::rowCount(const QModelIndex &parent) const {
    // An empty list still counts max(0, 1) = 1 row, for the placeholder.
    return parent.isValid() ? 0 : static_cast<int>(std::max<size_t>(findings_.size(), 1));
}

int FindingsModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : 1;
}

QVariant FindingsModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    // Tested before the indexing below: row 0 exists here although findings_ has no element 0.
    if (findings_.empty()) {
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("Aucune remarque."))
               : role == Qt::UserRole  ? QVariant(qulonglong{0})
                                       : QVariant();
    }
    const Finding &finding = findings_[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return FindingLine(finding);
    case Qt::UserRole:
        return static_cast<qulonglong>(finding.line);
    default:
        return {};
    }
}

Qt::ItemFlags FindingsModel::flags(const QModelIndex &index) const {
    if (findings_.empty()) {
        // Enabled without being selectable: the placeholder is drawn as normal text but cannot be
        // picked like a finding.
        return Qt::ItemIsEnabled;
    }
    return QAbstractTableModel::flags(index);
}
