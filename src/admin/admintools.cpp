/*
 * Implements the administration menu's bulk corrections as pairs: an operation that changes the
 * world and a Targets function that, with the same clubs and the same test, names the records it
 * will touch without changing anything. Both walk squads through ForEachSquadPerson;
 * MatchingPersons keeps each person once, while ChangePersons counts each changing visit. Because
 * most operations make their persons stop matching, a Targets function gives the intended set only
 * when called before its operation.
 */
#include "admin/admintools.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "base/namecompare.h"
#include "persistence/namepool.h"
#include "world/club.h"
#include "world/country.h"
#include "world/date.h"
#include "world/namegroups.h"
#include "world/player.h"
#include "world/squadoperations.h"
#include "world/world.h"

namespace kadrex {

namespace {

// The name-pool kinds the staff names come from.
constexpr int kMaleFirstNames = 1;
constexpr int kSurnames = 4;

// Birth dates are day numbers, so the two suspect dates and the replacement are compared and set
// as plain integers.
constexpr uint32_t kBirth1900 = DayNumber(1900, 1, 1);
constexpr uint32_t kBirth1920 = DayNumber(1920, 1, 1);
constexpr uint32_t kBirthRepaired = DayNumber(1980, 1, 1);

// Kinds 0..3 (players, managers, committee presidents, presidents) stay when staff is deleted.
constexpr uint8_t kLastKeptKind = 3;

// Calls `visit(person)` for every existing person of the clubs' squads, in walk order; a
// person in several squads is visited each time.
template <class Visit>
void ForEachSquadPerson(const CWorld& world, std::span<const ClubId> clubs, Visit visit) {
    // Club ids the world does not find are passed over, as are squad entries naming no person.
    for (const ClubId id : clubs) {
        const CClub* club = world.FindClub(id);
        if (club == nullptr) {
            continue;
        }
        for (const PersonId person : club->squad.Ids()) {
            if (CPlayer* found = world.FindPerson(person)) {
                visit(*found);
            }
        }
    }
}

// The persons of the clubs' squads for which `matches` holds, each once, in walk order.
template <class Matches>
std::vector<PersonId> MatchingPersons(const CWorld& world, std::span<const ClubId> clubs,
                                      Matches matches) {
    std::vector<PersonId> persons;
    std::unordered_set<PersonId> seen;
    ForEachSquadPerson(world, clubs, [&](const CPlayer& person) {
        // The test runs first, so `seen` only ever holds persons that matched.
        if (matches(person) && seen.insert(person.id).second) {
            persons.push_back(person.id);
        }
    });
    return persons;
}

// Sets `change` on every person of the clubs' squads for which `matches` holds (a person in
// several squads is changed on its first visit only, since it no longer matches afterwards).
template <class Matches, class Change>
int ChangePersons(CWorld& world, std::span<const ClubId> clubs, Matches matches, Change change) {
    // The count is per visit: a person the change left still matching would be changed and counted
    // again in each further squad.
    int changed = 0;
    ForEachSquadPerson(world, clubs, [&](CPlayer& person) {
        if (matches(person)) {
            change(person);
            ++changed;
        }
    });
    return changed;
}

bool HasYellowShoes(const CPlayer& person) {
    return person.shoes >= kFirstYellowShoes;
}

bool HasNoTacticalEducation(const CPlayer& person) {
    return person.tacticalEducation == 0;
}

bool HasInvalidBirthDate(const CPlayer& person) {
    return person.birthDate == kBirth1900 || person.birthDate == kBirth1920;
}

bool IsDeletedStaff(const CPlayer& person) {
    return person.kind > kLastKeptKind;
}

// A name drawn from table (group, kind) of the pool, group 0 standing in for a group without
// names; nothing drawn (false) when both are empty.
bool DrawName(const CNamePool& names, int group, int kind, CLcgRandom& random, std::string& out) {
    // A table with a Count() of 1 or less has nothing beyond the empty entry 0, so group 0's table
    // of the same kind is tried.
    const CNameTable* table = &names.Table(group, kind);
    if (table->Count() <= 1) {
        table = &names.Table(0, kind);
    }
    if (table->Count() <= 1) {
        return false;
    }
    // Index 0 is the empty name; the names are 1..Count() - 1.
    const uint32_t n = table->Count() - 1;
    // The 64-bit product cannot overflow. With n = 10, a draw of 16384 gives 163840 / 32767 = 5,
    // so Name(6); only a draw of 32767 reaches n, which the next line turns into n - 1, the last
    // name.
    uint32_t entry = static_cast<uint32_t>(static_cast<uint64_t>(random.Next()) * n /
                                           static_cast<uint64_t>(CLcgRandom::kMax));
    entry = std::min(entry, n - 1);
    out = table->Name(entry + 1);
    return true;
}

// The first-name draw comes before the surname draw, so they take successive numbers from
// `random`. A failed draw keeps the old name, but nickname and pseudonym are cleared either way.
void RenamePerson(const CWorld& world, CPlayer& person, const CNamePool& names,
                  CLcgRandom& random) {
    const int group = NameGroupOf(&world, 0, person.nationality);
    std::string name;
    if (DrawName(names, group, kMaleFirstNames, random, name)) {
        person.firstName = name;
    }
    if (DrawName(names, group, kSurnames, random, name)) {
        person.surname = name;
    }
    person.nickname.clear();
    person.pseudonym.clear();
}

}  // namespace

// An invalid country gives an empty list, which makes the club-history operations and their
// targets do nothing for it.
std::vector<ClubId> ClubsOfCountry(const CWorld& world, int country) {
    std::vector<ClubId> clubs;
    if (!IsCountryIndex(country)) {
        return clubs;
    }
    for (const auto& [id, club] : world.Country(country).Clubs()) {
        clubs.push_back(id);
    }
    return clubs;
}

std::vector<ClubId> ClubsOfWorld(const CWorld& world, bool nationalTeams) {
    std::vector<ClubId> clubs;
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        for (const auto& [id, club] : world.Country(n).Clubs()) {
            if (nationalTeams || !club->IsNationalTeam()) {
                clubs.push_back(id);
            }
        }
    }
    return clubs;
}

