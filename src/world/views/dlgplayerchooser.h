#pragma once
// The player chooser shared by every view that asks for a player of another club: a country,
// one of its clubs and one of its players. Keyboard first: type into a list to find an entry,
// Enter confirms.

#include <QDialog>

#include "world/ids.h"

class QComboBox;
class QListWidget;

namespace kadrex {

class CWorld;

class DlgPlayerChooser : public QDialog {
    Q_OBJECT

public:
    // Opens on `country`; `playersOnly` leaves staff out of the lists.
    DlgPlayerChooser(const CWorld& world, int language, int country, bool playersOnly,
                     QWidget* parent = nullptr);

    // The chosen person and the club whose squad holds it; 0 when none is chosen.
    PersonId ChosenPerson() const;
    ClubId ChosenClub() const;
    QComboBox* Countries() const { return countries_; }
    QListWidget* Clubs() const { return clubs_; }
    QListWidget* Players() const { return players_; }

private:
    void FillClubs();
    void FillPlayers();

    const CWorld& world_;
    int language_;
    bool playersOnly_;
    QComboBox* countries_;
    QListWidget* clubs_;
    QListWidget* players_;
};

}  // namespace kadrex
