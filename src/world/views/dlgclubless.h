#pragma once
// The players without club ("Joueurs sans club"): the world's list of them, several rows
// selectable. "Transférer vers club" puts the selected players into a chosen club, "Supprimer"
// deletes them; each is one edit.

#include <QDialog>
#include <vector>

#include "editing/document.h"
#include "world/ids.h"
#include "world/views/peopleprompts.h"

class QPushButton;
class QTableView;

namespace kadrex {

class CPeoplePrompts;
class CRowTableModel;

class DlgClubless : public QDialog, private CDocumentListener {
    Q_OBJECT

public:
    // The club chooser opens on `country`.
    DlgClubless(CDocument& document, CPeoplePrompts& prompts, int language, int country,
                QWidget* parent = nullptr);
    ~DlgClubless() override;

    // The persons of the rows, in the order shown.
    const std::vector<PersonId>& Rows() const { return rows_; }

    // A double click on a person hands him to `open` (the player editor).
    void SetPersonOpener(OpenPersonLink open);
    QTableView* Table() const { return table_; }
    QPushButton* TransferButton() const { return transfer_; }
    QPushButton* DeleteButton() const { return delete_; }

private:
    void Rebuild();
    void Sort(int column, Qt::SortOrder order);
    void Order();
    void ShowRows();
    std::vector<PersonId> SelectedPersons() const;
    // After an edit: the row nearest to where the first selected row was.
    void SelectNear(int row);
    void OnTransfer();
    void OnDelete();
    void UpdateButtons();
    void RecordsChanged(const CDocument& document, const SChangeSet& changes) override;

    CDocument& document_;
    CPeoplePrompts& prompts_;
    int language_;
    int country_;
    std::vector<PersonId> rows_;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    CRowTableModel* model_;
    QTableView* table_;
    QPushButton* transfer_;
    QPushButton* delete_;
};

}  // namespace kadrex