// --- shoes ---

int ReplaceYellowShoes(CWorld& world, std::span<const ClubId> clubs) {
    // Shoes 2 is below 5, so a person already changed no longer matches in a later squad and
    // counts once.
    return ChangePersons(world, clubs, HasYellowShoes,
                         [](CPlayer& person) { person.shoes = kBlackShoes; });
}

SAdminTargets YellowShoeTargets(const CWorld& world, std::span<const ClubId> clubs) {
    SAdminTargets targets;
    targets.persons = MatchingPersons(world, clubs, HasYellowShoes);
    return targets;
}

// --- staff names ---

void RenameCountryStaff(CWorld& world, int country, const CNamePool& names, CLcgRandom& random) {
    if (!IsCountryIndex(country)) {
        return;
    }
    const std::vector<ClubId> clubs = ClubsOfCountry(world, country);
    // Staff are renamed on each visit, so a person in two of the country's squads draws names
    // twice and keeps the second pair.
    ForEachSquadPerson(world, clubs, [&](CPlayer& person) {
        if (person.IsStaff()) {
            RenamePerson(world, person, names, random);
        }
    });
    // The managers follow the squads on the same random stream, so changing either walk's order
    // changes which names everyone gets.
    for (auto& [id, manager] : world.Country(country).additionalManagers) {
        RenamePerson(world, *manager, names, random);
    }
}

SAdminTargets StaffRenameTargets(const CWorld& world, int country) {
    SAdminTargets targets;
    if (!IsCountryIndex(country)) {
        return targets;
    }
    targets.persons = MatchingPersons(world, ClubsOfCountry(world, country),
                                      [](const CPlayer& person) { return person.IsStaff(); });
    // The managers are named by their country, not one by one, and only when the country has any.
    if (!world.Country(country).additionalManagers.empty()) {
        targets.additionalManagers.push_back(country);
    }
    return targets;
}

// --- stadiums ---

