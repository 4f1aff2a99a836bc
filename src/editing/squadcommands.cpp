/*
 * Wraps each squad and club operation in an operation command: the factory names, when built, the
 * clubs and persons the operation may change, and the lambda runs the operation later on the world
 * it is given. Done turns the operation's result into the lambda's yes or no. Operations that make
 * records add the new ids to the scope only once those exist. The `created` and `result` pointers
 * are captured by value and written when the operation runs, so their targets must still be alive
 * then.
 */
#include "editing/squadcommands.h"

#include <vector>

#include "base/uitexts.h"
#include "competitions/competitionid.h"
#include "editing/operationcommand.h"
#include "world/club.h"
#include "world/shirtnumbers.h"
#include "world/world.h"

namespace kadrex {

namespace {

// Leaves `value` in `*out` when asked for, and says whether the operation was done.
bool Done(ESquadResult value, ESquadResult* out) {
    // `out` may be null when the caller does not want the reason.
    if (out != nullptr) {
        *out = value;
    }
    // Only kDone counts; every other result makes the lambda return false, so the command is
    // refused.
    return value == ESquadResult::kDone;
}

// Builds the scope named before the operation runs; `clubs` go through AddClub, which is given
// refs that may carry bit 24.
SEditScope ClubsAndPersons(std::initializer_list<ClubRef> clubs,
                           std::span<const PersonId> persons) {
    SEditScope scope;
    for (ClubRef club : clubs) {
        scope.AddClub(club);
    }
    for (PersonId person : persons) {
        // Id 0 names no person and is dropped, so a caller may pass a slot that holds no one.
        if (person != 0) {
            scope.persons.push_back(person);
        }
    }
    return scope;
}

// The club of `country` whose squad holds the person, first in club order; 0 when none.
ClubId ClubHolding(const CWorld& world, int country, PersonId person) {
    // Guards Country(), which is only called with a valid country number.
    if (!IsCountryIndex(country)) {
        return 0;
    }
    // Clubs are walked in the order Clubs() gives them; the first squad holding the person wins.
    for (const auto& [id, club] : world.Country(country).Clubs()) {
        if (club->HasPerson(person)) {
            return id;
        }
    }
    return 0;
}

}  // namespace

std::unique_ptr<CCommand> NewPlayerCommand(ClubRef club, PersonId selectedBefore, PersonId* created,
                                           ESquadResult* result) {
    // The scope holds only the club: the new person has no id until NewPlayer runs.
    return MakeOperation(ui::kSquadNewPlayer, ClubsAndPersons({club}, {}),
                         [=](CWorld& world, SEditScope& scope) {
                             const SNewPersonResult made = NewPlayer(world, club, selectedBefore);
                             // On refusal nothing is appended, so the scope stays as it was built.
                             if (!Done(made.result, result)) {
                                 return false;
                             }
                             // The new id joins the scope after the operation, because it did not
                             // exist when the command was built.
                             scope.persons.push_back(made.person);
                             if (created != nullptr) {
                                 *created = made.person;
                             }
                             return true;
                         });
}

// Same pattern as NewPlayerCommand: club named up front, new staff id appended once made.
std::unique_ptr<CCommand> NewClubStaffCommand(ClubRef club, uint8_t kind, PersonId* created,
                                              ESquadResult* result) {
    return MakeOperation(ui::kSquadNewStaff, ClubsAndPersons({club}, {}),
                         [=](CWorld& world, SEditScope& scope) {
                             const SNewPersonResult made = NewClubStaffMember(world, club, kind);
                             if (!Done(made.result, result)) {
                                 return false;
                             }
                             scope.persons.push_back(made.person);
                             if (created != nullptr) {
                                 *created = made.person;
                             }
                             return true;
                         });
}

std::unique_ptr<CCommand> DeleteSquadEntryCommand(ClubRef club, PersonId person,
                                                  ESquadResult* result) {
    // A one-element array, so it converts to the span ClubsAndPersons takes.
    const PersonId persons[] = {person};
    return MakeOperation(ui::kSquadDeleteEntry, ClubsAndPersons({club}, persons),
                         [=](CWorld& world, SEditScope&) {
                             return Done(DeleteSquadEntry(world, club, person).result, result);
                         });
}

std::unique_ptr<CCommand> TransferCommand(ClubRef from, PersonId person, ClubRef destination,
                                          ESquadResult* result) {
    const PersonId persons[] = {person};
    // Both clubs are named, since the person leaves one squad and joins the other.
    return MakeOperation(ui::kSquadTransfer, ClubsAndPersons({from, destination}, persons),
                         [=](CWorld& world, SEditScope&) {
                             return Done(TransferPerson(world, from, person, destination), result);
                         });
}

std::unique_ptr<CCommand> SignCommand(ClubRef club, ClubRef otherClub, PersonId person,
                                      ESquadResult* result) {
    const PersonId persons[] = {person};
    // Both clubs are named, as the person moves from `otherClub` to `club`.
    return MakeOperation(ui::kSquadSign, ClubsAndPersons({club, otherClub}, persons),
                         [=](CWorld& world, SEditScope&) {
                             return Done(SignPerson(world, club, otherClub, person), result);
                         });
}

std::unique_ptr<CCommand> MoveToOtherTeamCommand(ClubRef club, PersonId person,
                                                 ESquadResult* result) {
    const PersonId persons[] = {person};
    return MakeOperation(ui::kSquadOtherTeam, ClubsAndPersons({}, persons),
                         [=](CWorld& world, SEditScope&) {
                             return Done(MoveToOtherTeam(world, club, person), result);
                         });
}

std::unique_ptr<CCommand> AssignShirtNumberCommand(const CWorld& world, ClubRef club,
                                                   PersonId person, uint8_t number,
                                                   ESquadResult* result) {
    // The number's current holder is looked up now and named with the person, because assigning
    // the number may change that holder too.
    const PersonId persons[] = {person, ShirtNumberHolder(world, club, number)};
    return MakeOperation(ui::kNumbersTitle, ClubsAndPersons({}, persons),
                         [=](CWorld& world, SEditScope&) {
                             return Done(AssignShirtNumber(world, club, person, number), result);
                         });
}

std::unique_ptr<CCommand> FastTransferCommand(const CWorld& world, int country, PersonId person,
                                              ClubRef destination, uint8_t shirtNumber,
                                              ESquadResult* result) {
    const PersonId persons[] = {person};
    SEditScope scope = ClubsAndPersons({destination}, persons);
    // The giving club is found now so its record is in the scope; when no club of the country
    // holds the person only the destination is named.
    if (const ClubId from = ClubHolding(world, country, person); from != 0) {
        scope.AddClub(from);
    }
    return MakeOperation(ui::kSquadFastTransfer, std::move(scope), [=](CWorld& world, SEditScope&) {
        return Done(FastTransfer(world, country, person, destination, shirtNumber), result);
    });
}

std::unique_ptr<CCommand> TransferClublessCommand(std::span<const PersonId> persons,
                                                  ClubRef destination, ESquadResult* result) {
    SEditScope scope = ClubsAndPersons({destination}, persons);
    // Marks the players-without-club list as part of the scope, since these persons are taken from
    // it.
    scope.clubless = true;
    // The span does not own its ids, so they are copied into the lambda, which runs after the
    // caller's storage may be gone.
    std::vector<PersonId> chosen(persons.begin(), persons.end());
    return MakeOperation(ui::kClublessTransfer, std::move(scope),
                         [=, chosen = std::move(chosen)](CWorld& world, SEditScope&) {
                             return Done(TransferClubless(world, chosen, destination).result,
                                         result);
                         });
}

std::unique_ptr<CCommand> DeleteClublessCommand(std::span<const PersonId> persons,
                                                ESquadResult* result) {
    SEditScope scope = ClubsAndPersons({}, persons);
    // The list is named here too, as the chosen persons are removed from it.
    scope.clubless = true;
    std::vector<PersonId> chosen(persons.begin(), persons.end());
    return MakeOperation(ui::kClublessDelete, std::move(scope),
                         [=, chosen = std::move(chosen)](CWorld& world, SEditScope&) {
                             return Done(DeleteClubless(world, chosen).result, result);
                         });
}

std::unique_ptr<CCommand> CreateClubCommand(int country, std::string name, ClubId* created,
                                            ESquadResult* result) {
    // The scope starts empty; the new club is added only after CreateClub gives its id.
    return MakeOperation(ui::kCmdCreateClub, {},
                         [=, name = std::move(name)](CWorld& world, SEditScope& scope) {
                             const SNewClubResult made = CreateClub(world, country, name);
                             if (!Done(made.result, result)) {
                                 return false;
                             }
                             scope.AddClub(made.club);
                             if (created != nullptr) {
                                 *created = made.club;
                             }
                             return true;
                         });
}

std::unique_ptr<CCommand> DeleteClubCommand(const CWorld& world, ClubRef club,
                                            ESquadResult* result) {
    // Every club of the country may lose a partner or rival, every league of it a team.
    SEditScope scope;
    // For a club ref whose country is not valid the scope stays empty and DeleteClub gives the
    // result.
    const int country = CountryOf(club);
    if (IsCountryIndex(country)) {
        for (const auto& [id, other] : world.Country(country).Clubs()) {
            scope.AddClub(id);
        }
        // Every league number 0..kLeagueNumbers-1 is named without checking whether such a league
        // exists.
        for (int number = 0; number < CCountry::kLeagueNumbers; ++number) {
            scope.leagues.push_back(CompetitionId(country, kKindLeague, number));
        }
    }
    return MakeOperation(ui::kCmdDeleteClub, std::move(scope), [=](CWorld& world, SEditScope&) {
        return Done(DeleteClub(world, club).result, result);
    });
}

std::unique_ptr<CCommand> RemoveClubPersonsCommand(ClubRef club, ESquadResult* result) {
    return MakeOperation(ui::kCmdRemoveClubPersons, ClubsAndPersons({club}, {}),
                         [=](CWorld& world, SEditScope&) {
                             const CClub* found = world.FindClub(club);
                             // An empty squad is refused before the operation runs, so `*result`
                             // is left unwritten in that case; a missing club falls through and
                             // the operation reports it.
                             if (found != nullptr && found->squad.Count() == 0) {
                                 return false;
                             }
                             return Done(RemoveAllClubPersons(world, club), result);
                         });
}

std::unique_ptr<CCommand> ReplaceClubCommand(const CWorld& world, ClubRef club, std::string bytes,
                                             EClubFileResult* result) {
    // The former persons leave the world and the file's persons come in.
    SEditScope scope;
    // The club and its present squad are named now, so undo can bring back the persons the file
    // replaces.
    scope.AddClubWithSquad(world, club);
    return MakeOperation(
        ui::kCmdReplaceClub, std::move(scope),
        [club, bytes = std::move(bytes), result](CWorld& world, SEditScope& scope) {
            // Bit 24 is cleared so a second-team ref reaches the club record itself.
            CClub* found = world.FindClub(WithoutSecondTeam(club));
            if (found == nullptr) {
                return false;
            }
            // A copy of the squad from before the load, taken because LoadClubText replaces the
            // squad in place.
            const CSquadList former = found->squad;
            const EClubFileResult read = LoadClubText(*found, bytes);
            // The read result is left for the caller before the check, so a refusal still carries
            // its reason.
            if (result != nullptr) {
                *result = read;
            }
            if (read != EClubFileResult::kOk) {
                return false;
            }
            // Only ids not in the former squad are appended: these are the persons the file
            // brought in, while the former ones are already in the scope.
            for (PersonId id : found->squad.Ids()) {
                if (!former.Contains(id)) {
                    scope.persons.push_back(id);
                }
            }
            return true;
        });
}

}  // namespace kadrex
