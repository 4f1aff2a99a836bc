#pragma once
// The table model of the person lists: a number of rows whose cells the view computes when Qt
// asks for them, so a list of every person of a full-size world fills at once and only the
// visible rows are ever formatted. Clicking a header asks the view to reorder its rows.

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>

namespace kadrex {

class CRowTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The text of a cell.
    using Cell = std::function<QString(int row, int column)>;
    // Puts the view's rows in the order of a column (ascending or descending).
    using Sorter = std::function<void(int column, Qt::SortOrder order)>;

    explicit CRowTableModel(QStringList headers, QObject* parent = nullptr);

    // The view's rows changed: `rows` of them now, their cells from `cell`.
    void Reset(int rows, Cell cell);
    void SetSorter(Sorter sorter) { sorter_ = std::move(sorter); }
    // Columns whose cells are right-aligned (figures).
    void SetNumericColumns(QList<int> columns) { numeric_ = std::move(columns); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    QStringList headers_;
    QList<int> numeric_;
    int rows_ = 0;
    Cell cell_;
    Sorter sorter_;
};

}  // namespace kadrex
