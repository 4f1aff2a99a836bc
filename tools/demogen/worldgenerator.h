#pragma once
// Builds an invented football world in memory through the core's own API: clubs with squads
// and staff, league pyramids read from the shipped league-system scripts, fixtures, cups,
// referees, sponsors, stadiums, player pools and national coaches. The same plan and seed give
// the same world, record for record, on every machine.
//
// Two plans are provided: the demo world of the bundled program folder (a handful of complete
// countries, a few clubs everywhere else) and the benchmark world (every country complete,
// about 5,000 clubs and 150,000 persons).

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "badgepainter.h"
#include "world/countrylist.h"

namespace kadrex {
class CWorld;
}

namespace kadrex::demogen {

// The countries the demo world makes complete, with their league systems ("script/Lg%d.txt").
inline constexpr int kGermany = 14;
inline constexpr int kEngland = 15;
inline constexpr int kFrance = 19;
inline constexpr int kItaly = 26;
inline constexpr int kNetherlands = 36;
inline constexpr int kPortugal = 41;
inline constexpr int kSpain = 45;
inline constexpr int kBelgium = 7;

struct SWorldPlan {
    uint64_t seed = 0x4B616472657844ull;
    // Countries with a league pyramid: country index -> league-system number. Their clubs fill
    // the leagues exactly, and they get cups, a full set of referees, sponsors and juniors.
    std::map<int, int> leagueSystems;
    // Countries whose clubs employ all 18 staff roles; the others employ the core staff.
    std::vector<int> fullStaffCountries;
    // Clubs of each country without a league pyramid.
    int looseClubsMin = 2;
    int looseClubsMax = 4;
    // Players per club of a league pyramid (top level; lower levels have a few fewer).
    int playersMin = 14;
    int playersMax = 30;
    // Each club gets its own badge (else the pattern badge of its colours).
    bool clubBadges = true;
    int clublessPlayers = 20;
    // Players given the first name and surname of a player of another country's club (every
    // second one his birth date too), so the duplicate check has something to find.
    int duplicatePlayers = 6;
};

// The bundled demo world: Germany and England with league system 5, Spain and Italy with 4,
// France with 3, the Netherlands and Portugal with 2, Belgium with 1.
SWorldPlan DemoPlan();
// The benchmark world: every country of the list with a league system chosen by its size
// (European and South American countries first get the larger systems).
SWorldPlan BenchPlan(const std::vector<CountryListEntry>& countries);

// A badge the generator gave a club: its badge path (with "Badge256") and its picture.
struct SClubBadge {
    std::string path;
    SBadgeDesign design;
};

struct SWorldStats {
    int clubs = 0;  // national teams not counted
    int persons = 0;
    int completeCountries = 0;
};

class CWorldGenerator {
public:
    // `dataFolder` holds the shipped data: database/ (name lists) and script/.
    CWorldGenerator(SWorldPlan plan, std::filesystem::path dataFolder);

    // Fills `world`, which must be in its created state with the country list, and leaves its
    // text club numbering current. False with a reason when the data cannot be read or a
    // planned country does not come out complete.
    bool Build(CWorld& world, std::string& error);

    // The club badges handed out, in the order of the clubs (countries 1..206, local numbers).
    const std::vector<SClubBadge>& Badges() const { return badges_; }
    const SWorldStats& Stats() const { return stats_; }

private:
    SWorldPlan plan_;
    std::filesystem::path dataFolder_;
    std::vector<SClubBadge> badges_;
    SWorldStats stats_;
};

}  // namespace kadrex::demogen
