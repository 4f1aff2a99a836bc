#pragma once
// The duplicate-player view ("Doublon de joueurs"): pairs of squad entries with the same names,
// all of them or those of one country or one club, optionally only those born on the same day.
// "delplayer1" / "delplayer2" take the first or second person of the selected pair out of his
// squad as one edit; "Sauvegarder" writes the list export, "Imprimer" prints the list.

#include <QDialog>
#include <vector>

#include "base/userinterface.h"
#include "editing/document.h"
#include "world/duplicatefinder.h"
#include "world/views/peopleprompts.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
class QTableView;

namespace kadrex {

class CPeoplePrompts;
class CRowTableModel;

class DlgDuplicatePlayers : public QDialog, private CDocumentListener {
    Q_OBJECT

public:
    // `country` and `club` are the ones the "%s uniquement" options name (the main window's
    // selection); the club option is offered only for a club that is not a national team.
    DlgDuplicatePlayers(CDocument& document, CUserInterface& ui, CPeoplePrompts& prompts,
                        int language, int country, ClubRef club, QWidget* parent = nullptr);
    ~DlgDuplicatePlayers() override;

    const std::vector<SDuplicatePair>& Pairs() const { return pairs_; }
    SDuplicateFilter Filter() const;

    QRadioButton* AllOption() const { return all_; }
    QRadioButton* CountryOption() const { return countryOnly_; }
    QRadioButton* ClubOption() const { return clubOnly_; }
    QCheckBox* SameBirthOption() const { return sameBirth_; }
    // A double click on a person hands him to `open` (the player editor).
    void SetPersonOpener(OpenPersonLink open);
    QTableView* Table() const { return table_; }
    QPushButton* DeleteFirstButton() const { return deleteFirst_; }
    QPushButton* DeleteSecondButton() const { return deleteSecond_; }
    QPushButton* SaveButton() const { return save_; }
    QPushButton* PrintButton() const { return print_; }

private:
    void Rebuild();
    void Sort(int column, Qt::SortOrder order);
    void Order();
    void ShowPairs();
    void DeleteEntry(bool second);
    void OnSave();
    void OnPrint();
    void UpdateButtons();
    void RecordsChanged(const CDocument& document, const SChangeSet& changes) override;

    CDocument& document_;
    CUserInterface& ui_;
    CPeoplePrompts& prompts_;
    int language_;
    int country_;
    ClubRef club_;
    std::vector<SDuplicatePair> pairs_;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    QRadioButton* all_;
    QRadioButton* countryOnly_;
    QRadioButton* clubOnly_;
    QCheckBox* sameBirth_;
    CRowTableModel* model_;
    QTableView* table_;
    QPushButton* deleteFirst_;
    QPushButton* deleteSecond_;
    QPushButton* save_;
    QPushButton* print_;
};

}  // namespace kadrex
