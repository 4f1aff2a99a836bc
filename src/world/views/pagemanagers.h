#pragma once
// "Managers/Membres de CA dispo." of the country settings: the country's additional managers
// (staff persons without a club) with the commands that create and delete them, the country
// staff ("Manager et président"), and the national coach.

#include <array>

#include "world/views/countrypage.h"

class QDateEdit;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QSpinBox;

namespace kadrex {

class RecordTable;

class PageManagers : public CountryPage {
    Q_OBJECT

public:
    PageManagers(const SCountryPageContext& context, QWidget* parent = nullptr);

    void Refresh() override;

    QListWidget* Managers() const { return managers_; }
    // The commands that create staff, by kind 1..18 (index 0 unused).
    QMenu* NewStaffMenu() const { return newStaff_; }

    void NewManager(uint8_t kind);
    void DeleteManagers();

private:
    void FillManagers(int select);
    void StoreCoach();

    QListWidget* managers_ = nullptr;
    QMenu* newStaff_ = nullptr;
    RecordTable* staff_ = nullptr;
    QLineEdit* coachFirstName_ = nullptr;
    QLineEdit* coachSurname_ = nullptr;
    QLineEdit* coachThirdName_ = nullptr;
    QDateEdit* coachBirthDate_ = nullptr;
    std::array<QSpinBox*, 4> coachAbilities_{};
    QSpinBox* coachNational_ = nullptr;
    QSpinBox* coachInternational_ = nullptr;
    std::array<QSpinBox*, 4> coachLanguages_{};
};

}  // namespace kadrex
