#pragma once
// The quick transfers ("Transferts rapides"): the players of a country's clubs on one side, a
// destination club of any country on the other, and the shirt number the player gets there
// ("Actuel" shows his present one, "Disponible" the numbers nobody wears at the destination).
// "Transférer" moves the player as one edit.

#include <QDialog>
#include <vector>

#include "editing/document.h"
#include "world/ids.h"
#include "world/views/peopleprompts.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableView;

namespace kadrex {

class CRowTableModel;

class DlgQuickTransfers : public QDialog, private CDocumentListener {
    Q_OBJECT

public:
    // Opens on the players of `country` (the first country with clubs when it has none).
    DlgQuickTransfers(CDocument& document, int language, int country, QWidget* parent = nullptr);
    ~DlgQuickTransfers() override;

    // One player of the list and the club whose squad holds him.
    struct SRow {
        PersonId person = 0;
        ClubId club = 0;
    };
    const std::vector<SRow>& Rows() const { return rows_; }
    PersonId SelectedPerson() const;
    ClubId Destination() const;

    QComboBox* Countries() const { return countries_; }
    // A double click on a person hands him to `open` (the player editor).
    void SetPersonOpener(OpenPersonLink open);
    QTableView* Table() const { return table_; }
    QComboBox* NewCountries() const { return newCountries_; }
    QListWidget* NewClubs() const { return newClubs_; }
    QLabel* CurrentNumber() const { return current_; }
    QComboBox* AvailableNumbers() const { return available_; }
    QPushButton* TransferButton() const { return transfer_; }

private:
    void FillPlayers();
    void Sort(int column, Qt::SortOrder order);
    void Order();
    void ShowRows();
    void FillNewClubs();
    void FillNumbers();
    void UpdateCommands();
    void OnTransfer();
    void RecordsChanged(const CDocument& document, const SChangeSet& changes) override;

    CDocument& document_;
    int language_;
    std::vector<SRow> rows_;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    QComboBox* countries_;
    CRowTableModel* model_;
    QTableView* table_;
    QComboBox* newCountries_;
    QListWidget* newClubs_;
    QLabel* current_;
    QComboBox* available_;
    QPushButton* transfer_;
};

}  // namespace kadrex
