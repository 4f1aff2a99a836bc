#pragma once
// The comparison view ("Comparer joueurs"): two players, each chosen by country, club and
// name ("Joueur à gauche", "Joueur à droite"), and their sixteen derived skills side by side.
// It only reads.

#include <QDialog>
#include <array>

#include "world/ids.h"
#include "world/playercomparison.h"

class QComboBox;
class QLabel;

namespace kadrex {

class CWorld;

class DlgComparePlayers : public QDialog {
    Q_OBJECT

public:
    // Opens on the two persons (0 or an unknown id: the first player of the first country).
    DlgComparePlayers(const CWorld& world, int language, PersonId left, PersonId right,
                      QWidget* parent = nullptr);

    // The side 0 (left) or 1 (right): its choice lists, its chosen person (0 when none) and the
    // label showing a skill.
    struct SSide {
        QComboBox* countries = nullptr;
        QComboBox* clubs = nullptr;
        QComboBox* players = nullptr;
        std::array<QLabel*, kComparisonSkillCount> skills{};
    };
    const SSide& Side(int side) const { return sides_[static_cast<size_t>(side)]; }
    PersonId Chosen(int side) const;
    // Puts the person (of a club squad) on a side.
    void Choose(int side, PersonId person);

private:
    void FillClubs(int side);
    void FillPlayers(int side);
    void ShowSkills(int side);

    const CWorld& world_;
    int language_;
    std::array<SSide, 2> sides_;
};

}  // namespace kadrex
