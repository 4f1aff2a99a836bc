#pragma once
// The squad and club operations as undoable commands. Each names the records the operation
// may change; undo gives them back whole.

#include <memory>
#include <string>
#include <string_view>

#include "editing/command.h"
#include "world/clubfile.h"
#include "world/ids.h"
#include "world/squadoperations.h"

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

// Each command below runs the squad operation of the same name (world/squadoperations.h) with
// the records that operation names as its scope; `text` names it in the history. Where a
// command leaves a pointer for the operation's result or the new person's id, it is written
// when the command is first done (pushed), and must live until then.

// A staff member of `kind` (1..18) joins the squad of `club`.
std::unique_ptr<CCommand> NewClubStaffCommand(std::string_view text, ClubRef club, uint8_t kind,
                                              PersonId* created = nullptr);
// A staff member of `kind` joins the additional managers of `country`.
std::unique_ptr<CCommand> NewCountryStaffCommand(std::string_view text, int country, uint8_t kind,
                                                 PersonId* created = nullptr);
// The person leaves the squad of `club`, and the world unless the players without a club
// hold it too.
std::unique_ptr<CCommand> DeleteSquadEntryCommand(std::string_view text, ClubRef club,
                                                  PersonId person);
// The person of `from` moves to `destination` (its second team with bit 24).
std::unique_ptr<CCommand> TransferPersonCommand(std::string_view text, ClubRef from,
                                                PersonId person, ClubRef destination,
                                                ESquadResult* result = nullptr);
// The person of `otherClub` joins `club`.
std::unique_ptr<CCommand> SignPersonCommand(std::string_view text, ClubRef club, ClubRef otherClub,
                                            PersonId person, ESquadResult* result = nullptr);
// The additional manager leaves the list of `country`.
std::unique_ptr<CCommand> DeleteAdditionalManagerCommand(std::string_view text, int country,
                                                         PersonId person);
// The additional manager of `country` joins the squad of `destination`.
std::unique_ptr<CCommand> TransferAdditionalManagerCommand(std::string_view text, int country,
                                                           PersonId person, ClubRef destination,
                                                           ESquadResult* result = nullptr);
// The staff person of `club` becomes an additional manager of `country`.
std::unique_ptr<CCommand> EngageAdditionalManagerCommand(std::string_view text, int country,
                                                         ClubRef club, PersonId person,
                                                         ESquadResult* result = nullptr);

}  // namespace kadrex
