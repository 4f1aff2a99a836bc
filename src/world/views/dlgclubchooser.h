#pragma once
// The club chooser shared by every view that asks for a club: a country, one of its clubs and,
// where a team is meant, its first or second team. The chosen reference carries bit 24 for
// the second team. Keyboard first: type into the club list to find a club, Enter confirms.

#include <QDialog>

#include "world/ids.h"

class QComboBox;
class QListWidget;
class QRadioButton;

namespace kadrex {

class CWorld;

class DlgClubChooser : public QDialog {
    Q_OBJECT

public:
    // Opens on `country` (its clubs listed, `selected` chosen when it is one of them);
    // `withTeams` offers the choice between the first and the second team.
    DlgClubChooser(const CWorld& world, int language, int country, ClubRef selected, bool withTeams,
                   QWidget* parent = nullptr);

    // The chosen club, with bit 24 for its second team; 0 when none is chosen.
    ClubRef Chosen() const;
    QComboBox* Countries() const { return countries_; }
    QListWidget* Clubs() const { return clubs_; }
    QRadioButton* SecondTeam() const { return secondTeam_; }

private:
    void FillClubs(ClubRef selected);

    const CWorld& world_;
    int language_;
    QComboBox* countries_;
    QListWidget* clubs_;
    QRadioButton* firstTeam_ = nullptr;
    QRadioButton* secondTeam_ = nullptr;
};

}  // namespace kadrex
