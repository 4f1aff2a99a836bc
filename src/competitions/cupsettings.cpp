/*
 * Moves a country's cup page between the world and an SCupPage. ReadCupPage collects each cup
 * node's name, allocation and round money together with the country options. CupModeChoices and
 * BonusCupChoices build the page's choice lists. ApplyCupPage writes the edited page back,
 * recreating a cup node only when its allocation changed. Reading never changes the world.
 */
#include "competitions/cupsettings.h"

#include "base/countryuitexts.h"
#include "base/cp1252.h"
#include "competitions/countrycompetitions.h"
#include "competitions/cupallocationtable.h"
#include "competitions/dbcup.h"
#include "world/world.h"

namespace kadrex {

namespace {

// A language outside 0 to kLanguageSlots - 1 falls back to slot 0, so indexing a node's names
// stays in range.
int LanguageSlot(int language) {
    return language >= 0 && language < kLanguageSlots ? language : 0;
}

}  // namespace

uint16_t CurrentCupAllocation(const CWorld& world, int country, int cup) {
    const auto* node = world.Competitions().FindAs<CDBCup>(CountryCupId(country, cup));
    // A cup without a node reads as allocation 0, meaning it is not played.
    return node != nullptr ? node->allocation : 0;
}

SCupPage ReadCupPage(const CWorld& world, int country, int language) {
    SCupPage page;
    if (!IsCountryIndex(country)) {
        // An invalid country gives the default page: every cup at 0, options off and zero cards.
        return page;
    }
    for (int cup = 0; cup < kCountryCups; ++cup) {
        SCupSetting& setting = page.cups[static_cast<size_t>(cup)];
        // A cup without a node keeps an empty name, allocation 0 and zero money.
        if (const auto* node = world.Competitions().FindAs<CDBCup>(CountryCupId(country, cup))) {
            setting.name = node->names[static_cast<size_t>(LanguageSlot(language))];
            setting.allocation = node->allocation;
            setting.money = node->roundMoney;
        }
    }
    const CCountry& record = world.Country(country);
    page.homeAdvantage = HomeAdvantageForLowerDivisions(record);
    page.oneClubPerCompetition = OneClubPerCompetition(record);
    for (int rule = 0; rule < kCardRules; ++rule) {
        for (int division = 0; division < kLeagueLevels; ++division) {
            page.cards[static_cast<size_t>(rule)][static_cast<size_t>(division)] =
                CardRule(record, rule, division);
        }
    }
    return page;
}

std::vector<SCupChoice> CupModeChoices(const CupAllocationTable& allocations, int cup) {
    std::vector<SCupChoice> choices;
    // The first choice, value 0, means no cup; its text is converted to Windows-1252 like the
    // allocation names.
    choices.push_back({0, Utf8ToCp1252(ui::kNoCup)});
    for (uint32_t number : allocations.OfClass(CountryCupClass(cup))) {
        if (const CupAllocation* allocation = allocations.Find(number)) {
            choices.push_back({static_cast<int>(number), allocation->name});
        }
    }
    return choices;
}

std::vector<SCupChoice> BonusCupChoices(const SCupPage& page) {
    std::vector<SCupChoice> choices;
    for (int cup = 0; cup < kCountryCups; ++cup) {
        const SCupSetting& setting = page.cups[static_cast<size_t>(cup)];
        // This reads the page, not the world, so the list reflects unsaved mode changes; the value
        // is the cup's index, not its allocation number.
        if (setting.allocation != 0) {
            choices.push_back({cup, setting.name});
        }
    }
    return choices;
}

bool ApplyCupPage(CWorld& world, int country, const SCupPage& page, int language) {
    if (!IsCountryIndex(country)) {
        return false;
    }
    CCountry& record = world.Country(country);
    CompetitionRegistry& registry = world.Competitions();
    for (int cup = 0; cup < kCountryCups; ++cup) {
        const SCupSetting& setting = page.cups[static_cast<size_t>(cup)];
        const CompetitionId id = CountryCupId(country, cup);
        bool created = false;
        // An unchanged allocation skips SetCountryCup, so the node keeps its matchdays. created is
        // true only when SetCountryCup returns a node, so choosing allocation 0 leaves it false.
        if (setting.allocation != CurrentCupAllocation(world, country, cup)) {
            created = SetCountryCup(registry, country, id.Kind(), id.Number(),
                                    setting.allocation) != nullptr;
        }
        // The country record takes the allocation whether or not it changed.
        SetCupAllocationSetting(record, cup, setting.allocation);
        // The node is looked up after any recreation; when no node exists, the cup's money and
        // name are not stored.
        if (auto* node = registry.FindAs<CDBCup>(id)) {
            node->roundMoney = setting.money;
            if (created) {
                // A newly created node gets the typed name in every language; an existing node has
                // only the edited language replaced, so its other translations stay.
                node->names.fill(setting.name);
            } else {
                node->names[static_cast<size_t>(LanguageSlot(language))] = setting.name;
            }
        }
    }
    SetHomeAdvantageForLowerDivisions(record, page.homeAdvantage);
    SetOneClubPerCompetition(record, page.oneClubPerCompetition);
    // The card rules are stored for every rule and league level, as read by ReadCupPage.
    for (int rule = 0; rule < kCardRules; ++rule) {
        for (int division = 0; division < kLeagueLevels; ++division) {
            SetCardRule(record, rule, division,
                        page.cards[static_cast<size_t>(rule)][static_cast<size_t>(division)]);
        }
    }
    return true;
}

}  // namespace kadrex
