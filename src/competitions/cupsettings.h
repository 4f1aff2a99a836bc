#pragma once
// The cup page of a country's settings: which national cup, league cups and super cup the
// country plays, in which cup format, under which names and with which money per round, and
// the country options shown beside them.
//
// A cup's current format is the allocation of its node; a cup without a node is not played
// (" Pas de Coupe"). Applying the page removes and creates a cup node only when its format
// changed, so a cup whose format is chosen again keeps its node and matchdays.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "competitions/countryrules.h"

namespace kadrex {

class CWorld;
class CupAllocationTable;

inline constexpr int kCupRoundSlots = 8;
inline constexpr int kCupMoneyIndexes = 4;
// The money indexes of the page: "Bonus" 1, "Télévision" 0.
inline constexpr int kCupMoneyBonus = 1;
inline constexpr int kCupMoneyTelevision = 0;

using CupMoney = std::array<std::array<int32_t, kCupRoundSlots>, kCupMoneyIndexes>;

struct SCupSetting {
    std::string name;         // in the language being edited, Windows-1252
    uint16_t allocation = 0;  // 0: the cup is not played
    CupMoney money{};         // [money index][round slot]

    bool operator==(const SCupSetting&) const = default;
};

struct SCupPage {
    // National cup, league cups 1..4, super cup.
    std::array<SCupSetting, kCountryCups> cups;
    bool homeAdvantage = false;
    bool oneClubPerCompetition = false;
    std::array<std::array<uint8_t, kLeagueLevels>, kCardRules> cards{};  // [rule][division]

    bool operator==(const SCupPage&) const = default;
};

// One item of a choice list: the value stored and the text shown (Windows-1252).
struct SCupChoice {
    int value = 0;
    std::string text;

    bool operator==(const SCupChoice&) const = default;
};

// The page's values for `country`, names in `language`.
SCupPage ReadCupPage(const CWorld& world, int country, int language);
// The allocation cup `cup` currently plays with: its node's, 0 without a node.
uint16_t CurrentCupAllocation(const CWorld& world, int country, int cup);

// "Mode Coupe" of cup `cup`: " Pas de Coupe" (0), then every allocation of the cup's class in
// allocation order, by name, with its number.
std::vector<SCupChoice> CupModeChoices(const CupAllocationTable& allocations, int cup);
// The "Coupe" choice of the bonus group: the cups whose mode is set, in cup order, each under
// the name typed for it, with the cup's index as value.
std::vector<SCupChoice> BonusCupChoices(const SCupPage& page);

// The page's OK: for each cup in order, a changed allocation removes the node and, when not
// 0, creates it again with the new allocation (its name then set in every language); the
// country keeps the allocation; an existing node takes the page's 32 money values and its name
// in `language`. Then the country options are stored. False for a country outside 1..206.
bool ApplyCupPage(CWorld& world, int country, const SCupPage& page, int language);

}  // namespace kadrex
