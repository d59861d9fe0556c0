// The sorting and the filter of the teacher's tables: a cell without a value (a pupil without
// a result) comes after the others in either order, so that the best scores, or the latest
// series, come first when the teacher sorts on them. A date sorts in time order whatever its
// shown form, and the filter ignores case and accents.
#ifndef ZOLTE_MAITRE_TABLESORTPROXY_H
#define ZOLTE_MAITRE_TABLESORTPROXY_H

#include <QSortFilterProxyModel>

#include <string>

class TableCellSource;

class TableSortProxy : public QSortFilterProxyModel {
    Q_OBJECT

  public:
    explicit TableSortProxy(QObject *parent = nullptr);

    // A model that gives its cells in place sorts without copying them.
    void setSourceModel(QAbstractItemModel *model) override;

    // Keeps the rows of which a shown cell holds the text, case and accents aside.
    void SetFilterText(const QString &text);

  protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

  private:
    bool Compare(const QVariant &leftValue, const QVariant &rightValue, const QModelIndex &left,
                 const QModelIndex &right) const;

    const TableCellSource *cells_ = nullptr;
    std::string filter_; // folded
};

#endif
