#pragma once
// "Apparence" of the country settings: the climate, the stadiums without terraces, the
// journalists of the match coverage and the country's sponsors.

#include <array>

#include "world/views/countrypage.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace kadrex {

class RecordTable;

class PageAppearance : public CountryPage {
    Q_OBJECT

public:
    PageAppearance(const SCountryPageContext& context, QWidget* parent = nullptr);

    void Refresh() override;

private:
    void StoreJournalists();

    QSpinBox* climate_ = nullptr;
    QCheckBox* noTerraces_ = nullptr;
    std::array<QLineEdit*, 3> journalistFirstNames_{};
    std::array<QLineEdit*, 3> journalistSurnames_{};
    RecordTable* sponsors_ = nullptr;
};

}  // namespace kadrex
