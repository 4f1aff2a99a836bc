#include "editing/squadcommands.h"

#include "base/uitexts.h"
#include "editing/operationcommand.h"
#include "world/club.h"
#include "world/world.h"

namespace kadrex {

std::unique_ptr<CCommand> RemoveClubPersonsCommand(ClubRef club) {
    SEditScope scope;
    scope.AddClub(club);
    return MakeOperation(ui::kCmdRemoveClubPersons, std::move(scope),
                         [club](CWorld& world, SEditScope&) {
                             CClub* found = world.FindClub(WithoutSecondTeam(club));
                             if (found == nullptr || found->squad.Count() == 0) {
                                 return false;
                             }
                             found->squad.Clear();
                             return true;
                         });
}

std::unique_ptr<CCommand> ReplaceClubCommand(const CWorld& world, ClubRef club, std::string bytes,
                                             EClubFileResult* result) {
    // The former persons leave the world and the file's persons come in.
    SEditScope scope;
    scope.AddClubWithSquad(world, club);
    return MakeOperation(
        ui::kCmdReplaceClub, std::move(scope),
        [club, bytes = std::move(bytes), result](CWorld& world, SEditScope& scope) {
            CClub* found = world.FindClub(WithoutSecondTeam(club));
            if (found == nullptr) {
                return false;
            }
            const CSquadList former = found->squad;
            const EClubFileResult read = LoadClubText(*found, bytes);
            if (result != nullptr) {
                *result = read;
            }
            if (read != EClubFileResult::kOk) {
                return false;
            }
            for (PersonId id : found->squad.Ids()) {
                if (!former.Contains(id)) {
                    scope.persons.push_back(id);
                }
            }
            return true;
        });
}

namespace {

// Passes an operation's result to the caller's variable, when there is one.
bool Report(ESquadResult outcome, ESquadResult* result) {
    if (result != nullptr) {
        *result = outcome;
    }
    return outcome == ESquadResult::kDone;
}

}  // namespace

std::unique_ptr<CCommand> NewClubStaffCommand(std::string_view text, ClubRef club, uint8_t kind,
                                              PersonId* created) {
    SEditScope scope;
    scope.AddClub(club);
    return MakeOperation(text, std::move(scope),
                         [club, kind, created](CWorld& world, SEditScope& scope) {
                             const SNewPersonResult made = NewClubStaffMember(world, club, kind);
                             if (made.result != ESquadResult::kDone) {
                                 return false;
                             }
                             scope.persons.push_back(made.person);
                             if (created != nullptr) {
                                 *created = made.person;
                             }
                             return true;
                         });
}

std::unique_ptr<CCommand> NewCountryStaffCommand(std::string_view text, int country, uint8_t kind,
                                                 PersonId* created) {
    SEditScope scope;
    scope.managerCountries.push_back(country);
    return MakeOperation(
        text, std::move(scope), [country, kind, created](CWorld& world, SEditScope&) {
            const SNewPersonResult made = NewCountryStaffMember(world, country, kind);
            if (made.result != ESquadResult::kDone) {
                return false;
            }
            if (created != nullptr) {
                *created = made.person;
            }
            return true;
        });
}

std::unique_ptr<CCommand> DeleteSquadEntryCommand(std::string_view text, ClubRef club,
                                                  PersonId person) {
    SEditScope scope;
    scope.AddClub(club);
    scope.persons.push_back(person);
    return MakeOperation(text, std::move(scope), [club, person](CWorld& world, SEditScope&) {
        return DeleteSquadEntry(world, club, person).result == ESquadResult::kDone;
    });
}

std::unique_ptr<CCommand> TransferPersonCommand(std::string_view text, ClubRef from,
                                                PersonId person, ClubRef destination,
                                                ESquadResult* result) {
    SEditScope scope;
    scope.AddClub(from);
    scope.AddClub(destination);
    scope.persons.push_back(person);
    return MakeOperation(
        text, std::move(scope), [from, person, destination, result](CWorld& world, SEditScope&) {
            return Report(TransferPerson(world, from, person, destination), result);
        });
}

std::unique_ptr<CCommand> SignPersonCommand(std::string_view text, ClubRef club, ClubRef otherClub,
                                            PersonId person, ESquadResult* result) {
    SEditScope scope;
    scope.AddClub(club);
    scope.AddClub(otherClub);
    scope.persons.push_back(person);
    return MakeOperation(text, std::move(scope),
                         [club, otherClub, person, result](CWorld& world, SEditScope&) {
                             return Report(SignPerson(world, club, otherClub, person), result);
                         });
}

std::unique_ptr<CCommand> DeleteAdditionalManagerCommand(std::string_view text, int country,
                                                         PersonId person) {
    SEditScope scope;
    scope.managerCountries.push_back(country);
    return MakeOperation(text, std::move(scope), [country, person](CWorld& world, SEditScope&) {
        return DeleteAdditionalManager(world, country, person).result == ESquadResult::kDone;
    });
}

std::unique_ptr<CCommand> TransferAdditionalManagerCommand(std::string_view text, int country,
                                                           PersonId person, ClubRef destination,
                                                           ESquadResult* result) {
    SEditScope scope;
    scope.managerCountries.push_back(country);
    scope.AddClub(destination);
    return MakeOperation(
        text, std::move(scope),
        [country, person, destination, result](CWorld& world, SEditScope& scope) {
            if (!Report(TransferAdditionalManager(world, country, person, destination), result)) {
                return false;
            }
            scope.persons.push_back(person);  // new in the registry
            return true;
        });
}

std::unique_ptr<CCommand> EngageAdditionalManagerCommand(std::string_view text, int country,
                                                         ClubRef club, PersonId person,
                                                         ESquadResult* result) {
    SEditScope scope;
    scope.managerCountries.push_back(country);
    scope.AddClub(club);
    scope.persons.push_back(person);
    return MakeOperation(
        text, std::move(scope), [country, club, person, result](CWorld& world, SEditScope&) {
            return Report(EngageAdditionalManager(world, country, club, person), result);
        });
}

}  // namespace kadrex
