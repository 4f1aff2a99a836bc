#pragma once
// The player editor's contract page: the contract type with the controls each type uses (the
// dates of the other types are kept), salary, transfer fee and market value, the extension
// bits, and the preferences (favourite club, never signs for, favourite country).

#include "world/views/personpage.h"

class QCheckBox;
class QSpinBox;

namespace kadrex {

class CClubRefField;
class CDateFields;

class CPlayerContractPage : public CPersonPage {
    Q_OBJECT

public:
    CPlayerContractPage(CDocument& document, int language, QWidget* parent = nullptr);

protected:
    void Load(const CPlayer& person) override;

private:
    void OnStartEdited(uint32_t day);
    void OnEndEdited(uint32_t day);

    QComboBox* type_;
    CDateFields* start_;
    CDateFields* end_;
    QSpinBox* matchCount_;
    CClubRefField* loanedFrom_;
    QLineEdit* salary_;
    QLineEdit* fee_;
    QLineEdit* marketValue_;
    QCheckBox* clubMayExtend_;
    QCheckBox* playerMayExtend_;
    CClubRefField* favouriteClub_;
    CClubRefField* neverSignsFor_;
    QComboBox* favouriteCountry_;
};

}  // namespace kadrex
