// The results' table: one row a record of a pupil, with the columns that the CSV writes.
#ifndef ZOLTE_MAITRE_RESULTSMODEL_H
#define ZOLTE_MAITRE_RESULTSMODEL_H

#include "ShownFolder.h"

#include <QAbstractTableModel>

#include <memory>

class ResultsModel : public QAbstractTableModel, public TableCellSource {
    Q_OBJECT

  public:
    explicit ResultsModel(QObject *parent = nullptr);

    // The results of the folder as read, whose cells were made with it.
    void SetFolder(std::shared_ptr<const ShownFolder> shown);
    const zolte::teaching::ResultRow &Row(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    const QVariant &CellAt(int row, int column) const override;
    const QVariant &SortKeyAt(int row, int column) const override;
    bool RowHolds(int row, const std::string &foldedFilter) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::shared_ptr<const ShownFolder> shown_;
};

#endif
