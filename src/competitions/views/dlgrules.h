#pragma once
// The rules view ("Paramètres généraux", frame "Règlement"): the points for a win at home and
// away, the extra points, and the substitutions allowed in friendlies. It works on a copy of
// the world's rules record; OK gives the copy back, which the caller stores as one edit.
//
// Where the rules record keeps them: V2 points for a win and V3 points for an away win (0 =
// three, 1 = four, 2 = two), V4 an extra point against the reigning champion and V5 an extra
// point for more than three goals (0 = yes, 1 = no), V7 the substitutions in friendlies (0..7).

#include <QDialog>
#include <array>

#include "world/rules.h"

class QComboBox;
class QSpinBox;

namespace kadrex {

// The values of the rules record that the view edits.
namespace matchrules {
inline constexpr int kWinPoints = 2;
inline constexpr int kAwayWinPoints = 3;
inline constexpr int kChampionPoint = 4;
inline constexpr int kGoalsPoint = 5;
inline constexpr int kFriendlySubstitutes = 7;
}  // namespace matchrules

class DlgRules : public QDialog {
    Q_OBJECT

public:
    DlgRules(const CRules& rules, QWidget* parent = nullptr);

    CRules Rules() const;

    QComboBox* WinPoints() const { return win_; }
    QSpinBox* FriendlySubstitutes() const { return substitutes_; }

private:
    CRules rules_;
    QComboBox* win_ = nullptr;
    QComboBox* awayWin_ = nullptr;
    QComboBox* champion_ = nullptr;
    QComboBox* goals_ = nullptr;
    QSpinBox* substitutes_ = nullptr;
};

}  // namespace kadrex
