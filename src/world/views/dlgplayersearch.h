#pragma once
// The player search ("Rechercher joueur"): first name, surname and nickname or pseudonym as
// wildcard patterns; the persons found in every club and among the players without club, and
// the menu "Résultats de la recherche" with "Signer joueur" (only when the search was opened
// from a club), "Déplacer joueur vers club", "Supprimer joueur" and "Afficher club". Each change
// is one edit; the list then shows the persons where they are now.

#include <QDialog>
#include <vector>

#include "base/userinterface.h"
#include "editing/document.h"
#include "world/personsearch.h"
#include "world/views/peopleprompts.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

namespace kadrex {

class CRowTableModel;

class DlgPlayerSearch : public QDialog, private CDocumentListener {
    Q_OBJECT

public:
    // `fromClub`: the club the search was opened from (0: none), into which "Signer joueur"
    // signs. `showClub` shows a club for "Afficher club" (the command is disabled without it).
    DlgPlayerSearch(CDocument& document, CPeoplePrompts& prompts, int language, ClubRef fromClub,
                    ShowClubLink showClub, QWidget* parent = nullptr);
    ~DlgPlayerSearch() override;

    // Runs the search with the criteria of the fields.
    void Search();
    const std::vector<SFoundPerson>& Rows() const { return rows_; }
    // The row of the result list the commands work on, or nullptr.
    const SFoundPerson* CurrentResult() const;

    QLineEdit* FirstNameField() const { return first_; }
    QLineEdit* SurnameField() const { return surname_; }
    QLineEdit* NicknameField() const { return nickname_; }
    QPushButton* SearchButton() const { return search_; }
    // A double click on a person hands him to `open` (the player editor).
    void SetPersonOpener(OpenPersonLink open);
    QTableView* Table() const { return table_; }
    QLabel* Count() const { return count_; }
    QMenu* ResultsMenu() const { return menu_; }
    QAction* SignAction() const { return sign_; }
    QAction* MoveAction() const { return move_; }
    QAction* DeleteAction() const { return delete_; }
    QAction* ShowClubAction() const { return showClubAction_; }
    QPushButton* CompareButton() const { return compare_; }

private:
    // The rows found again with the last criteria, in the order shown, the same person
    // selected when he is still found.
    void Refresh();
    void Sort(int column, Qt::SortOrder order);
    void Order();
    void ShowRows();
    void SelectPerson(PersonId person, int fallbackRow);
    void UpdateCommands();
    void OnSign();
    void OnMove();
    void OnDelete();
    void OnShowClub();
    void OnCompare();
    void RecordsChanged(const CDocument& document, const SChangeSet& changes) override;

    CDocument& document_;
    CPeoplePrompts& prompts_;
    int language_;
    ClubRef fromClub_;
    ShowClubLink showClub_;
    SPersonSearch criteria_;
    bool searched_ = false;
    std::vector<SFoundPerson> rows_;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    QLineEdit* first_;
    QLineEdit* surname_;
    QLineEdit* nickname_;
    QPushButton* search_;
    CRowTableModel* model_;
    QTableView* table_;
    QLabel* count_;
    QMenu* menu_;
    QPushButton* menuButton_;
    QAction* sign_;
    QAction* move_;
    QAction* delete_;
    QAction* showClubAction_;
    QPushButton* compare_;
};

}  // namespace kadrex
