/*
 * Computes the main window's lists and statistics from a world: the countries of a continent
 * sorted by name, each country's leagues found by competition id, and the club list with league
 * and team level in three sort orders. It also sums statistics for one country or for every
 * country. Names are compared with the caller's comparison, or in byte order when none is given.
 * ClubList and CountryStatistics both take the league set from CountryLeagues, and WorldStatistics
 * adds per-country results with operator+=.
 */
#include "shell/mainmenumodel.h"

#include <algorithm>
#include <cmath>

#include "base/strings.h"
#include "base/uitexts.h"
#include "competitions/competitionid.h"
#include "competitions/competitionregistry.h"
#include "competitions/dbleague.h"
#include "shell/settings.h"
#include "world/club.h"
#include "world/player.h"
#include "world/world.h"

namespace kadrex {

namespace {

// League numbers 0..19 are probed; a league numbered higher is never listed.
constexpr int kLeagueSlots = 20;  // leagues (country, league, 0..19)
constexpr double kLeagueLevelTolerance = 0.01;
constexpr double kTeamLevelTolerance = 0.001;

// A negative or too large language reads the slot-0 names instead of indexing out of range.
size_t LanguageSlot(int language) {
    return static_cast<size_t>(language >= 0 && language < kLanguageCount ? language : 0);
}

// Higher levels first; levels closer than `tolerance` are equal (false both ways).
bool HigherLevel(double a, double b, double tolerance) {
    // Example: 5.004 against 5.0 is equal with tolerance 0.01 (false both ways) but higher with
    // 0.001.
    return std::fabs(a - b) >= tolerance && a > b;
}

}  // namespace

bool ByteOrderLess(std::string_view a, std::string_view b) {
    return a < b;
}

std::vector<SCountryEntry> CountriesOfContinent(const CWorld& world, int continent, int language,
                                                const NameLess& less) {
    std::vector<SCountryEntry> entries;
    if (continent < 0 || continent >= kContinentCount) {
        return entries;
    }
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        const CCountry& country = world.Country(n);
        if (country.Continent() == continent) {
            entries.push_back({n, country.names[LanguageSlot(language)]});
        }
    }
    // An empty std::function falls back to byte order; the conditional yields a temporary whose
    // lifetime the const reference extends.
    const NameLess& order = less ? less : NameLess(ByteOrderLess);
    // A stable sort keeps ascending country numbers among equal names.
    std::stable_sort(
        entries.begin(), entries.end(),
        [&](const SCountryEntry& a, const SCountryEntry& b) { return order(a.name, b.name); });
    return entries;
}

std::vector<const CDBLeague*> CountryLeagues(const CWorld& world, int country) {
    std::vector<const CDBLeague*> leagues;
    if (!IsCountryIndex(country)) {
        return leagues;
    }
    for (int number = 0; number < kLeagueSlots; ++number) {
        // Only ids that resolve to a CDBLeague are kept, so with gaps in the numbering the
        // returned indexes are positions, not league numbers.
        if (const auto* league = world.Competitions().FindAs<CDBLeague>(
                CompetitionId(country, kKindLeague, number))) {
            leagues.push_back(league);
        }
    }
    return leagues;
}

