#pragma once
// The national selection view ("Kadrex 06 - Sélections nationales"): the players a country has
// selected, wherever they play, with their strength, age, caps and talent; "Retirer de la
// sélection nationale" takes the selected rows out of it as one edit.

#include <QDialog>
#include <vector>

#include "editing/document.h"
#include "world/nationalselection.h"
#include "world/views/peopleprompts.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace kadrex {

class CRowTableModel;

class DlgNationalSelection : public QDialog, private CDocumentListener {
    Q_OBJECT

public:
    // Opens on `country` (the first country of the list when it is none).
    DlgNationalSelection(CDocument& document, int language, int country, QWidget* parent = nullptr);
    ~DlgNationalSelection() override;

    int Country() const;
    void SetCountry(int country);
    const std::vector<SSelectionRow>& Rows() const { return rows_; }

    QComboBox* Countries() const { return countries_; }
    // A double click on a person hands him to `open` (the player editor).
    void SetPersonOpener(OpenPersonLink open);
    QTableView* Table() const { return table_; }
    QLabel* Count() const { return count_; }
    QPushButton* RemoveButton() const { return remove_; }

private:
    void Rebuild();
    // A header click: the rows ordered, the selected persons selected again.
    void Sort(int column, Qt::SortOrder order);
    void Order(int column, Qt::SortOrder order);
    std::vector<PersonId> SelectedPersons() const;
    void Reselect(const std::vector<PersonId>& persons);
    void ShowRows();
    void OnRemove();
    void RecordsChanged(const CDocument& document, const SChangeSet& changes) override;

    CDocument& document_;
    int language_;
    std::vector<SSelectionRow> rows_;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    QComboBox* countries_;
    CRowTableModel* model_;
    QTableView* table_;
    QLabel* count_;
    QPushButton* remove_;
};

}  // namespace kadrex
