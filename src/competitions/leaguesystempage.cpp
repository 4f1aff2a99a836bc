/*
 * Builds what a country's league-system settings page shows. ReadLeagueSystemPage matches the
 * country's level counts to a generic shape and filters the country's stored relegation rules
 * through that shape. SpecificSystemChoices turns the text list of specific systems into a choice
 * list, and OfferedRelegationRules gives one level's rule mask. LeagueSystemTree groups the
 * country's leagues under their levels.
 */
#include "competitions/leaguesystempage.h"

#include "competitions/countryrules.h"
#include "competitions/dbleague.h"
#include "competitions/leaguedata.h"
#include "competitions/leaguesystem.h"
#include "persistence/basetextfile.h"
#include "world/world.h"

namespace kadrex {

SLeagueSystemPage ReadLeagueSystemPage(const CWorld& world, int country) {
    SLeagueSystemPage page;
    // An invalid country gets the defaults: no generic or specific system, no clubs, the generic
    // choice open and the league commands closed.
    if (!IsCountryIndex(country)) {
        return page;
    }
    const CCountry& record = world.Country(country);
    page.generic = FindLeagueShape(CountryLevelCounts(world, country));
    page.specific = SpecificLeagueSystem(record);
    // Stored rules that the matched shape does not allow on their level show as 0. With no
    // matching shape (entry 0) every level's mask is 0, so every rule reads 0.
    page.rules = FilterRelegationRules(LeagueShape(page.generic), LevelRelegationRules(record));
    page.genericEnabled = page.specific <= 0;
    page.clubs = ClubsInSystem(world, country);
    page.leagueCommandsEnabled = page.clubs > 0;
    return page;
}

std::vector<SSpecificSystem> SpecificSystemChoices(const CBaseTextFile& leagueSystems) {
    std::vector<SSpecificSystem> choices;
    for (uint32_t i = 0; i < leagueSystems.Count(); ++i) {
        choices.push_back({leagueSystems.Number(i), leagueSystems.Text(i)});
    }
    // The none entry is added only when the list does not already start with number 0.
    if (choices.empty() || choices.front().number != 0) {
        choices.insert(choices.begin(), SSpecificSystem{0, {}});
    }
    return choices;
}

uint32_t OfferedRelegationRules(int generic, int level) {
    const SLeagueShape& shape = LeagueShape(generic);
    if (level < 0 || level >= kLeagueLevels || shape.leagues[static_cast<size_t>(level)] == 0) {
        return 1;
    }
    return shape.allowedRules[static_cast<size_t>(level)];
}

std::vector<SLeagueTreeLevel> LeagueSystemTree(const CWorld& world, int country, int language) {
    std::vector<SLeagueTreeLevel> levels;
    if (!IsCountryIndex(country)) {
        return levels;
    }
    const size_t slot = language >= 0 && language < kLanguageSlots ? size_t(language) : 0;
    for (const CDBLeague* league : LeaguesOf(world, country)) {
        const int level = LeagueLevel(*league);
        auto it = levels.begin();
        // Levels stay in ascending order: the scan stops at the first level not below this one,
        // and a new level is inserted there, named after the first league met on it.
        while (it != levels.end() && it->level < level) {
            ++it;
        }
        if (it == levels.end() || it->level != level) {
            it = levels.insert(it, SLeagueTreeLevel{level, league->names[slot], {}});
        }
        it->leagues.push_back({league->Id(), league->names[slot], league->TeamCount(),
                               static_cast<int>(league->maxTeams)});
    }
    return levels;
}

}  // namespace kadrex
