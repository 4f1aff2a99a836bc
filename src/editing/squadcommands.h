#pragma once
// The squad and club operations as undoable commands. Each names the records the operation
// may change; undo gives them back whole.

#include <memory>
#include <string>

#include "editing/command.h"
#include "world/clubfile.h"
#include "world/ids.h"

namespace kadrex {

class CWorld;

// "Supprimer joueurs/managers du club": the club's squad emptied, first entry first. Its
// persons stay in the registry, in no squad. Refused for an unknown or empty club.
std::unique_ptr<CCommand> RemoveClubPersonsCommand(ClubRef club);

// "Ecraser le club par un autre précédemment sauvegardé": the club of `world` becomes the club
// of the club file `bytes` (see LoadClubText: its former persons leave the world, the file's
// persons come in with new ids). Refused, changing nothing, when the bytes are not a whole
// club file; the reason is left in `*result` when given.
std::unique_ptr<CCommand> ReplaceClubCommand(const CWorld& world, ClubRef club, std::string bytes,
                                             EClubFileResult* result = nullptr);

}  // namespace kadrex
