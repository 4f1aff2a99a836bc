#pragma once
// What the main window shows of the current database, computed without any window: the
// countries of a continent, the club list of a country with its three sort orders, and the
// statistics panels. Names are Windows-1252 record text; how two names compare is the
// caller's business (the editor passes the collation of the user's language).

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "world/ids.h"

namespace kadrex {

class CDBLeague;
class CWorld;
struct CClub;

inline constexpr int kContinentCount = 6;
inline constexpr int kTalentClassCount = 5;

// Sort keys of the club list, also the indexes of its sort buttons.
enum class EClubSort { kName = 0, kLeague = 1, kTeamLevel = 2 };

// Strict "comes before" on two names (Windows-1252 bytes).
using NameLess = std::function<bool(std::string_view, std::string_view)>;

// Plain byte order: for callers without a collation.
bool ByteOrderLess(std::string_view a, std::string_view b);

struct SCountryEntry {
    int country = 0;   // 1..206
    std::string name;  // in the requested language
};

// The countries 1..206 whose continent is `continent` (0..5), with their names in `language`,
// sorted by name with `less` (countries with equal names keep number order). Empty for a
// continent outside 0..5.
std::vector<SCountryEntry> CountriesOfContinent(const CWorld& world, int continent, int language,
                                                const NameLess& less);

// The leagues of a country in their order: the nodes (country, league, 0..19) that exist.
std::vector<const CDBLeague*> CountryLeagues(const CWorld& world, int country);

// The position in `leagues` of the first league whose team list holds the club (its first
// team; the second-team bit of `club` is ignored), or -1 when it plays in none.
int LeagueIndexOfClub(const std::vector<const CDBLeague*>& leagues, ClubRef club);

// A club's team level: the average rating of its first team's players that are not juniors
// (the club view's "Note moyenne" of "Equipe 1"); 0 with no such player.
double ClubTeamLevel(const CClub& club);

// One row of the club list.
struct SClubListEntry {
    ClubRef club = 0;      // the club's reference (its id)
    std::string name;      // club name in the requested language
    std::string league;    // league name in the requested language; empty when in none
    int leagueIndex = -1;  // position among the country's leagues; -1 when in none
    double teamLevel = 0;

    bool IsNationalTeam() const { return LocalNumber(club) == kNationalTeamLocal; }
    bool InLeague() const { return leagueIndex >= 0; }
};

// The row text: "%s\t%s\t%2.2f" (name, league, team level), or "%s\t\t" for a club in no league.
std::string ClubListRow(const SClubListEntry& entry);

// Orders the entries by `sort`, the national team always first:
// - by name: `less` on the names;
// - by league: clubs in a league before clubs in none, leagues in their order, within one
//   league (and among the clubs in none) by team level from high to low, levels closer than
//   0.01 counting as equal;
// - by team level from high to low, levels closer than 0.001 counting as equal.
// Entries that compare equal keep their order (the stable sort also stays safe with the
// tolerances, which do not make a strict weak order).
void SortClubList(std::vector<SClubListEntry>& entries, EClubSort sort, const NameLess& less);

// The clubs of country 1..206 (national team included) with names in `language`, sorted by
// `sort`. Empty for any other country number.
std::vector<SClubListEntry> ClubList(const CWorld& world, int country, int language, EClubSort sort,
                                     const NameLess& less);

// The statistics panels for one country or the whole world. Players are the squad members of
// kind 0 (staff are not players) of every club, the national team included.
struct SMainMenuStatistics {
    int leagues = 0;
    int clubs = 0;
    int players = 0;
    double teamLevelSum = 0;    // sum of the clubs' team levels
    double playerLevelSum = 0;  // sum of the players' ratings
    // Players per talent class 0..4 ("Normal" .. "Exceptionnel"); talents outside count nowhere.
    std::array<int, kTalentClassCount> talents{};

    // The means as the panel shows them; with no club (no player) the plain sum, 0.
    double TeamLevel() const { return clubs > 0 ? teamLevelSum / clubs : teamLevelSum; }
    double PlayerLevel() const { return players > 0 ? playerLevelSum / players : playerLevelSum; }

    SMainMenuStatistics& operator+=(const SMainMenuStatistics& other);
};

// Statistics of country 1..206 (all zero for any other number).
SMainMenuStatistics CountryStatistics(const CWorld& world, int country);
// Statistics of countries 1 to 206 together.
SMainMenuStatistics WorldStatistics(const CWorld& world);

// A count as the panel shows it ("%d") and a level ("%2.2f").
std::string FormatStatCount(int count);
std::string FormatStatLevel(double level);

}  // namespace kadrex
