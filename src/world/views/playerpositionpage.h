#pragma once
// The player editor's position page: main and other positions (with the clean-up), preferred
// foot, league and international experience, three languages (the slot rule) and tactical
// education.

#include <array>

#include "world/views/personpage.h"

class QSpinBox;

namespace kadrex {

class CLevelBar;

class CPlayerPositionPage : public CPersonPage {
    Q_OBJECT

public:
    static constexpr int kLanguageChoices = 3;

    CPlayerPositionPage(CDocument& document, int language, QWidget* parent = nullptr);

protected:
    void Load(const CPlayer& person) override;

private:
    // The six position choices as shown: kept while the page shows the same person and the
    // record holds what they store, so a choice the clean-up moved stays where it was chosen.
    std::array<uint8_t, 6> choices_{};
    PersonId choicesOf_ = 0;
    std::array<QComboBox*, 6> positions_{};
    CLevelBar* foot_;
    CLevelBar* leagueExperience_;
    CLevelBar* internationalExperience_;
    std::array<QComboBox*, kLanguageChoices> languages_{};
    QSpinBox* tacticalEducation_;
};

}  // namespace kadrex
