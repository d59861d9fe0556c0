// The results' table: one row a record of a pupil, with the columns that the CSV writes.
#ifndef ZOLTE_MAITRE_RESULTSMODEL_H
#define ZOLTE_MAITRE_RESULTSMODEL_H

#include "ResultsTable.h"

#include <QAbstractTableModel>

#include <vector>

class ResultsModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit ResultsModel(QObject *parent = nullptr);

    void SetRows(std::vector<zolte::teaching::ResultRow> rows);
    const zolte::teaching::ResultRow &Row(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    // Numbers as numbers, so that they sort as such; an empty cell as nothing.
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::vector<zolte::teaching::ResultRow> rows_;
};

#endif
