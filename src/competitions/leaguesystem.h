#pragma once
// A country's league pyramid as a whole: applying a specific league system (a script
// "Lg%d.txt") or a generic shape, the level pools that gather each level's leagues, and the
// club limit check of the database tools.
//
// A generic system is built from the country's leagues as they are: the leagues are grouped
// by level in number order, and the k-th new league of a level takes over the k-th old league
// of that level (names, teams, rules, matchdays and script; its fixture list is filled anew
// from the template). A new league without a predecessor starts with the defaults of a new
// league, its fixture list from the template and the matchday tables of the first league of
// its level that plays as many matchdays (of any level when its own has none). Old leagues
// beyond the new shape are dropped; their clubs stay in the country, in no league.
//
// Level pools (kind 24, number = level, generic systems only): one per level that has
// leagues, with room for the level's teams, the reserve-team flag of the level, and a script
// that takes each league's table in segments: the teams coming up (positions 1 .. p, p being
// the teams relegated into the league from the level above), the teams going down (the last n
// positions, n the league's relegation rule) and the rest, each segment only when it holds a
// team; a GET_TAB_SPARE entry closes the script. A specific system brings its own structure;
// its pools are left as the script made them.

#include <cstdint>
#include <vector>

#include "competitions/competitionid.h"
#include "competitions/leaguesystemtable.h"
#include "world/ids.h"

namespace kadrex {

class CDBLeague;
class CWorld;

// Leagues of a country are numbered 0..19.
inline constexpr int kCountryLeagueNumbers = 20;

// The country's leagues (c, 1, 0..19) that exist, in number order.
std::vector<CDBLeague*> LeaguesOf(const CWorld& world, int country);
// How many leagues the country has on each level 0..4 (leagues of other levels are not
// counted; a league without a level counts as level 0).
LevelCounts CountryLevelCounts(const CWorld& world, int country);
// "Nombre de clubs dans le système actuel": the places of all the country's leagues (their
// team counts added up).
int ClubsInSystem(const CWorld& world, int country);
// The level a league is counted on: its level, 0 when it has none.
int LeagueLevel(const CDBLeague& league);

enum class EApplyLeagueSystem {
    kUnchanged,        // the specific system the country already has: nothing happened
    kSpecific,         // the specific system was read into the country's tree
    kSpecificMissing,  // its script could not be read: no competitions below the root remain
    kGeneric,          // the generic structure was built
};

// Applies a league system to country `country` (1..206): `specific` is a number of the
// program's specific systems (0 or less for none), `shape` the five league counts of a
// generic system and `rules` the relegation rules of its levels. Rules the shape does not
// allow on their level become 0 first. A specific system other than the country's is read
// from the world's script folder in place of the country's tree below its root (its cups
// stay); the same specific system changes nothing. Without a specific system, a country that
// had one loses its tree below the root and the generic structure is built as described
// above. The country keeps the system's number and the rules of its levels.
EApplyLeagueSystem ApplyLeagueSystem(CWorld& world, int country, int specific,
                                     const LevelCounts& shape, const LevelRules& rules);

// Builds the level pools of a country with a generic system anew (see above); leagues with a
// relegation rule of 19 to 26 get rule 3, and every league's targets are cut.
void BuildLevelPools(CWorld& world, int country);

// The club limit of the database tools: the clubs of the country that play (as first or
// second team) in one of the country's competitions are counted; when there are more than
// `maximum`, nothing is deleted (kTooManyUsed). Otherwise, in ascending id order, every club
// that plays in none is deleted (CCountry::DeleteClub: its persons stay in the world, in no
// squad) while the country holds more than `maximum` clubs (the national team counted, and
// never deleted).
enum class ETrimClubs { kDone, kTooManyUsed };
ETrimClubs TrimClubs(CWorld& world, int country, int maximum);
// The clubs (first-team ids) that play in the country's competitions, ascending.
std::vector<ClubId> ClubsInCountryCompetitions(const CWorld& world, int country);

}  // namespace kadrex
