#pragma once
// What the person-list views ask the user through views of their own: the club a transfer goes
// to, the file a list is saved into, and the printer. The editor uses CQtPeoplePrompts; tests
// answer from a script.

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

#include "persistence/listexport.h"
#include "world/ids.h"

class QWidget;

namespace kadrex {

class CWorld;

// The file of a list export and the form chosen with it.
struct SListFileChoice {
    std::filesystem::path path;
    EListForm form = EListForm::kTabs;
};

class CPeoplePrompts {
public:
    virtual ~CPeoplePrompts() = default;
    // The club chooser, opening on country `country` when it has clubs: a club of `world`, its
    // second team with the second-team bit; nothing when cancelled.
    virtual std::optional<ClubRef> ChooseClub(QWidget* parent, const CWorld& world, int language,
                                              int country) = 0;
    // The save dialog of the list export (the filter of string 865; saving over a file is
    // asked); nothing when cancelled.
    virtual std::optional<SListFileChoice> ChooseListFile(QWidget* parent) = 0;
    // Qt's print dialog, then the list printed; false when cancelled.
    virtual bool PrintList(QWidget* parent, const SListTable& table) = 0;
};

class CQtPeoplePrompts : public CPeoplePrompts {
public:
    std::optional<ClubRef> ChooseClub(QWidget* parent, const CWorld& world, int language,
                                      int country) override;
    std::optional<SListFileChoice> ChooseListFile(QWidget* parent) override;
    bool PrintList(QWidget* parent, const SListTable& table) override;
};

// Where the views lead outside themselves: "Afficher club" hands the club over (the main window
// shows it); empty when nothing is there to show it.
using ShowClubLink = std::function<void(ClubRef club)>;
// A double click on a person of a list hands him over (the player editor opens on him); empty
// when the program has no editor to open.
using OpenPersonLink = std::function<void(PersonId person)>;

}  // namespace kadrex
