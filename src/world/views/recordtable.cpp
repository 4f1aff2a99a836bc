/*
 * Shows a list of records as rows of string cells in a QTableWidget and turns the user's edits
 * back into rows. Each SColumn decides how a cell is held: a choice column keeps its int value in
 * UserRole and the choice text in DisplayRole, a number column an int, a text column a string
 * converted by FromRecord and back by ToRecord. SetRows rebuilds every item with filling_ set, so
 * building stays silent. Each cell edit, add or remove reads the whole table back through Rows and
 * passes it to the changed callback. CColumnDelegate gives each cell an editor limited to its
 * column's choices, range or length.
 */
#include "world/views/recordtable.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "base/countryuitexts.h"
#include "shell/views/qtext.h"

namespace kadrex {

namespace {

// Editors that take only what a cell of its column may hold.
class CColumnDelegate : public QStyledItemDelegate {
public:
    // Keeps its own copy of the columns, looked up by the model column of the edited index.
    CColumnDelegate(std::vector<RecordTable::SColumn> columns, QObject* parent)
        : QStyledItemDelegate(parent), columns_(std::move(columns)) {}

    // A choice column gets a combo with each value as item data, a number column a spin box
    // 0..maximum, any other column the default editor, its length capped at maximum when it is a
    // QLineEdit.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        const auto& column = columns_.at(static_cast<size_t>(index.column()));
        if (!column.choices.empty()) {
            auto* box = new QComboBox(parent);
            for (const auto& [value, text] : column.choices) {
                box->addItem(text, value);
            }
            return box;
        }
        if (column.number) {
            auto* box = new QSpinBox(parent);
            box->setRange(0, column.maximum);
            return box;
        }
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->setMaxLength(column.maximum);
        }
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            // findData gives -1 for a stored value not among the choices; max then selects the
            // first choice.
            box->setCurrentIndex(std::max(0, box->findData(index.data(Qt::UserRole))));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        // Both roles are written: UserRole holds the value Rows reads back, DisplayRole the text
        // the cell shows.
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            model->setData(index, box->currentData(), Qt::UserRole);
            model->setData(index, box->currentText(), Qt::DisplayRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    std::vector<RecordTable::SColumn> columns_;
};

// The text a choice column shows for `value`.
QString ChoiceText(const RecordTable::SColumn& column, int value) {
    // First matching choice wins; a value with no choice shows as its decimal, e.g. 7 with choices
    // {1, 2} shows "7".
    for (const auto& [choice, text] : column.choices) {
        if (choice == value) {
            return text;
        }
    }
    return QString::number(value);
}

}  // namespace

RecordTable::RecordTable(std::vector<SColumn> columns, QWidget* parent)
    : QWidget(parent), columns_(std::move(columns)) {
    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("table"));
    table_->setColumnCount(static_cast<int>(columns_.size()));
    QStringList titles;
    for (const SColumn& column : columns_) {
        titles << Utf8(column.title);
    }
    table_->setHorizontalHeaderLabels(titles);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->setVisible(false);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The delegate is parented to the table, which deletes it.
    table_->setItemDelegate(new CColumnDelegate(columns_, table_));
    add_ = new QPushButton(Utf8(ui::kBtnAddRow), this);
    add_->setObjectName(QStringLiteral("addRow"));
    remove_ = new QPushButton(Utf8(ui::kBtnRemoveRow), this);
    remove_->setObjectName(QStringLiteral("removeRow"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add_);
    buttons->addWidget(remove_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    layout->addLayout(buttons);

    // filling_ is true only inside SetRows, so items it creates or replaces are not reported as
    // user edits.
    connect(table_, &QTableWidget::itemChanged, this, [this] {
        if (!filling_) {
            Changed();
        }
    });
    // Without a newRow callback, or once maxRows rows are shown, nothing is added. The table is
    // read back, the new row appended and everything rebuilt, so the new row is stored like the
    // others; it becomes the current cell in column 0.
    connect(add_, &QPushButton::clicked, this, [this] {
        if (!newRow || table_->rowCount() >= maxRows) {
            return;
        }
        std::vector<Row> rows = Rows();
        rows.push_back(newRow());
        SetRows(rows);
        table_->setCurrentCell(table_->rowCount() - 1, 0);
        Changed();
    });
    connect(remove_, &QPushButton::clicked, this, [this] {
        // A set, so a row reported more than once is removed once; the remaining rows keep their
        // order.
        std::set<int> selected;
        for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
            selected.insert(index.row());
        }
        if (selected.empty()) {
            return;
        }
        std::vector<Row> rows;
        const std::vector<Row> all = Rows();
        for (size_t i = 0; i < all.size(); ++i) {
            if (!selected.contains(static_cast<int>(i))) {
                rows.push_back(all[i]);
            }
        }
        SetRows(rows);
        Changed();
    });
}

// A row shorter than the columns gets empty cells, extra cells are ignored. atoi turns empty or
// non-numeric text into 0.
void RecordTable::SetRows(const std::vector<Row>& rows) {
    filling_ = true;
    table_->setRowCount(static_cast<int>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < columns_.size(); ++c) {
            const std::string& cell = c < rows[r].size() ? rows[r][c] : std::string();
            auto* item = new QTableWidgetItem;
            if (!columns_[c].choices.empty()) {
                // E.g. cell "3" keeps 3 as data and shows the text ChoiceText finds for 3.
                const int value = std::atoi(cell.c_str());
                item->setData(Qt::UserRole, value);
                item->setData(Qt::DisplayRole, ChoiceText(columns_[c], value));
            } else if (columns_[c].number) {
                item->setData(Qt::EditRole, std::atoi(cell.c_str()));
            } else {
                item->setData(Qt::EditRole, FromRecord(cell));
            }
            table_->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    filling_ = false;
}

// A missing item reads as 0 or an empty string. Number cells are clamped to 0..maximum, so 150
// with maximum 99 gives "99"; choice values are passed on as stored, not checked against the
// choices.
std::vector<RecordTable::Row> RecordTable::Rows() const {
    std::vector<Row> rows;
    for (int r = 0; r < table_->rowCount(); ++r) {
        Row row;
        for (int c = 0; c < table_->columnCount(); ++c) {
            const QTableWidgetItem* item = table_->item(r, c);
            const SColumn& column = columns_[static_cast<size_t>(c)];
            if (!column.choices.empty()) {
                row.push_back(
                    std::to_string(item != nullptr ? item->data(Qt::UserRole).toInt() : 0));
            } else if (column.number) {
                const int value = item != nullptr ? item->data(Qt::EditRole).toInt() : 0;
                row.push_back(std::to_string(std::clamp(value, 0, column.maximum)));
            } else {
                row.push_back(item != nullptr ? ToRecord(item->text()) : std::string());
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Only called back when a changed callback is set; the rows are read fresh each time.
void RecordTable::Changed() {
    if (changed) {
        changed(Rows());
    }
}

}  // namespace kadrex
