/*
 * Carries out the squad and transfer operations on a CWorld: each one looks up its club, country
 * or persons by id, runs every check that can refuse, and only then changes squads, the
 * players-without-club list, person records or a country's clubs. Squad membership goes through
 * CClub::AddPerson and RemovePerson, while registry records are made with CreatePerson and handed
 * back to the caller through ExtractPerson. Where a person moves between clubs, it is added to the
 * receiving squad before it leaves the old one, so a refused add leaves both squads as they were.
 * The helpers in the anonymous namespace turn a club reference into a team byte and search the id
 * lists.
 */
#include "world/squadoperations.h"

#include <algorithm>
#include <unordered_set>

#include "base/uitexts.h"
#include "world/club.h"
#include "world/country.h"
#include "world/date.h"
#include "world/player.h"
#include "world/staff.h"
#include "world/world.h"

namespace kadrex {

namespace {

// The position a new player falls back on: "G".
constexpr uint8_t kFallbackPosition = 1;
// The highest main position that NewPlayer takes over from the person selected before; anything
// above it falls back.
constexpr uint8_t kLastPosition = 17;

// A second-team reference gives team byte 1, and any other reference gives 0.
uint8_t TeamOf(ClubRef ref) {
    return IsSecondTeam(ref) ? 1 : 0;
}

// Compares references with the second-team marker stripped, so the first and second team of one
// club count as the same club.
bool SameClub(ClubRef a, ClubRef b) {
    return WithoutSecondTeam(a) == WithoutSecondTeam(b);
}

// Staff kinds run from 1 to staffkind::kLast; kind 0 is a player and is refused here.
bool IsStaffKind(uint8_t kind) {
    return kind >= 1 && kind <= staffkind::kLast;
}

bool InClubless(const CWorld& world, PersonId id) {
    return std::find(world.clubless.begin(), world.clubless.end(), id) != world.clubless.end();
}

bool Selected(std::span<const PersonId> persons, PersonId id) {
    return std::find(persons.begin(), persons.end(), id) != persons.end();
}

// What a person's arrival in a club by transfer or signing does to its record.
void JoinByTransfer(CPlayer& person) {
    // The first shirt number is cleared, and the joined year can only rise: 1998 becomes 2003,
    // while 2010 stays 2010.
    person.shirtNumbers[0] = 0;
    person.joinedYear = std::max(person.joinedYear, kEarliestTransferYear);
}

// An id for a person outside the registry: counting up from the registry's new id, the first
// that neither the registry nor any country's additional managers use.
PersonId FreeIdOutsideRegistry(const CWorld& world) {
    // Id 0 never counts as free, and every country slot from 0 up to kCountrySlots is searched,
    // not only kFirstCountry..kLastCountry.
    const auto used = [&world](PersonId id) {
        if (id == 0 || world.FindPerson(id) != nullptr) {
            return true;
        }
        for (int c = 0; c < kCountrySlots; ++c) {
            if (world.Country(c).additionalManagers.contains(id)) {
                return true;
            }
        }
        return false;
    };
    // Example: the registry offers 500, country 3 already has an additional manager with id 500,
    // and 501 is unused, so 501 is returned.
    PersonId id = world.NewPersonId();
    while (used(id)) {
        ++id;
    }
    return id;
}

}  // namespace

SNewPersonResult NewPlayer(CWorld& world, ClubRef club, PersonId selectedBefore) {
    CClub* target = world.FindClub(club);
    if (target == nullptr) {
        return {ESquadResult::kNoClub};
    }
    // Refuses from 70 entries on, well below CSquadList::kCapacity.
    if (target->squad.Count() >= kNewPlayerSquadLimit) {
        return {ESquadResult::kTooManyEntries};
    }
    const CPlayer* before = world.FindPerson(selectedBefore);
    // A missing or unknown selectedBefore gives 0, which becomes position 1 like any value above
    // 17; e.g. 18 becomes 1 and 5 stays 5.
    uint8_t position = before != nullptr ? before->positions[0] : 0;
    if (position == 0 || position > kLastPosition) {
        position = kFallbackPosition;
    }

    CPlayer* person =
        world.CreatePerson(world.NewPersonId(), false, 0, static_cast<uint8_t>(target->Country()));
    // Once more now that the person counts in the registry: the default names show the count
    // with the new person.
    person->ApplyDefaults();
    person->team = TeamOf(club);
    const PersonId id = person->id;
    // If the squad refuses the id, the person just created is deleted again, so a refusal leaves
    // the registry as it was.
    if (!target->AddPerson(id)) {
        world.DeletePerson(id);
        return {ESquadResult::kSquadFull};
    }
    person->positions[0] = position;
    return {ESquadResult::kDone, id};
}

SNewPersonResult NewClubStaffMember(CWorld& world, ClubRef club, uint8_t kind) {
    CClub* target = world.FindClub(club);
    if (target == nullptr) {
        return {ESquadResult::kNoClub};
    }
    if (!IsStaffKind(kind)) {
        return {ESquadResult::kBadKind};
    }
    // A null result from NewStaffMember is reported as a full squad.
    const CPlayer* person = NewStaffMember(world, *target, kind);
    if (person == nullptr) {
        return {ESquadResult::kSquadFull};
    }
    return {ESquadResult::kDone, person->id};
}

SNewPersonResult NewCountryStaffMember(CWorld& world, int country, uint8_t kind) {
    if (!IsCountryIndex(country)) {
        return {ESquadResult::kNoCountry};
    }
    if (!IsStaffKind(kind)) {
        return {ESquadResult::kBadKind};
    }
    // Additional managers stay out of the registry, whose new id would be the same for a
    // second manager made in a row.
    const PersonId id = FreeIdOutsideRegistry(world);
    // The id is reserved before the manager is built and is written over whatever id
    // NewAdditionalManager gave it.
    std::unique_ptr<CPlayer> person = NewAdditionalManager(world, country, kind);
    person->id = id;
    world.Country(country).AddAdditionalManager(std::move(person));
    return {ESquadResult::kDone, id};
}

SDeletedPerson DeleteSquadEntry(CWorld& world, ClubRef club, PersonId person) {
    CClub* source = world.FindClub(club);
    if (source == nullptr) {
        return {ESquadResult::kNoClub, nullptr};
    }
    if (!source->HasPerson(person)) {
        return {ESquadResult::kNoPerson, nullptr};
    }
    // The squad entry goes first, whether or not the registry will give the person up.
    source->RemovePerson(person);
    // A person still in the players-without-club list keeps its registry record, and the result
    // then carries no person.
    if (InClubless(world, person)) {
        return {ESquadResult::kDone, nullptr};
    }
    return {ESquadResult::kDone, world.ExtractPerson(person)};
}

ESquadResult TransferPerson(CWorld& world, ClubRef from, PersonId person, ClubRef destination) {
    CClub* source = world.FindClub(from);
    if (source == nullptr) {
        return ESquadResult::kNoClub;
    }
    CPlayer* record = world.FindPerson(person);
    if (record == nullptr || !source->HasPerson(person)) {
        return ESquadResult::kNoPerson;
    }
    CClub* target = world.FindClub(destination);
    if (target == nullptr) {
        return ESquadResult::kNoDestination;
    }
    // This is a pointer comparison, and FindClub resolves both teams of a club to one CClub, so a
    // move between a club's own teams is refused here.
    if (target == source) {
        return ESquadResult::kSameClub;
    }
    // Adding before removing means a full destination leaves the person in its old squad with its
    // record untouched.
    if (!target->AddPerson(person)) {
        return ESquadResult::kSquadFull;
    }
    JoinByTransfer(*record);
    record->team = TeamOf(destination);
    source->RemovePerson(person);
    return ESquadResult::kDone;
}

ESquadResult SignPerson(CWorld& world, ClubRef club, ClubRef otherClub, PersonId person) {
    CClub* target = world.FindClub(club);
    if (target == nullptr) {
        return ESquadResult::kNoClub;
    }
    // Compared without the second-team marker and before otherClub is looked up.
    if (SameClub(club, otherClub)) {
        return ESquadResult::kSameClub;
    }
    CClub* source = world.FindClub(otherClub);
    if (source == nullptr) {
        return ESquadResult::kNoDestination;
    }
    CPlayer* record = world.FindPerson(person);
    if (record == nullptr || !source->HasPerson(person)) {
        return ESquadResult::kNoPerson;
    }
    // Add before remove, as in TransferPerson; unlike there, the team byte is left as it was.
    if (!target->AddPerson(person)) {
        return ESquadResult::kSquadFull;
    }
    JoinByTransfer(*record);
    source->RemovePerson(person);
    return ESquadResult::kDone;
}

ESquadResult MoveToOtherTeam(CWorld& world, ClubRef club, PersonId person) {
    const CClub* source = world.FindClub(club);
    if (source == nullptr) {
        return ESquadResult::kNoClub;
    }
    CPlayer* record = world.FindPerson(person);
    if (record == nullptr || !source->HasPerson(person)) {
        return ESquadResult::kNoPerson;
    }
    record->team = record->team == 0 ? 1 : 0;
    return ESquadResult::kDone;
}

ESquadResult FastTransfer(CWorld& world, int country, PersonId person, ClubRef destination,
                          uint8_t shirtNumber) {
    if (!IsCountryIndex(country)) {
        return ESquadResult::kNoCountry;
    }
    CPlayer* record = world.FindPerson(person);
    if (record == nullptr) {
        return ESquadResult::kNoPerson;
    }
    CClub* source = nullptr;
    // Only the given country's clubs are searched, and the first squad that holds the person
    // becomes the source.
    for (const auto& [id, club] : world.Country(country).Clubs()) {
        if (club->HasPerson(person)) {
            source = club.get();
            break;
        }
    }
    if (source == nullptr) {
        return ESquadResult::kNoPerson;
    }
    CClub* target = world.FindClub(destination);
    if (target == nullptr) {
        return ESquadResult::kNoDestination;
    }
    if (shirtNumber == 0) {
        return ESquadResult::kNoShirtNumber;
    }
    // Leaving first frees a place when the person stays in its club.
    if (target != source && target->squad.Full()) {
        return ESquadResult::kSquadFull;
    }
    // When target is source, the person is removed and appended again, so it ends up last in the
    // squad.
    source->RemovePerson(person);
    target->AddPerson(person);
    // Joined year and second year both become the year of the world's current date, and
    // previousClub becomes the left club's id without the second-team marker.
    const auto year = static_cast<uint16_t>(ToCivilDate(world.currentDate).year);
    record->shirtNumbers[0] = shirtNumber;
    record->previousClub = WithoutSecondTeam(source->id);
    record->joinedYear = year;
    record->secondYear = year;
    return ESquadResult::kDone;
}

SClublessTransferResult TransferClubless(CWorld& world, std::span<const PersonId> persons,
                                         ClubRef destination) {
    // A destination whose country part is 0 is refused without a lookup.
    CClub* target = CountryOf(destination) != 0 ? world.FindClub(destination) : nullptr;
    if (target == nullptr) {
        return {ESquadResult::kNoDestination, {}};
    }
    std::vector<PersonId> moving;
    bool anySelected = false;
    for (PersonId id : world.clubless) {
        if (!Selected(persons, id) || world.FindPerson(id) == nullptr) {
            continue;
        }
        anySelected = true;
        // Room is counted together with the persons already picked: with 254 entries and three
        // selected, the first two fit (254 and 255 are below 256) and the third stays in the list.
        if (target->squad.Count() + moving.size() < CSquadList::kCapacity) {
            moving.push_back(id);
        }
    }
    // anySelected separates "none of the selection is in the list" (kNoPerson) from "selected but
    // no room" (kSquadFull).
    if (!anySelected) {
        return {ESquadResult::kNoPerson, {}};
    }
    if (moving.empty()) {
        return {ESquadResult::kSquadFull, {}};
    }
    for (PersonId id : moving) {
        target->AddPerson(id);
        world.FindPerson(id)->team = TeamOf(destination);
        // Each id came from the list itself, so find reaches an entry to erase; nothing changes
        // before all checks have passed.
        world.clubless.erase(std::find(world.clubless.begin(), world.clubless.end(), id));
    }
    return {ESquadResult::kDone, std::move(moving)};
}

SDeletedPersons DeleteClubless(CWorld& world, std::span<const PersonId> persons) {
    std::vector<size_t> rows;  // last row first
    // Rows are collected from the end, so erasing one row leaves the indexes of the rows still to
    // come valid.
    for (size_t row = world.clubless.size(); row-- > 0;) {
        if (Selected(persons, world.clubless[row])) {
            rows.push_back(row);
        }
    }
    if (rows.empty()) {
        return {ESquadResult::kNoPerson, {}};
    }
    // A person that also stands in a squad is the squad's as well; it stays in the registry.
    std::unordered_set<PersonId> inSquads;
    // Squad membership is gathered once, before any erasing, over countries
    // kFirstCountry..kLastCountry.
    for (int c = kFirstCountry; c <= kLastCountry; ++c) {
        for (const auto& [id, club] : world.Country(c).Clubs()) {
            inSquads.insert(club->squad.Ids().begin(), club->squad.Ids().end());
        }
    }
    SDeletedPersons out;
    for (size_t row : rows) {
        const PersonId id = world.clubless[row];
        world.clubless.erase(world.clubless.begin() + static_cast<std::ptrdiff_t>(row));
        // An id that stands in the list twice is extracted only when its last remaining row goes:
        // on the first erase, InClubless still finds the other row.
        if (!inSquads.contains(id) && !InClubless(world, id)) {
            // ExtractPerson may return nothing; such an id simply leaves the list.
            if (auto person = world.ExtractPerson(id)) {
                out.persons.push_back(std::move(person));
            }
        }
    }
    return out;
}

SNewClubResult CreateClub(CWorld& world, int country, std::string_view name) {
    if (!IsCountryIndex(country)) {
        return {ESquadResult::kNoCountry};
    }
    CCountry& home = world.Country(country);
    // The limit is checked before the country is asked, and the country's CreateClub can still
    // refuse by returning null.
    if (home.ClubCount() >= kClubListLimit) {
        return {ESquadResult::kClubListFull};
    }
    CClub* club = home.CreateClub();
    if (club == nullptr) {
        return {ESquadResult::kClubListFull};
    }
    // The same name goes to every one of the kLanguageCount languages.
    for (int k = 0; k < kLanguageCount; ++k) {
        club->SetName(k, name);
    }
    return {ESquadResult::kDone, club->id};
}

SDeletedClub DeleteClub(CWorld& world, ClubRef club) {
    const int country = CountryOf(club);
    if (!IsCountryIndex(country)) {
        return {ESquadResult::kNoClub, nullptr};
    }
    // A national team is refused before the country's club map is touched.
    if (LocalNumber(club) == kNationalTeamLocal) {
        return {ESquadResult::kNationalTeam, nullptr};
    }
    // RemoveClub returns null when the country has no such club, which is reported as kNoClub.
    std::unique_ptr<CClub> removed = world.Country(country).RemoveClub(club);
    if (!removed) {
        return {ESquadResult::kNoClub, nullptr};
    }
    return {ESquadResult::kDone, std::move(removed)};
}

ESquadResult RemoveAllClubPersons(CWorld& world, ClubRef club) {
    CClub* target = world.FindClub(club);
    if (target == nullptr) {
        return ESquadResult::kNoClub;
    }
    // Only the squad is emptied; the persons' registry records are untouched.
    target->squad.Clear();
    return ESquadResult::kDone;
}

std::vector<ESquadFinding> CheckSquad(const CWorld& world, ClubRef club) {
    const CClub* target = world.FindClub(club);
    if (target == nullptr) {
        return {};
    }
    bool badName = false;
    int players = 0;
    int managers = 0;
    int committeePresidents = 0;
    int presidents = 0;
    bool presidentInSecondTeam = false;
    for (PersonId id : target->squad.Ids()) {
        const CPlayer* person = world.FindPerson(id);
        if (person == nullptr) {
            continue;
        }
        // The name check covers people of both teams.
        if (person->firstName.empty() || person->surname.empty()) {
            badName = true;
        }
        // Second-team people are only checked for being a president; they count toward no total.
        if (person->team != 0) {
            presidentInSecondTeam |= person->kind == staffkind::kPresident;
            continue;
        }
        // Other staff kinds count toward nothing. Example: 13 first-team persons of kind 0 give
        // kTooFewPlayers.
        switch (person->kind) {
            case 0:
                ++players;
                break;
            case staffkind::kManager:
                ++managers;
                break;
            case staffkind::kCommitteePresident:
                ++committeePresidents;
                break;
            case staffkind::kPresident:
                ++presidents;
                break;
            default:
                break;
        }
    }
    // Findings are pushed in enum order, each at most once.
    std::vector<ESquadFinding> findings;
    if (badName) {
        findings.push_back(ESquadFinding::kBadName);
    }
    if (players < kMinFirstTeamPlayers) {
        findings.push_back(ESquadFinding::kTooFewPlayers);
    }
    if (managers > 1) {
        findings.push_back(ESquadFinding::kTooManyManagers);
    }
    if (committeePresidents > 1) {
        findings.push_back(ESquadFinding::kTooManyCommitteePresidents);
    }
    if (presidents > 1) {
        findings.push_back(ESquadFinding::kTooManyPresidents);
    }
    if (presidentInSecondTeam) {
        findings.push_back(ESquadFinding::kPresidentInSecondTeam);
    }
    return findings;
}

std::string_view SquadFindingText(ESquadFinding finding) {
    switch (finding) {
        case ESquadFinding::kBadName:
            return ui::kSquadCheckBadName;
        case ESquadFinding::kTooFewPlayers:
            return ui::kSquadCheckTooFewPlayers;
        case ESquadFinding::kTooManyManagers:
            return ui::kSquadCheckOneManager;
        case ESquadFinding::kTooManyCommitteePresidents:
            return ui::kSquadCheckOneCommitteePresident;
        case ESquadFinding::kTooManyPresidents:
        // Both president findings share one message line.
        case ESquadFinding::kPresidentInSecondTeam:
            return ui::kSquadCheckOnePresident;
    }
    // A value outside the enumerators falls through the switch and gets an empty view.
    return {};
}

}  // namespace kadrex
