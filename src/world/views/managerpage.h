#pragma once
// The manager page of a manager, president or additional manager: names, nationality, birth
// date and age, the four coaching abilities (0..15, value shown), national and international
// experience with their level names, and the four languages (the slot rule).

#include <array>

#include "world/views/personpage.h"

class QLabel;

namespace kadrex {

class CDateFields;
class CLevelBar;

class CManagerPage : public CPersonPage {
    Q_OBJECT

public:
    CManagerPage(CDocument& document, int language, QWidget* parent = nullptr);

protected:
    void Load(const CPlayer& person) override;

private:
    // The command of coaching ability `index`, one field per ability.
    void ChangeAbility(size_t index, uint8_t value);

    QLineEdit* surname_;
    QLineEdit* firstName_;
    QLineEdit* nickname_;
    QComboBox* nationality_;
    CDateFields* birthDate_;
    QLabel* age_;
    std::array<CLevelBar*, 4> abilities_{};
    CLevelBar* nationalExperience_;
    CLevelBar* internationalExperience_;
    std::array<QComboBox*, 4> languages_{};
};

}  // namespace kadrex
