// The pupils' table: one row a pupil of the folder (identifier, names, series, last series).
#ifndef ZOLTE_MAITRE_PUPILSMODEL_H
#define ZOLTE_MAITRE_PUPILSMODEL_H

#include "PupilSummary.h"

#include <QAbstractTableModel>

#include <vector>

class PupilsModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column { kId, kName1, kName2, kSeries, kLastSeries, kColumnCount };

    explicit PupilsModel(QObject *parent = nullptr);

    void SetPupils(std::vector<zolte::teaching::PupilSummary> pupils);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::vector<zolte::teaching::PupilSummary> pupils_;
};

#endif
