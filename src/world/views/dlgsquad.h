#pragma once
// The squad view ("Effectif") of one club: its first team, second team and staff in three
// lists, with the squad commands in their context menus. Every command is an undoable edit;
// the lists follow every change of the club, from here or elsewhere. Closing the view runs
// the squad check: its findings are shown with the choice between "OK" (back to the view) and
// "Peu importe" (close anyway).

#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "editing/document.h"
#include "world/ids.h"

class QMenu;
class QTreeWidget;

namespace kadrex {

// What the squad view asks the user through views of its own; tests give scripted answers.
class CSquadPrompts {
public:
    virtual ~CSquadPrompts() = default;
    // The club chooser with teams, opened on `country`; 0 when cancelled.
    virtual ClubRef ChooseClub(QWidget* parent, const CWorld& world, int language, int country) = 0;
    // The player chooser opened on `country`: the person and the club that holds it; {0, 0}
    // when cancelled.
    virtual std::pair<PersonId, ClubId> ChoosePlayer(QWidget* parent, const CWorld& world,
                                                     int language, int country) = 0;
    // The squad check's findings; true when the user closes anyway ("Peu importe").
    virtual bool CloseDespite(QWidget* parent, const std::vector<std::string>& lines) = 0;
};

class CQtSquadPrompts : public CSquadPrompts {
public:
    ClubRef ChooseClub(QWidget* parent, const CWorld& world, int language, int country) override;
    std::pair<PersonId, ClubId> ChoosePlayer(QWidget* parent, const CWorld& world, int language,
                                             int country) override;
    bool CloseDespite(QWidget* parent, const std::vector<std::string>& lines) override;
};

class DlgSquad : public QDialog, private CDocumentListener {
    Q_OBJECT

public:
    enum EList { kFirstTeam = 0, kSecondTeam = 1, kStaff = 2 };

    DlgSquad(CDocument& document, ClubRef club, int language, CSquadPrompts& prompts,
             QWidget* parent = nullptr);
    ~DlgSquad() override;

    QTreeWidget* List(EList list) const { return lists_[size_t(list)]; }
    // The context menu of a list, as it is offered for its current row.
    QMenu* MenuFor(EList list);
    // Opens the editor of a person of the lists (the persons of that list beside it); no entry
    // offers it while unset.
    void SetPersonOpener(std::function<void(PersonId, const std::vector<PersonId>&)> open);

    void done(int result) override;

private:
    void RecordsChanged(const CDocument& document, const SChangeSet& changes) override;
    void Fill();
    PersonId Selected(EList list) const;
    void Select(EList list, PersonId person);
    bool Push(std::unique_ptr<CCommand> command);

    void NewPlayer(EList list);
    void NewStaff(uint8_t kind);
    void Transfer(EList list);
    void Sign(EList list);
    void OtherTeam(EList list);
    void DeleteEntry(EList list);

    CDocument& document_;
    ClubId club_;
    int language_;
    CSquadPrompts& prompts_;
    std::array<QTreeWidget*, 3> lists_{};
    QMenu* menu_ = nullptr;
    std::function<void(PersonId, const std::vector<PersonId>&)> openPerson_;
};

}  // namespace kadrex