int LeagueIndexOfClub(const std::vector<const CDBLeague*>& leagues, ClubRef club) {
    // The second-team bit is dropped, so a second team is placed in its first team's league.
    const ClubRef firstTeam = WithoutSecondTeam(club);
    for (size_t i = 0; i < leagues.size(); ++i) {
        if (leagues[i]->FindTeam(firstTeam) >= 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

double ClubTeamLevel(const CClub& club) {
    return club.TeamFigures(0).averageRating;
}

std::string ClubListRow(const SClubListEntry& entry) {
    if (!entry.InLeague()) {
        return FormatText(ui::kClubRowWithoutLeague, entry.name);
    }
    return FormatText(ui::kClubRow, entry.name, entry.league, entry.teamLevel);
}

void SortClubList(std::vector<SClubListEntry>& entries, EClubSort sort, const NameLess& less) {
    const NameLess& order = less ? less : NameLess(ByteOrderLess);
    std::stable_sort(
        entries.begin(), entries.end(), [&](const SClubListEntry& a, const SClubListEntry& b) {
            // The national team goes first whatever the sort key.
            if (a.IsNationalTeam() != b.IsNationalTeam()) {
                return a.IsNationalTeam();
            }
            switch (sort) {
                case EClubSort::kName:
                    return order(a.name, b.name);
                case EClubSort::kLeague:
                    // In the league sort, clubs in a league come before clubs in none.
                    if (a.InLeague() != b.InLeague()) {
                        return a.InLeague();
                    }
                    if (a.leagueIndex != b.leagueIndex) {
                        // Leagues follow CountryLeagues' order, which is their number order.
                        return a.leagueIndex < b.leagueIndex;
                    }
                    // Within one league, and among clubs in none, the higher team level comes
                    // first.
                    return HigherLevel(a.teamLevel, b.teamLevel, kLeagueLevelTolerance);
                case EClubSort::kTeamLevel:
                    return HigherLevel(a.teamLevel, b.teamLevel, kTeamLevelTolerance);
            }
            // Only reached for a value outside the three enumerators; such entries then keep their
            // order apart from the national team.
            return false;
        });
}

std::vector<SClubListEntry> ClubList(const CWorld& world, int country, int language, EClubSort sort,
                                     const NameLess& less) {
    std::vector<SClubListEntry> entries;
    if (!IsCountryIndex(country)) {
        return entries;
    }
    // The leagues are found once per country and searched for each club.
    const auto leagues = CountryLeagues(world, country);
    const size_t slot = LanguageSlot(language);
    for (const auto& [id, club] : world.Country(country).Clubs()) {
        SClubListEntry entry;
        entry.club = id;
        entry.name = club->Name(static_cast<int>(slot));
        entry.leagueIndex = LeagueIndexOfClub(leagues, id);
        if (entry.InLeague()) {
            // leagueIndex is below leagues.size() here, because LeagueIndexOfClub only returns
            // positions in that vector.
            entry.league = leagues[static_cast<size_t>(entry.leagueIndex)]->names[slot];
        }
        entry.teamLevel = ClubTeamLevel(*club);
        entries.push_back(std::move(entry));
    }
    SortClubList(entries, sort, less);
    return entries;
}

SMainMenuStatistics& SMainMenuStatistics::operator+=(const SMainMenuStatistics& other) {
    leagues += other.leagues;
    clubs += other.clubs;
    players += other.players;
    teamLevelSum += other.teamLevelSum;
    playerLevelSum += other.playerLevelSum;
    // Talent classes are added one by one.
    for (size_t i = 0; i < talents.size(); ++i) {
        talents[i] += other.talents[i];
    }
    return *this;
}

SMainMenuStatistics CountryStatistics(const CWorld& world, int country) {
    SMainMenuStatistics stats;
    if (!IsCountryIndex(country)) {
        return stats;
    }
    stats.leagues = static_cast<int>(CountryLeagues(world, country).size());
    for (const auto& [id, club] : world.Country(country).Clubs()) {
        ++stats.clubs;
        // One pass per squad: each rating is computed once for both levels. The team level is
        // ClubTeamLevel's figure, summed in the same order.
        double firstTeamSum = 0;
        int firstTeamRated = 0;
        for (const PersonId person : club->squad.Ids()) {
            const CPlayer* player = world.FindPerson(person);
            // Missing persons and staff are skipped: they count as neither players nor ratings.
            if (player == nullptr || player->IsStaff()) {
                continue;
            }
            const int rating = Rating(*player);
            ++stats.players;
            stats.playerLevelSum += rating;
            const int talent = player->Talent();
            // A talent outside 0..4 still counts the player and the rating, but no class.
            if (talent >= 0 && talent < kTalentClassCount) {
                ++stats.talents[static_cast<size_t>(talent)];
            }
            // Only non-junior players of team 0 enter the team level, as in ClubTeamLevel.
            if (player->team == 0 && !player->IsJunior()) {
                firstTeamSum += rating;
                ++firstTeamRated;
            }
        }
        // A club without such a player adds 0 but still counts in clubs: levels 60 and none give
        // TeamLevel 30.
        stats.teamLevelSum += firstTeamRated > 0 ? firstTeamSum / firstTeamRated : 0.0;
    }
    return stats;
}

SMainMenuStatistics WorldStatistics(const CWorld& world) {
    SMainMenuStatistics total;
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        // Each country from kFirstCountry to kLastCountry is added in turn, so the world totals
        // are plain sums of the country statistics.
        total += CountryStatistics(world, n);
    }
    return total;
}

std::string FormatStatCount(int count) {
    return FormatText(ui::kCountFormat, count);
}

std::string FormatStatLevel(double level) {
    return FormatText(ui::kLevelFormat, level);
}

}  // namespace kadrex
