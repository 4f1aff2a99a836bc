#pragma once
// A list of small records of the country (juniors, sponsors, country staff) as an editable
// table: one row per record, one column per field. A change of a cell gives the whole list
// back to the caller, which stores it as one edit; "&Ajouter" appends a record, "&Supprimer"
// removes the selected rows.

#include <QString>
#include <QWidget>
#include <climits>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace kadrex {

class RecordTable : public QWidget {
    Q_OBJECT

public:
    // A column: its title, and for a number column its range (a text column has a maximum
    // length in `maximum` and `number` false). A number column with choices offers them (value,
    // UTF-8 text) instead of a number box; a value not among them shows as its number.
    struct SColumn {
        std::string_view title;
        bool number = false;
        int maximum = 0;
        std::vector<std::pair<int, QString>> choices;
    };
    // The cells of a row as texts (Windows-1252 for text columns, decimal for numbers).
    using Row = std::vector<std::string>;

    RecordTable(std::vector<SColumn> columns, QWidget* parent = nullptr);

    // Shows `rows` without telling anybody.
    void SetRows(const std::vector<Row>& rows);
    std::vector<Row> Rows() const;
    QTableWidget* Table() const { return table_; }

    // Told with the rows after every change of the user; `added` for "&Ajouter".
    std::function<void(const std::vector<Row>& rows)> changed;
    std::function<Row()> newRow;
    // "&Ajouter" adds nothing once the table holds this many rows.
    int maxRows = INT_MAX;

private:
    void Changed();

    std::vector<SColumn> columns_;
    QTableWidget* table_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    bool filling_ = false;
};

}  // namespace kadrex
