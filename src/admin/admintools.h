#pragma once
// The bulk corrections of the administration menu, as operations on a world. Each operation
// comes with the records it changes, named before it runs (SAdminTargets), so that an undoable
// edit can keep a copy of exactly those; the operation changes nothing outside them.
//
// Walks run over countries 1..206 in order, each country's clubs in ascending id (the national
// team last), each squad in list order. A squad entry that names no person is passed over.
// World-wide walks skip the national teams unless an operation says otherwise.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "world/ids.h"

namespace kadrex {

class CNamePool;
class CWorld;

// The records an administration operation may change.
struct SAdminTargets {
    std::vector<ClubId> clubs;            // whole club records
    std::vector<PersonId> persons;        // persons of the registry
    std::vector<int> stadiumLists;        // countries whose stadium list changes
    std::vector<int> additionalManagers;  // countries whose additional managers change
    bool clubless = false;                // the players-without-club list

    bool Empty() const {
        return clubs.empty() && persons.empty() && stadiumLists.empty() &&
               additionalManagers.empty() && !clubless;
    }
};

// The clubs of a country in walk order, its national team included (last).
std::vector<ClubId> ClubsOfCountry(const CWorld& world, int country);
// The clubs of every country in walk order, national teams included or not.
std::vector<ClubId> ClubsOfWorld(const CWorld& world, bool nationalTeams);

// --- "Replace all yellow shoes with black ones" ---

inline constexpr uint8_t kFirstYellowShoes = 5;
inline constexpr uint8_t kBlackShoes = 2;

// Every person of the clubs' squads whose shoes value is 5 or more gets shoes 2. The number
// of persons changed (a person in two of the squads counts once).
int ReplaceYellowShoes(CWorld& world, std::span<const ClubId> clubs);
SAdminTargets YellowShoeTargets(const CWorld& world, std::span<const ClubId> clubs);

// --- "Rename country staffnames" ---

// The pseudo-random numbers the staff names are drawn with: the classic linear congruential
// generator (state * 214013 + 2531011), giving bits 16..30 of the state, 0..32767.
class CLcgRandom {
public:
    static constexpr int kMax = 32767;
    explicit CLcgRandom(uint32_t seed) : state_(seed) {}
    int Next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFF);
    }

private:
    uint32_t state_;
};

// Every staff person (kind other than 0) of the country's clubs, national team included, then
// every additional manager of the country (in id order), gets a male first name and a surname
// drawn from the names files' lists in `names` (kinds 1 and 4) of the name group of the
// person's nationality, a group without names falling back to group 0; the nickname and the
// pseudonym are cleared. Each draw takes list entry Next() * n / 32767 of the n names (the
// last one for Next() = 32767). A name whose list is empty in both groups stays as it is.
void RenameCountryStaff(CWorld& world, int country, const CNamePool& names, CLcgRandom& random);
SAdminTargets StaffRenameTargets(const CWorld& world, int country);

// --- "Rename country stadiums" ---

inline constexpr size_t kMaxStadiumNameLength = 29;
inline constexpr int kMaxStadiumInitials = 9;

// The new name of a stadium: a name beginning with "!!" becomes the text behind it; any other
// its initials followed by the second name (the city): each word start (the first character,
// or one after a blank) whose code is 65 ("A") or above, as "X. ", at most nine, then the
// second name. At most 29 characters. "Stade de la Ville" and "Paris" give "S. d. l. V. Paris".
std::string InitialsStadiumName(std::string_view name, std::string_view secondName);
// Every stadium of the country's list gets its InitialsStadiumName. The number renamed.
int RenameCountryStadiums(CWorld& world, int country);
SAdminTargets StadiumRenameTargets(int country);

// --- "Clear Historical data" ---

// The five records of every club of the country, national team included, become empty.
void ClearMatchRecords(CWorld& world, int country);
// The five first-division statistics of every club of the country, national team included,
// become 0.
void ClearFirstLeagueStats(CWorld& world, int country);
// The clubs that have a record, or a statistic, to clear.
SAdminTargets MatchRecordTargets(const CWorld& world, int country);
SAdminTargets FirstLeagueStatTargets(const CWorld& world, int country);

// --- "Update spain nicknames from other DB" ---

inline constexpr int kNicknameCountry = 45;

// The names of a person of the other database that the update looks at.
struct SPersonNames {
    std::string firstName;
    std::string surname;
    std::string nickname;
    std::string pseudonym;
};
// The persons of the clubs of country 45 of `other`, national team skipped, in walk order.
std::vector<SPersonNames> NicknameSources(const CWorld& other);
// For every person of the clubs of country 45 of `world` (national team skipped): with `reset`
// its nickname and pseudonym are cleared first; then the first source whose first name and
// surname equal its own under CompareNames gives it its nickname and its pseudonym, each when
// not empty. The number of persons that found one.
int UpdateNicknames(CWorld& world, std::span<const SPersonNames> sources, bool reset);
SAdminTargets NicknameTargets(const CWorld& world);

// --- "Change tactical education from 0 to 3" ---

// Every person of the clubs (national teams skipped) whose tactical education is 0 gets 3.
// The number of persons changed.
int RaiseTacticalEducation(CWorld& world);
SAdminTargets TacticalEducationTargets(const CWorld& world);

// --- "Check for invalid days of birth (1920 and 1900)" ---

// Every person of the clubs (national teams skipped) born on 1 January 1900 or 1 January 1920
// is born on 1 January 1980. The number of persons changed.
int RepairBirthDates(CWorld& world);
SAdminTargets BirthDateTargets(const CWorld& world);

// --- "Delete staff (except manager, chairman, president)" ---

// Every person of kind 4 or above leaves the squads of the clubs (national teams skipped),
// each squad walked from its last entry to its first, and is deleted from the world unless the
// players-without-club list holds it; then every such person of that list, walked from its
// last entry, leaves the list and is deleted from the world unless a squad still holds it.
// The number of persons removed.
int DeleteStaff(CWorld& world);
SAdminTargets StaffDeletionTargets(const CWorld& world);

}  // namespace kadrex
