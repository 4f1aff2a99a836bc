#pragma once
// What the league-system page of a country's settings shows, and what it offers, Qt-free:
// the generic and specific choices as they stand for the country, the tree of its levels and
// leagues, the club count of the system and which commands are open.

#include <string>
#include <vector>

#include "competitions/competitionid.h"
#include "competitions/leaguesystemtable.h"

namespace kadrex {

class CBaseTextFile;
class CWorld;

struct SLeagueSystemPage {
    // The generic entry whose counts are the country's (0 when none is).
    int generic = 0;
    // The country's specific system (0 for none).
    int specific = 0;
    // The rules of the levels as the country keeps them, filtered by the generic entry.
    LevelRules rules{};
    // The generic choice is open only to a country without a specific system.
    bool genericEnabled = true;
    // "Nombre de clubs dans le système actuel".
    int clubs = 0;
    // "Calendrier", "Composition du championnat" and "Principales rencontres" need clubs.
    bool leagueCommandsEnabled = false;
};

SLeagueSystemPage ReadLeagueSystemPage(const CWorld& world, int country);

// A specific system of the program's list (LeagueSystem.txt): its number and name. The list's
// "none" entry (number 0) comes first.
struct SSpecificSystem {
    int number = 0;
    std::string name;  // Windows-1252
};
std::vector<SSpecificSystem> SpecificSystemChoices(const CBaseTextFile& leagueSystems);

// The rules a level may choose in the generic entry `generic` (bit n = rule n); rule 0 alone
// for a level the entry does not have.
uint32_t OfferedRelegationRules(int generic, int level);

// The tree: one node per level that has leagues, the leagues under it in number order.
struct SLeagueTreeLeague {
    CompetitionId id;
    std::string name;  // in the language asked
    int teams = 0;
    int maxTeams = 0;
};
struct SLeagueTreeLevel {
    int level = 0;
    std::string name;  // the division's name: its first league's
    std::vector<SLeagueTreeLeague> leagues;
};
std::vector<SLeagueTreeLevel> LeagueSystemTree(const CWorld& world, int country, int language);

}  // namespace kadrex
