/*
 * Runs the player search and the commands on its result rows. CPersonMatcher puts the criteria
 * into search form once, and Matches compares each person against them. SearchPersons walks every
 * club squad of each country, then the players-without-club list, and looks each id up through a
 * single CPersonCursor. It keeps a (person, club) row for each match, with club 0 marking the
 * list. The sign, move and delete commands branch on whether a row has a club: they either call
 * the squad operations or handle the players-without-club list themselves.
 */
#include "world/personsearch.h"

#include <algorithm>

#include "world/club.h"
#include "world/country.h"
#include "world/personcursor.h"
#include "world/personnames.h"
#include "world/player.h"
#include "world/world.h"

namespace kadrex {

namespace {

// The field is put into search form in a stack buffer of kMaxFoldedName bytes; SearchFormInto's
// result is the length used, so the view covers only the bytes written.
bool FieldMatches(std::string_view field, const std::string& pattern) {
    char form[kMaxFoldedName];
    return WildcardMatch(std::string_view(form, SearchFormInto(field, form)), pattern);
}

}  // namespace

CPersonMatcher::CPersonMatcher(const SPersonSearch& search)
    : first_(SearchForm(search.firstName)),
      surname_(SearchForm(search.surname)),
      third_(SearchForm(search.nickname)) {}

// An empty pattern skips its criterion. An empty nickname or pseudonym is passed over rather than
// tested, so a pattern that would accept an empty text (such as "*") still needs a non-empty
// field.
bool CPersonMatcher::Matches(const CPlayer& person) const {
    if (!surname_.empty() && !FieldMatches(person.surname.view(), surname_)) {
        return false;
    }
    if (!first_.empty() && !FieldMatches(person.firstName.view(), first_)) {
        return false;
    }
    if (third_.empty()) {
        return true;
    }
    if (!person.nickname.empty() && FieldMatches(person.nickname.view(), third_)) {
        return true;
    }
    return !person.pseudonym.empty() && FieldMatches(person.pseudonym.view(), third_);
}

// One cursor serves every lookup. The club of a row is the key of the country's club map, and ids
// that resolve to no person are skipped.
std::vector<SFoundPerson> SearchPersons(const CWorld& world, const SPersonSearch& search) {
    const CPersonMatcher matcher(search);
    CPersonCursor persons(world);
    std::vector<SFoundPerson> rows;
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        for (const auto& [id, club] : world.Country(n).Clubs()) {
            for (PersonId person : club->squad.Ids()) {
                const CPlayer* found = persons.Find(person);
                if (found != nullptr && matcher.Matches(*found)) {
                    rows.push_back({person, id});
                }
            }
        }
    }
    for (PersonId person : world.clubless) {
        const CPlayer* found = persons.Find(person);
        if (found != nullptr && matcher.Matches(*found)) {
            rows.push_back({person, 0});
        }
    }
    return rows;
}

// Every refusal returns before anything is written, so a refused command leaves the world as it
// was. The target is looked up with its second-team part removed by WithoutSecondTeam.
ESquadResult SignFoundPerson(CWorld& world, ClubRef club, const SFoundPerson& row) {
    if (row.HasClub()) {
        return SignPerson(world, club, row.club, row.person);
    }
    CClub* target = world.FindClub(WithoutSecondTeam(club));
    if (target == nullptr) {
        return ESquadResult::kNoClub;
    }
    CPlayer* person = world.FindPerson(row.person);
    // The person must exist in the registry and also stand in the players-without-club list;
    // either failure gives kNoPerson.
    const auto listed = std::find(world.clubless.begin(), world.clubless.end(), row.person);
    if (person == nullptr || listed == world.clubless.end()) {
        return ESquadResult::kNoPerson;
    }
    if (!target->AddPerson(row.person)) {
        return ESquadResult::kSquadFull;
    }
    // These updates come only after AddPerson succeeded. The joined year is raised to
    // kEarliestTransferYear when earlier and is otherwise kept.
    person->shirtNumbers[0] = 0;
    person->joinedYear = std::max(person->joinedYear, kEarliestTransferYear);
    // Erase-remove drops every occurrence of the id, not only the one found above.
    world.clubless.erase(std::remove(world.clubless.begin(), world.clubless.end(), row.person),
                         world.clubless.end());
    return ESquadResult::kDone;
}

ESquadResult MoveFoundPerson(CWorld& world, const SFoundPerson& row, ClubRef destination) {
    if (row.HasClub()) {
        return TransferPerson(world, row.club, row.person, destination);
    }
    // TransferClubless takes a list of ids, so the single person is wrapped in a one-element
    // array; only the result of its outcome is returned.
    const PersonId persons[] = {row.person};
    return TransferClubless(world, persons, destination).result;
}

ESquadResult DeleteFoundPerson(CWorld& world, const SFoundPerson& row) {
    if (!row.HasClub()) {
        return ESquadResult::kNoClub;
    }
    return DeleteSquadEntry(world, row.club, row.person).result;
}

}  // namespace kadrex
