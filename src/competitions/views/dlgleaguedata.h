#pragma once
// The league data view ("Changer données championnat"): one league's name, size, rounds,
// factors, money, the rules of its level and its loan, squad and transfer rules. Under a
// specific league system the structural items are locked. OK gives the values back; the
// caller stores them as one edit (they are corrected, not refused).

#include <QDialog>
#include <array>

#include "competitions/leaguedata.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace kadrex {

class DlgLeagueData : public QDialog {
    Q_OBJECT

public:
    // `allowedRules`: the relegation rules the league's level may use (bit n = rule n).
    DlgLeagueData(const SLeagueData& data, uint32_t allowedRules, bool structureLocked,
                  QWidget* parent = nullptr);

    SLeagueData Data() const;

private:
    SLeagueData data_;
    QLineEdit* name_ = nullptr;
    QSpinBox* teams_ = nullptr;
    QComboBox* rounds_ = nullptr;
    QSpinBox* attendance_ = nullptr;
    QSpinBox* wage_ = nullptr;
    QLineEdit* television_ = nullptr;
    QLineEdit* firstPlace_ = nullptr;
    QLineEdit* deduction_ = nullptr;
    QComboBox* relegation_ = nullptr;
    QComboBox* reserves_ = nullptr;
    QComboBox* ranking_ = nullptr;
    QComboBox* nonEu_ = nullptr;
    QSpinBox* substitutes_ = nullptr;
    std::array<QComboBox*, 3> minimumPlayers_{};
    std::array<QComboBox*, 8> loanLimits_{};
    std::array<QComboBox*, 4> squadLoans_{};
    std::array<QComboBox*, 3> transferFlags_{};
};

}  // namespace kadrex
