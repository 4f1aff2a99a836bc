#pragma once
// The changes of the administration menu as undoable edits, one per entry, named by the entry
// (the administration tools speak English). Each edit keeps a copy of exactly the records its
// operation names beforehand (admin/admintools.h), so undo gives the world back as it was.
//
// A factory returns nullptr when the operation would change nothing (no edit is then made);
// the count of the result message is left in `*count` (when given) by the edit's first Do,
// which the document runs as the edit is pushed.

#include <cstdint>
#include <memory>
#include <vector>

#include "admin/zestplayermapping.h"
#include "editing/command.h"
#include "world/ids.h"

namespace kadrex {

class CNamePool;
class CWorld;

// "Replace all yellow shoes with black ones" over `clubs` (a club, the clubs of a country or
// of the world): the number of persons whose shoes became black.
std::unique_ptr<CCommand> YellowShoesCommand(const CWorld& world, std::vector<ClubId> clubs,
                                             int* count);
// "Rename country staffnames" with the names files' lists `names` and the draws of a generator
// seeded with `seed`.
std::unique_ptr<CCommand> RenameStaffCommand(const CWorld& world, int country,
                                             std::shared_ptr<const CNamePool> names, uint32_t seed);
// "Rename country stadiums".
std::unique_ptr<CCommand> RenameStadiumsCommand(const CWorld& world, int country);
// "Clear Historical data (Match records)" and "(1st league stats)".
std::unique_ptr<CCommand> ClearMatchRecordsCommand(const CWorld& world, int country);
std::unique_ptr<CCommand> ClearLeagueStatsCommand(const CWorld& world, int country);
// "Update spain nicknames from other DB": the nicknames of country 45 of `world` from those of
// `other` (read now; the edit does not keep the other world). `*count`: persons found.
std::unique_ptr<CCommand> UpdateNicknamesCommand(const CWorld& world, const CWorld& other,
                                                 bool reset, int* count);
// "Change tactical education from 0 to 3".
std::unique_ptr<CCommand> TacticalEducationCommand(const CWorld& world, int* count);
// "Check for invalid days of birth (1920 and 1900)".
std::unique_ptr<CCommand> BirthDatesCommand(const CWorld& world, int* count);
// "Delete staff (except manager, chairman, president)": `*count` persons removed.
std::unique_ptr<CCommand> DeleteStaffCommand(const CWorld& world, int* count);
// "Map Zest Pitch06 player IDs": the Zest ids that `run` found stored in the persons.
std::unique_ptr<CCommand> ZestIdsCommand(const CWorld& world, SPlayerMappingRun run,
                                         bool overwrite);

}  // namespace kadrex
