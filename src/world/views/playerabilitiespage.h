#pragma once
// The player editor's abilities page: the 43 attributes in their groups, each stored at once,
// and "Calculer", which draws new attributes for the main position and recomputes the
// ability.

#include <array>

#include "world/player.h"
#include "world/views/personpage.h"

class QPushButton;
class QSpinBox;

namespace kadrex {

class CPlayerAbilitiesPage : public CPersonPage {
    Q_OBJECT

public:
    CPlayerAbilitiesPage(CDocument& document, int language, QWidget* parent = nullptr);

    QSpinBox* Attribute(int index) const { return attributes_.at(static_cast<size_t>(index)); }

protected:
    void Load(const CPlayer& person) override;

private:
    std::array<QSpinBox*, CPlayer::kAttributeCount> attributes_{};
    QPushButton* compute_;
};

}  // namespace kadrex
