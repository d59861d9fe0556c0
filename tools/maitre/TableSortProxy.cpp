#include "TableSortProxy.h"

namespace {

bool IsEmpty(const QVariant &value) {
    return !value.isValid() || value.toString().isEmpty();
}

} // namespace

TableSortProxy::TableSortProxy(QObject *parent) : QSortFilterProxyModel(parent) {
    setFilterKeyColumn(-1);
    setFilterCaseSensitivity(Qt::CaseInsensitive);
}

bool TableSortProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const {
    const QVariant leftValue = left.data(sortRole());
    const QVariant rightValue = right.data(sortRole());
    const bool leftEmpty = IsEmpty(leftValue);
    const bool rightEmpty = IsEmpty(rightValue);
    if (leftEmpty || rightEmpty) {
        // The view reverses the comparison for a descending order: the empty cell is "less"
        // then, so that it still comes last.
        const bool descending = sortOrder() == Qt::DescendingOrder;
        return leftEmpty != rightEmpty && (descending ? leftEmpty : rightEmpty);
    }
    return QSortFilterProxyModel::lessThan(left, right);
}
