#pragma once
// The club chooser of the transfers ("Choisir club"): a country, one of its clubs (national
// team left out) and which of its teams.

#include <QDialog>
#include <optional>
#include <vector>

#include "world/ids.h"

class QComboBox;
class QListWidget;
class QRadioButton;

namespace kadrex {

class CWorld;

class DlgChooseClub : public QDialog {
    Q_OBJECT

public:
    // Opens on `country` when it has clubs, else on the first country that has.
    DlgChooseClub(const CWorld& world, int language, int country, QWidget* parent = nullptr);

    // The chosen club with the second-team bit for "Equipe 2"; nothing while no club is
    // selected.
    std::optional<ClubRef> Chosen() const;

    QComboBox* Countries() const { return countries_; }
    QListWidget* Clubs() const { return clubs_; }
    QRadioButton* SecondTeam() const { return secondTeam_; }

private:
    void FillClubs();

    const CWorld& world_;
    int language_;
    QComboBox* countries_;
    QListWidget* clubs_;
    QRadioButton* firstTeam_;
    QRadioButton* secondTeam_;
};

}  // namespace kadrex
