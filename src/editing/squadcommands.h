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

// The most entries a country's club list may hold for "Créer club" to add one.
inline constexpr int kMaxClubListEntries = 511;

// "Créer club": a new club of `country` (new id, located there, stadium flag bit 7) named
// `name` (Windows-1252) in all five languages, names and second names. Refused when the
// country's club list holds 511 entries or more, or no local number is free. The id of the
// club created is left in `*created` when given.
std::unique_ptr<CCommand> CreateClubCommand(int country, std::string name,
                                            ClubId* created = nullptr);

// "Supprimer club": the club leaves its country; partner and first and second rival references
// to it in the country's clubs become 0, its first- and second-team ids leave the country's
// leagues (kind 1, numbers 0..19). Its persons stay in the registry, in no squad. Refused for
// the national team and unknown clubs.
std::unique_ptr<CCommand> DeleteClubCommand(const CWorld& world, ClubRef club);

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
