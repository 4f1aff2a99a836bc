#pragma once
// "Junior" of the country settings: the level of the players the game generates, whether it
// makes up their names, and the country's pool of juniors ("Juniors").

#include "world/views/countrypage.h"

class QCheckBox;
class QSpinBox;

namespace kadrex {

class RecordTable;

class PageJunior : public CountryPage {
    Q_OBJECT

public:
    PageJunior(const SCountryPageContext& context, QWidget* parent = nullptr);

    void Refresh() override;

private:
    QSpinBox* level_ = nullptr;
    QCheckBox* createNames_ = nullptr;
    RecordTable* pool_ = nullptr;
};

}  // namespace kadrex
