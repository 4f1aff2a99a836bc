/*
 * Serves a flat table whose row count and cell texts come from its owner: Reset replaces both
 * within one model reset, data asks the Cell callback only for display text and right-aligns the
 * columns marked numeric, and sort hands a header click to the Sorter. No cell text is held by the
 * model itself.
 */
#include "world/views/rowtablemodel.h"

namespace kadrex {

CRowTableModel::CRowTableModel(QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), headers_(std::move(headers)) {}

// Between beginResetModel and endResetModel attached views drop their rows and selection, then ask
// for counts and cells again.
void CRowTableModel::Reset(int rows, Cell cell) {
    beginResetModel();
    rows_ = rows;
    cell_ = std::move(cell);
    endResetModel();
}

int CRowTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int CRowTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant CRowTableModel::data(const QModelIndex& index, int role) const {
    // A row past rows_, or any cell before a Cell function is set, gives an empty value.
    if (!index.isValid() || index.row() >= rows_ || !cell_) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return cell_(index.row(), index.column());
    }
    if (role == Qt::TextAlignmentRole && numeric_.contains(index.column())) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant CRowTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < headers_.size()) {
        return headers_[section];
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

// Without a sorter a header click reorders nothing.
void CRowTableModel::sort(int column, Qt::SortOrder order) {
    if (sorter_) {
        sorter_(column, order);
    }
}

}  // namespace kadrex
