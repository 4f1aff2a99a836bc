#pragma once
// What every person list of the views does with its table: how it is set up, which rows are
// selected, and selecting rows again after the list was rebuilt.

#include <QString>
#include <functional>
#include <vector>

#include "world/ids.h"

class QTableView;
class QWidget;

namespace kadrex {

class CRowTableModel;

// A read-only table of whole rows over `model`, sorted by clicking its headers; several rows
// may be selected when `multiple`.
QTableView* MakeRowTable(QWidget* parent, CRowTableModel* model, const QString& objectName,
                         bool multiple);

// The selected rows, ascending.
std::vector<int> SelectedRows(const QTableView* table);
// The current row, or -1.
int CurrentRow(const QTableView* table);

// Selects `rows` (those in range), the first one current and scrolled to; nothing selected
// when none is in range.
void SelectRows(QTableView* table, const std::vector<int>& rows);

// A double click on a cell hands the person `personAt` names there (0: none) to `open`; nothing
// happens while `open` is empty.
void OpenPersonOnDoubleClick(QTableView* table,
                             std::function<PersonId(int row, int column)> personAt,
                             std::function<void(PersonId person)> open);

}  // namespace kadrex
