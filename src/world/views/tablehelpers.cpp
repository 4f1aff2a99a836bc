/*
 * Sets up and drives the read-only row tables that sit over a CRowTableModel. MakeRowTable builds
 * a view with whole-row selection, fixed row height and header clicks passed to the model's sort.
 * SelectedRows and CurrentRow read the selection, SelectRows sets it again, and
 * OpenPersonOnDoubleClick turns a double-click into a person id handed to a callback.
 */
#include "world/views/tablehelpers.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>

#include "world/views/rowtablemodel.h"

namespace kadrex {

QTableView* MakeRowTable(QWidget* parent, CRowTableModel* model, const QString& objectName,
                         bool multiple) {
    auto* table = new QTableView(parent);
    table->setObjectName(objectName);
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection
                                     : QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    // Rows of one height, so Qt never measures every row of a long list.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed height of the font's line plus 6 pixels.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSortIndicatorShown(true);
    table->horizontalHeader()->setSectionsClickable(true);
    // Each change of the header's sort indicator calls model->sort, which hands column and order
    // to the model's Sorter.
    QObject::connect(table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, model,
                     [model](int column, Qt::SortOrder order) { model->sort(column, order); });
    return table;
}

// Row indices in ascending order; empty when the view has no selection model.
std::vector<int> SelectedRows(const QTableView* table) {
    std::vector<int> rows;
    if (table->selectionModel() == nullptr) {
        return rows;
    }
    for (const QModelIndex& index : table->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

int CurrentRow(const QTableView* table) {
    const QModelIndex current = table->currentIndex();
    // -1 when the view has no current index.
    return current.isValid() ? current.row() : -1;
}

void OpenPersonOnDoubleClick(QTableView* table,
                             std::function<PersonId(int row, int column)> personAt,
                             std::function<void(PersonId person)> open) {
    // Without an open callback no handler is connected.
    if (!open) {
        return;
    }
    QObject::connect(
        table, &QAbstractItemView::doubleClicked, table,
        [personAt = std::move(personAt), open = std::move(open)](const QModelIndex& index) {
            if (!index.isValid()) {
                return;
            }
            // A person id of 0 from personAt opens nothing.
            if (const PersonId person = personAt(index.row(), index.column()); person != 0) {
                open(person);
            }
        });
}

void SelectRows(QTableView* table, const std::vector<int>& rows) {
    QItemSelectionModel* selection = table->selectionModel();
    const QAbstractItemModel* model = table->model();
    if (selection == nullptr || model == nullptr) {
        return;
    }
    // Clears first. Negative or out-of-range rows are skipped; the first valid row becomes current
    // and is scrolled to, later ones are added. E.g. {-1, 4, 9} in a five-row model selects only
    // row 4.
    selection->clearSelection();
    bool first = true;
    for (int row : rows) {
        if (row < 0 || row >= model->rowCount()) {
            continue;
        }
        const QModelIndex index = model->index(row, 0);
        const auto flags = QItemSelectionModel::Select | QItemSelectionModel::Rows;
        if (first) {
            selection->setCurrentIndex(index, flags);
            table->scrollTo(index);
            first = false;
        } else {
            selection->select(index, flags);
        }
    }
}

}  // namespace kadrex
