// The sorting and the filter of the teacher's tables: a cell without a value (a pupil without
// a result) comes after the others in either order, so that the best scores, or the latest
// series, come first when the teacher sorts on them.
#ifndef ZOLTE_MAITRE_TABLESORTPROXY_H
#define ZOLTE_MAITRE_TABLESORTPROXY_H

#include <QSortFilterProxyModel>

class TableSortProxy : public QSortFilterProxyModel {
    Q_OBJECT

  public:
    explicit TableSortProxy(QObject *parent = nullptr);

  protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};

#endif
