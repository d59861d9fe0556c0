// The pupils' table: one row a pupil of the folder (identifier, names, series, last series,
// state); a damaged file's row stands out, with what to do in its tooltip.
#ifndef ZOLTE_MAITRE_PUPILSMODEL_H
#define ZOLTE_MAITRE_PUPILSMODEL_H

#include "ShownFolder.h"

#include <QAbstractTableModel>

#include <memory>

class PupilsModel : public QAbstractTableModel, public TableCellSource {
    Q_OBJECT

  public:
    enum Column { kId, kName1, kName2, kSeries, kLastSeries, kState, kColumnCount };

    explicit PupilsModel(QObject *parent = nullptr);

    // The pupils of the folder as read, whose cells were made with it.
    void SetFolder(std::shared_ptr<const ShownFolder> shown);
    // The pupil of a row of the model.
    zolte::teaching::PupilSummary Pupil(int row) const;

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
