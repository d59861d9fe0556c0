// The import's table, line by line: the line of the file, the pupil read from it, and what
// became, or will become, of it.
#ifndef ZOLTE_MAITRE_IMPORTPREVIEWMODEL_H
#define ZOLTE_MAITRE_IMPORTPREVIEWMODEL_H

#include "ImportSummary.h"

#include <QAbstractTableModel>

#include <vector>

class ImportPreviewModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column { kLine, kId, kName1, kName2, kResult, kColumnCount };

    explicit ImportPreviewModel(QObject *parent = nullptr);

    void SetLines(std::vector<ImportPreviewLine> lines, zolte::teaching::ImportStage stage);
    const std::vector<ImportPreviewLine> &Lines() const { return lines_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::vector<ImportPreviewLine> lines_;
    zolte::teaching::ImportStage stage_ = zolte::teaching::ImportStage::Preview;
};

#endif