std::string InitialsStadiumName(std::string_view name, std::string_view secondName) {
    std::string result;
    // A name beginning with "!!" keeps the text behind the marks and takes no second name: "!!Old
    // Trafford" gives "Old Trafford".
    if (name.starts_with("!!")) {
        result = name.substr(2);
    } else {
        int initials = 0;
        for (size_t i = 0; i < name.size() && initials < kMaxStadiumInitials; ++i) {
            const bool wordStart = i == 0 || name[i - 1] == ' ';
            // Bytes are compared as unsigned, so bytes 128 and above also count as initials while
            // digits do not: "Estadio 2 de Mayo" with "Lima" gives "E. d. M. Lima".
            if (wordStart && static_cast<unsigned char>(name[i]) >= 'A') {
                result += name[i];
                result += ". ";
                ++initials;
            }
        }
        result += secondName;
    }
    if (result.size() > kMaxStadiumNameLength) {
        result.resize(kMaxStadiumNameLength);
    }
    return result;
}

int RenameCountryStadiums(CWorld& world, int country) {
    if (!IsCountryIndex(country)) {
        return 0;
    }
    int renamed = 0;
    for (auto& [number, stadium] : world.Country(country).stadiums) {
        // Only stadiums marked in use are renamed and counted.
        if (stadium.inUse) {
            stadium.name = InitialsStadiumName(stadium.name.view(), stadium.city.view());
            ++renamed;
        }
    }
    return renamed;
}

SAdminTargets StadiumRenameTargets(int country) {
    SAdminTargets targets;
    if (IsCountryIndex(country)) {
        // The whole list is named, whether or not any stadium in it is in use.
        targets.stadiumLists.push_back(country);
    }
    return targets;
}

// --- club history ---

void ClearMatchRecords(CWorld& world, int country) {
    for (const ClubId id : ClubsOfCountry(world, country)) {
        // The ids come straight from the country's own club list, which the dereference relies on.
        world.FindClub(id)->records.fill(CClubRecord{});
    }
}

void ClearFirstLeagueStats(CWorld& world, int country) {
    for (const ClubId id : ClubsOfCountry(world, country)) {
        world.FindClub(id)->firstDivisionStats.fill(0);
    }
}

SAdminTargets MatchRecordTargets(const CWorld& world, int country) {
    SAdminTargets targets;
    for (const ClubId id : ClubsOfCountry(world, country)) {
        const auto& records = world.FindClub(id)->records;
        // Only clubs with a non-empty record are named; clearing an already empty club changes
        // nothing, so none is left out.
        if (std::any_of(records.begin(), records.end(),
                        [](const CClubRecord& record) { return record != CClubRecord{}; })) {
            targets.clubs.push_back(id);
        }
    }
    return targets;
}

SAdminTargets FirstLeagueStatTargets(const CWorld& world, int country) {
    SAdminTargets targets;
    for (const ClubId id : ClubsOfCountry(world, country)) {
        const auto& stats = world.FindClub(id)->firstDivisionStats;
        if (std::any_of(stats.begin(), stats.end(), [](uint32_t value) { return value != 0; })) {
            targets.clubs.push_back(id);
        }
    }
    return targets;
}

// --- nicknames ---

namespace {

std::vector<ClubId> NicknameClubs(const CWorld& world) {
    std::vector<ClubId> clubs = ClubsOfCountry(world, kNicknameCountry);
    // The national team is recognised by its local club number and dropped.
    std::erase_if(clubs, [](ClubId id) { return LocalNumber(id) == kNationalTeamLocal; });
    return clubs;
}

}  // namespace

std::vector<SPersonNames> NicknameSources(const CWorld& other) {
    std::vector<SPersonNames> sources;
    // A person in two squads of `other` becomes two sources; as UpdateNicknames takes the first
    // match, this order decides between sources with the same names.
    ForEachSquadPerson(other, NicknameClubs(other), [&sources](const CPlayer& person) {
        sources.push_back({person.firstName.str(), person.surname.str(), person.nickname.str(),
                           person.pseudonym.str()});
    });
    return sources;
}

int UpdateNicknames(CWorld& world, std::span<const SPersonNames> sources, bool reset) {
    int found = 0;
    // found is counted per visit, so a person in two squads that finds a source counts twice.
    ForEachSquadPerson(world, NicknameClubs(world), [&](CPlayer& person) {
        // Clearing comes before the lookup, so with reset a person without a matching source ends
        // with no nickname and no pseudonym.
        if (reset) {
            person.nickname.clear();
            person.pseudonym.clear();
        }
        const auto source =
            std::find_if(sources.begin(), sources.end(), [&person](const SPersonNames& names) {
                return CompareNames(names.firstName, person.firstName.view()) == 0 &&
                       CompareNames(names.surname, person.surname.view()) == 0;
            });
        if (source == sources.end()) {
            return;
        }
        // An empty source field leaves the person's own value, which after a reset is empty too.
        if (!source->nickname.empty()) {
            person.nickname = source->nickname;
        }
        if (!source->pseudonym.empty()) {
            person.pseudonym = source->pseudonym;
        }
        ++found;
    });
    return found;
}

