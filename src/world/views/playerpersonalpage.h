#pragma once
// The player editor's personal page: names, nationalities, status flags, birth date and age.

#include "world/views/personpage.h"

class QCheckBox;
class QLabel;

namespace kadrex {

class CDateFields;

class CPlayerPersonalPage : public CPersonPage {
    Q_OBJECT

public:
    CPlayerPersonalPage(CDocument& document, int language, QWidget* parent = nullptr);

protected:
    void Load(const CPlayer& person) override;

private:
    QLineEdit* surname_;
    QLineEdit* firstName_;
    QLineEdit* pseudonym_;
    QLineEdit* nickname_;
    QComboBox* nationality_;
    QComboBox* secondNationality_;
    QCheckBox* homeGrown_;
    QCheckBox* basque_;
    QCheckBox* junior_;
    CDateFields* birthDate_;
    QLabel* age_;
};

}  // namespace kadrex
