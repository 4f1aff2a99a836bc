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

}  // namespace kadrex
