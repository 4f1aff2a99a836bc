#pragma once
// A club reference shown by its name, with "Choisir" to pick another in the club chooser
// (country, club, first or second team).

#include <QWidget>

#include "world/ids.h"

class QLabel;
class QPushButton;

namespace kadrex {

class CWorld;

class CClubRefField : public QWidget {
    Q_OBJECT

public:
    // Names are shown in `language` (0..4).
    CClubRefField(const CWorld& world, int language, QWidget* parent = nullptr);

    // Shows the reference without telling anyone.
    void SetClub(ClubRef club);
    ClubRef Club() const { return club_; }
    // Takes `club` as if the chooser had returned it: shows it and tells `chosen`.
    void Choose(ClubRef club);

    QLabel* NameLabel() const { return name_; }
    QPushButton* ChooseButton() const { return choose_; }

signals:
    void chosen(ClubRef club);

private:
    void OpenChooser();

    const CWorld& world_;
    int language_;
    ClubRef club_ = 0;
    QLabel* name_;
    QPushButton* choose_;
};

}  // namespace kadrex
