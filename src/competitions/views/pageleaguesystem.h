#pragma once
// "Système de championnat" of the country settings: the generic shape and the specific system
// with the relegation rule of each level, "Mettre à jour" that applies them as one edit, the
// tree of the country's levels and leagues (a league opens its league data view, a level its
// division name view), the club count of the system, and the league composition view.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "competitions/leaguedata.h"
#include "competitions/leaguesystemtable.h"
#include "world/views/countrypage.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kadrex {

class PageLeagueSystem : public CountryPage {
    Q_OBJECT

public:
    PageLeagueSystem(const SCountryPageContext& context, QWidget* parent = nullptr);

    void Refresh() override;

    QComboBox* Generic() const { return generic_; }
    QComboBox* Specific() const { return specific_; }
    QComboBox* Rule(int level) const { return rules_[size_t(level)]; }
    QTreeWidget* Tree() const { return tree_; }
    QLabel* ClubCount() const { return clubs_; }

    // "Mettre à jour".
    void Update();
    void EditLeague(CompetitionId league);
    void RenameLevel(int level);
    void OpenComposition();

    // The views this page opens: the edited values, or nothing when cancelled (tests answer
    // them). The league data view, the division name view and the composition view unless set.
    std::function<std::optional<SLeagueData>(QWidget* parent, const SLeagueData& data,
                                             uint32_t allowedRules, bool locked)>
        editLeagueData;
    std::function<std::optional<std::string>(QWidget* parent, const std::string& name)>
        editDivisionName;
    std::function<void(QWidget* parent)> composition;

private:
    void FillRules(const LevelRules& rules);
    void UpdateGenericEnabled();
    void OnTreeActivated(QTreeWidgetItem* item);

    QComboBox* generic_ = nullptr;
    QComboBox* specific_ = nullptr;
    std::array<QComboBox*, kLeagueLevels> rules_{};
    QTreeWidget* tree_ = nullptr;
    QLabel* clubs_ = nullptr;
    QPushButton* update_ = nullptr;
    QPushButton* calendar_ = nullptr;
    QPushButton* composition_ = nullptr;
    QPushButton* mainMatches_ = nullptr;
};

}  // namespace kadrex