SAdminTargets NicknameTargets(const CWorld& world) {
    SAdminTargets targets;
    targets.persons =
        MatchingPersons(world, NicknameClubs(world), [](const CPlayer&) { return true; });
    return targets;
}

// --- tactical education and birth dates ---

int RaiseTacticalEducation(CWorld& world) {
    // World-wide with national teams skipped; 3 no longer matches, so each person counts once.
    return ChangePersons(world, ClubsOfWorld(world, false), HasNoTacticalEducation,
                         [](CPlayer& person) { person.tacticalEducation = 3; });
}

SAdminTargets TacticalEducationTargets(const CWorld& world) {
    SAdminTargets targets;
    targets.persons = MatchingPersons(world, ClubsOfWorld(world, false), HasNoTacticalEducation);
    return targets;
}

int RepairBirthDates(CWorld& world) {
    return ChangePersons(world, ClubsOfWorld(world, false), HasInvalidBirthDate,
                         [](CPlayer& person) { person.birthDate = kBirthRepaired; });
}

SAdminTargets BirthDateTargets(const CWorld& world) {
    SAdminTargets targets;
    targets.persons = MatchingPersons(world, ClubsOfWorld(world, false), HasInvalidBirthDate);
    return targets;
}

// --- staff deletion ---

namespace {

std::vector<PersonId> ClublessStaff(const CWorld& world) {
    std::vector<PersonId> staff;
    // In list order; ids without a person are passed over, and a person listed twice appears
    // twice.
    for (const PersonId id : world.clubless) {
        const CPlayer* person = world.FindPerson(id);
        if (person != nullptr && IsDeletedStaff(*person)) {
            staff.push_back(id);
        }
    }
    return staff;
}

}  // namespace

int DeleteStaff(CWorld& world) {
    int removed = 0;
    for (const ClubId id : ClubsOfWorld(world, false)) {
        CClub& club = *world.FindClub(id);
        // Walking from the last entry down means a removal never shifts an entry still to be
        // visited.
        for (size_t i = club.squad.Count(); i-- > 0;) {
            // If one deletion took away more than one entry, i can lie past the new end; such
            // indices are skipped.
            if (i >= club.squad.Count()) {
                continue;  // an earlier slot of a person removed twice
            }
            const PersonId person = club.squad[i];
            const CPlayer* found = world.FindPerson(person);
            if (found != nullptr && IsDeletedStaff(*found)) {
                DeleteSquadEntry(world, id, person);
                ++removed;
            }
        }
    }
    const std::vector<PersonId> staff = ClublessStaff(world);
    if (!staff.empty()) {
        // The occurrences are counted before DeleteClubless changes the list, so a person listed
        // twice adds two.
        const std::set<PersonId> selected(staff.begin(), staff.end());
        removed += static_cast<int>(
            std::count_if(world.clubless.begin(), world.clubless.end(),
                          [&selected](PersonId id) { return selected.contains(id); }));
        DeleteClubless(world, staff);
    }
    return removed;
}

SAdminTargets StaffDeletionTargets(const CWorld& world) {
    SAdminTargets targets;
    std::unordered_set<PersonId> seen;
    for (const ClubId id : ClubsOfWorld(world, false)) {
        // A club is named if it holds any staff person, even one already named for another club.
        bool changed = false;
        for (const PersonId person : world.FindClub(id)->squad.Ids()) {
            const CPlayer* found = world.FindPerson(person);
            if (found != nullptr && IsDeletedStaff(*found)) {
                changed = true;
                if (seen.insert(person).second) {
                    targets.persons.push_back(person);
                }
            }
        }
        if (changed) {
            targets.clubs.push_back(id);
        }
    }
    for (const PersonId person : ClublessStaff(world)) {
        targets.clubless = true;
        if (seen.insert(person).second) {
            targets.persons.push_back(person);
        }
    }
    return targets;
}

}  // namespace kadrex
