/*
 * Each factory builds an edit scope that names the clubs, persons and, where it applies, the
 * players-without-club list that an operation may change. It then wraps a call of a squad,
 * selection or duplicate operation in an operation command, so undo restores exactly those
 * records. Reporting adapts operations that return an ESquadResult to the boolean the operation
 * command expects, and copies the outcome to the caller's variable. None of these operations adds
 * records to the scope.
 */
#include "editing/peoplecommands.h"

#include <vector>

#include "base/uitexts.h"
#include "editing/operationcommand.h"
#include "world/club.h"
#include "world/country.h"
#include "world/nationalselection.h"
#include "world/world.h"

namespace kadrex {

namespace {

// Runs `operation`, hands its result to `result` when given; the command did something when it
// is kDone.
template <class Operation>
COperationCommand::Operation Reporting(ESquadResult* result, Operation operation) {
    // `result` is written whenever the operation runs, which is at the command's first Do, so the
    // variable it points to must still exist then. The scope argument is ignored.
    return [result, operation = std::move(operation)](CWorld& world, SEditScope&) {
        const ESquadResult ended = operation(world);
        if (result != nullptr) {
            *result = ended;
        }
        // Any outcome other than kDone counts as a refusal, so the history does not record the
        // command.
        return ended == ESquadResult::kDone;
    };
}

}  // namespace

std::unique_ptr<CCommand> SignFoundPersonCommand(ClubRef club, const SFoundPerson& row,
                                                 ESquadResult* result) {
    SEditScope scope;
    scope.AddClub(club);
    // A row without a club stands in the players-without-club list, so that list is put in the
    // scope instead, to be restored on undo.
    if (row.HasClub()) {
        scope.AddClub(row.club);
    } else {
        scope.clubless = true;
    }
    scope.persons.push_back(row.person);
    return MakeOperation(ui::kCmdSignPlayer, std::move(scope),
                         Reporting(result, [club, row](CWorld& world) {
                             return SignFoundPerson(world, club, row);
                         }));
}

std::unique_ptr<CCommand> MoveFoundPersonCommand(const SFoundPerson& row, ClubRef destination,
                                                 ESquadResult* result) {
    SEditScope scope;
    scope.AddClub(destination);
    if (row.HasClub()) {
        scope.AddClub(row.club);
    } else {
        scope.clubless = true;
    }
    scope.persons.push_back(row.person);
    return MakeOperation(ui::kCmdMovePlayerToClub, std::move(scope),
                         Reporting(result, [row, destination](CWorld& world) {
                             return MoveFoundPerson(world, row, destination);
                         }));
}

std::unique_ptr<CCommand> DeleteFoundPersonCommand(const SFoundPerson& row, ESquadResult* result) {
    SEditScope scope;
    // Only the row's own club is named; the person record is in the scope, so undo brings the
    // deleted person back.
    if (row.HasClub()) {
        scope.AddClub(row.club);
    }
    scope.persons.push_back(row.person);
    return MakeOperation(
        ui::kCmdDeletePlayer, std::move(scope),
        Reporting(result, [row](CWorld& world) { return DeleteFoundPerson(world, row); }));
}

std::unique_ptr<CCommand> RemoveFromSelectionCommand(std::span<const PersonId> persons) {
    SEditScope scope;
    scope.persons.assign(persons.begin(), persons.end());
    // The span only views the caller's ids, so the lambda gets its own copy to use when the
    // command is done later.
    std::vector<PersonId> ids(persons.begin(), persons.end());
    return MakeOperation(ui::kCmdRemoveFromSelection, std::move(scope),
                         [ids = std::move(ids)](CWorld& world, SEditScope&) {
                             return RemoveFromNationalSelection(world, ids);
                         });
}

std::unique_ptr<CCommand> RemoveDuplicateEntryCommand(const SSquadEntry& entry) {
    SEditScope scope;
    scope.AddClub(entry.club);
    scope.persons.push_back(entry.person);
    // The players-without-club list is in the scope because the entry's person is also taken out
    // of it.
    scope.clubless = true;
    return MakeOperation(
        ui::kCmdDeleteDuplicate, std::move(scope),
        [entry](CWorld& world, SEditScope&) { return RemoveDuplicateEntry(world, entry); });
}

}  // namespace kadrex
