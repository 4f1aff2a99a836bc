#pragma once
// "Informations générales" of the country settings: the country's names and codes in the five
// languages, its languages, association and president, national stadium, transfer settings,
// magazine, notes, titles, and its coefficients (shown). Each change is an edit of its own.

#include <array>
#include <vector>

#include "world/views/countrypage.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace kadrex {

class PageGeneral : public CountryPage {
    Q_OBJECT

public:
    PageGeneral(const SCountryPageContext& context, QWidget* parent = nullptr);

    void Refresh() override;
    void Commit() override;

private:
    void StoreNotes();

    std::array<QLineEdit*, 5> names_{};
    std::array<QLineEdit*, 5> codes_{};
    std::array<QSpinBox*, 4> languages_{};
    std::array<QSpinBox*, 4> frequencies_{};
    QLineEdit* association_ = nullptr;
    QLineEdit* presidentFirstName_ = nullptr;
    QLineEdit* presidentSurname_ = nullptr;
    QDateEdit* presidentBirthDate_ = nullptr;
    QComboBox* nationalStadium_ = nullptr;
    QSpinBox* foreignTransfers_ = nullptr;
    std::array<QSpinBox*, 2> phases_{};
    QLineEdit* magazine_ = nullptr;
    QPlainTextEdit* notes_ = nullptr;
    std::array<QSpinBox*, 4> titles_{};  // continent, its finals, world, its finals
    std::array<QLabel*, 6> coefficients_{};
    QLabel* coefficientTotal_ = nullptr;
};

}  // namespace kadrex
