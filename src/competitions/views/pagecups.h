#pragma once
// "Coupe" of the country settings: the names and cup formats ("Mode Coupe") of the national
// cup, the four league cups and the super cup, the money per round of each cup ("Bonus de
// coupe", "Bonus" or "Télévision"), and the country's cup and card options. The page works on
// a copy and stores it as one edit when it is left or the settings are confirmed.

#include <array>

#include "competitions/cupsettings.h"
#include "world/views/countrypage.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace kadrex {

class PageCups : public CountryPage {
    Q_OBJECT

public:
    PageCups(const SCountryPageContext& context, QWidget* parent = nullptr);

    void Refresh() override;
    void Commit() override;

    QLineEdit* Name(int cup) const { return names_[size_t(cup)]; }
    QComboBox* Mode(int cup) const { return modes_[size_t(cup)]; }
    QComboBox* BonusCup() const { return bonusCup_; }
    QRadioButton* Television() const { return television_; }
    QLineEdit* Amount(int slot) const { return amounts_[size_t(slot)]; }

private:
    // The page's values as the widgets hold them (names, modes, options; the money of the
    // working copy with the amounts shown stored first).
    SCupPage Page();
    void StoreAmounts();
    void ShowAmounts();
    void RebuildBonusChoice();
    int MoneyIndex() const;

    SCupPage page_;
    SCupPage original_;
    bool shown_ = false;
    // The cup and money index whose amounts the fields show (-1: none).
    int shownCup_ = -1;
    int shownIndex_ = kCupMoneyBonus;
    std::array<QLineEdit*, kCountryCups> names_{};
    std::array<QComboBox*, kCountryCups> modes_{};
    QComboBox* bonusCup_ = nullptr;
    QRadioButton* bonus_ = nullptr;
    QRadioButton* television_ = nullptr;
    std::array<QLineEdit*, kCupRoundSlots> amounts_{};
    QCheckBox* homeAdvantage_ = nullptr;
    QCheckBox* oneClub_ = nullptr;
    std::array<std::array<QSpinBox*, kLeagueLevels>, kCardRules> cards_{};
};

}  // namespace kadrex
