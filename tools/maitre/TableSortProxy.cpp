/*
 * Sorts and filters a table, reading cells in place when the source model is a TableCellSource and
 * through the model's data otherwise. Both sorting paths end in Compare, which keeps empty cells
 * last in either direction. The filter is folded once, when it is set, and compared with text
 * folded the same way.
 */
#include "TableSortProxy.h"

#include "QtText.h"
#include "SearchText.h"
#include "ShownFolder.h"

namespace {

// Zero is a value, not an empty cell.
bool IsEmpty(const QVariant &value) {
    return !value.isValid() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
}

} // namespace

TableSortProxy::TableSortProxy(QObject *parent) : QSortFilterProxyModel(parent) {}

void TableSortProxy::setSourceModel(QAbstractItemModel *model) {
    // Set before the base class takes the model, since it may already sort or filter then; null
    // for a model of another kind.
    cells_ = dynamic_cast<const TableCellSource *>(model);
    QSortFilterProxyModel::setSourceModel(model);
}

bool TableSortProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const {
    // The keys in place stand for what is displayed, so another sort role goes through the model.
    if (cells_ == nullptr || sortRole() != Qt::DisplayRole) {
        return Compare(left.data(sortRole()), right.data(sortRole()), left, right);
    }
    return Compare(cells_->SortKeyAt(left.row(), left.column()),
                   cells_->SortKeyAt(right.row(), right.column()), left, right);
}

void TableSortProxy::SetFilterText(const QString &text) {
    filter_ = zolte::teaching::SearchFolded(ToUtf8(text));
    invalidateFilter();
}

bool TableSortProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const {
    if (filter_.empty()) {
        return true;
    }
    if (cells_ != nullptr) {
        return cells_->RowHolds(sourceRow, filter_);
    }
    const QAbstractItemModel *model = sourceModel();
    for (int column = 0; column < model->columnCount(sourceParent); ++column) {
        const QString shown = model->index(sourceRow, column, sourceParent).data().toString();
        if (zolte::teaching::SearchFolded(ToUtf8(shown)).find(filter_) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool TableSortProxy::Compare(const QVariant &leftValue, const QVariant &rightValue,
                             const QModelIndex &left, const QModelIndex &right) const {
    const bool leftEmpty = IsEmpty(leftValue);
    const bool rightEmpty = IsEmpty(rightValue);
    if (leftEmpty || rightEmpty) {
        // The view reverses the comparison for a descending order: the empty cell is "less"
        // then, so that it still comes last.
        const bool descending = sortOrder() == Qt::DescendingOrder;
        // With an empty left and 5 on the right, ascending answers false and 5 comes first;
        // descending answers true, and the reversal puts 5 first again. Two empty cells are equal:
        // neither is less.
        return leftEmpty != rightEmpty && (descending ? leftEmpty : rightEmpty);
    }
    // The tables hold numbers and texts: compared here at once, without the general rule's
    // conversions, since a large class sorts thousands of rows at each reading.
    if (leftValue.typeId() == QMetaType::Int && rightValue.typeId() == QMetaType::Int) {
        return leftValue.toInt() < rightValue.toInt();
    }
    if (leftValue.typeId() == QMetaType::QString && rightValue.typeId() == QMetaType::QString) {
        return QString::compare(*static_cast<const QString *>(leftValue.constData()),
                                *static_cast<const QString *>(rightValue.constData()),
                                sortCaseSensitivity()) < 0;
    }
    // Other types, or two that differ, follow Qt's own rule.
    return QSortFilterProxyModel::lessThan(left, right);
}
