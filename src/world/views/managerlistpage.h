#pragma once
// The manager list with its pages: a club's managers and presidents (kinds 1..3), or a
// country's additional managers ("Managers/Membres de CA dispo."), each person with its kind's
// tag; the selected one is edited in the manager page and the favourites page beside the list.
// The context menu creates staff of kinds 1..3, transfers the selected person to a club,
// engages a person of another club and deletes the selected entry; in a club the new person
// joins the squad, in a country the additional managers. Every command is an undoable edit;
// the page follows changes made elsewhere. The country settings view hosts the country's list.

#include <QWidget>
#include <vector>

#include "editing/document.h"
#include "world/ids.h"

class QListWidget;
class QMenu;
class QTabWidget;

namespace kadrex {

class CBaseTextFile;
class CFavouritesPage;
class CManagerPage;

// Names the club whose managers a list shows.
struct SClubStaff {
    ClubRef club = 0;
};

class CManagerListPage : public QWidget, private CDocumentListener {
    Q_OBJECT

public:
    // The additional managers of country 1..206.
    CManagerListPage(CDocument& document, int country, int language, QWidget* parent = nullptr);
    // The managers and presidents of a club (bit 24 ignored).
    CManagerListPage(CDocument& document, SClubStaff club, int language, QWidget* parent = nullptr);
    ~CManagerListPage() override;

    // The formation names of the favourites page (the support table "formation.txt").
    void SetFormations(const CBaseTextFile* formations);

    PersonId Selected() const;
    void Select(PersonId person);

    // The commands of the context menu; each selects the person it made or moved in.
    void NewStaff(uint8_t kind);
    void TransferSelected(ClubRef destination);
    void Engage(ClubRef club, PersonId person);
    void DeleteSelected();
    // The context menu for the current selection (caller owns it).
    QMenu* MakeContextMenu();

    QListWidget* List() const { return list_; }
    CManagerPage* ManagerPage() const { return manager_; }
    CFavouritesPage* FavouritesPage() const { return favourites_; }

private:
    CManagerListPage(CDocument& document, int country, ClubRef club, int language, QWidget* parent);
    void RecordsChanged(const CDocument& document, const SChangeSet& changes) override;
    void FillList();
    void ShowSelected();
    bool IsCountryList() const { return club_ == 0; }

    CDocument& document_;
    int country_;
    ClubRef club_;
    int language_;
    std::vector<PersonId> listed_;
    QListWidget* list_;
    QTabWidget* pages_;
    CManagerPage* manager_;
    CFavouritesPage* favourites_;
};

}  // namespace kadrex
