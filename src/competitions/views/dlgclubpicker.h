#pragma once
// A club chooser for the holders of the continental cups: a country holding clubs, then one
// of its clubs (national team left out). The result is the club's reference.

#include <QDialog>

#include "world/ids.h"

class QComboBox;
class QListWidget;

namespace kadrex {

class CWorld;

class DlgClubPicker : public QDialog {
    Q_OBJECT

public:
    // Opens on the country of `current` (else the first country) with that club chosen.
    DlgClubPicker(const CWorld& world, int language, ClubRef current, QWidget* parent = nullptr);

    // The chosen club; 0 while none is chosen.
    ClubRef Result() const { return result_; }
    QComboBox* Countries() const { return countries_; }
    QListWidget* Clubs() const { return clubs_; }

private:
    void FillClubs();

    const CWorld& world_;
    int language_;
    QComboBox* countries_;
    QListWidget* clubs_;
    ClubRef result_;
};

}  // namespace kadrex
