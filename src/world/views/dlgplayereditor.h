#pragma once
// The player editor ("Kadrex 06 - Joueur"): the pages of one player (personal, summary,
// positions, abilities, character, contract, history) beside a list of players; selecting
// another player in the list shows that player. Every change of a control is an undoable edit
// made at once; the editor follows the changes made elsewhere (undo, other views) and drops
// from its list a player who leaves the world.

#include <QDialog>
#include <vector>

#include "editing/document.h"
#include "world/ids.h"

class QListWidget;
class QTabWidget;

namespace kadrex {

class CPersonPage;

class DlgPlayerEditor : public QDialog, private CDocumentListener {
    Q_OBJECT

public:
    // `persons` are listed in their order (ids that name no person are left out); `selected`
    // is shown first (the first listed when it is not among them). Names in `language` (0..4).
    DlgPlayerEditor(CDocument& document, std::vector<PersonId> persons, PersonId selected,
                    int language, QWidget* parent = nullptr);
    ~DlgPlayerEditor() override;

    // Adds a page of another view (the player's appearance) at `index` of the pages; it learns
    // the player shown from personShown.
    void InsertPage(int index, QWidget* page, const QString& title);

    PersonId ShownPerson() const { return shown_; }
    // Selects the person in the list, if listed.
    void ShowPerson(PersonId person);

    QListWidget* PlayerList() const { return list_; }
    QTabWidget* Pages() const { return pages_; }

signals:
    void personShown(PersonId person);

private:
    void RecordsChanged(const CDocument& document, const SChangeSet& changes) override;
    void FillList();
    void OnRowChanged(int row);

    CDocument& document_;
    int language_;
    std::vector<PersonId> persons_;  // as asked for; the list shows those that exist
    std::vector<PersonId> listed_;   // the list's rows
    PersonId shown_ = 0;
    QListWidget* list_;
    QTabWidget* pages_;
    std::vector<CPersonPage*> personPages_;
};

}  // namespace kadrex
