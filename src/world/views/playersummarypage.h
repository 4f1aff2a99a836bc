#pragma once
// The player editor's summary page, shown beside squad lists: positions and the strength in
// every position, shirt number, talent, special bonus, comment, and the ability with
// "Calculer potentiel".

#include "world/views/personpage.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace kadrex {

class CPlayerSummaryPage : public CPersonPage {
    Q_OBJECT

public:
    CPlayerSummaryPage(CDocument& document, int language, QWidget* parent = nullptr);

protected:
    void Load(const CPlayer& person) override;

private:
    QLabel* positions_;
    std::vector<QLabel*> strengths_;  // one per position 1..17
    QSpinBox* shirtNumber_;
    QComboBox* talent_;
    QComboBox* specialBonus_;
    QPlainTextEdit* comment_;
    QLabel* ability_;
    QPushButton* computePotential_;
};

}  // namespace kadrex
