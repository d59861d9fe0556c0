// The findings of the editor's checks, one row each: where, error or warning, and what; the
// line (0 for the whole file) is the row's user data, for going to it. A file without any
// finding has the one row "Aucune remarque.", so that the teacher knows the check ran.
#ifndef ZOLTE_MAITRE_FINDINGSMODEL_H
#define ZOLTE_MAITRE_FINDINGSMODEL_H

#include "ProblemFileCheck.h"

#include <QAbstractTableModel>

#include <vector>

class FindingsModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit FindingsModel(QObject *parent = nullptr);

    void SetFindings(std::vector<Finding> findings);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

  private:
    std::vector<Finding> findings_;
};

#endif
