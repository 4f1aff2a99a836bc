#pragma once
// The squad and club operations (world/squadoperations.h) as undoable commands. Each names
// the records its operation may change; undo gives them back whole. A command that is refused
// changes nothing and leaves no edit; the operation's result is left in `*result` when given,
// so that the caller can say why.

#include <memory>
#include <span>
#include <string>

#include "editing/command.h"
#include "world/clubfile.h"
#include "world/ids.h"
#include "world/squadoperations.h"

namespace kadrex {

class CWorld;

// "Nouveau joueur" in the team of `club` shown (bit 24: the second team); the new person's id
// in `*created`.
std::unique_ptr<CCommand> NewPlayerCommand(ClubRef club, PersonId selectedBefore,
                                           PersonId* created = nullptr,
                                           ESquadResult* result = nullptr);
// A new staff member of kind 1..18 in the club.
std::unique_ptr<CCommand> NewClubStaffCommand(ClubRef club, uint8_t kind,
                                              PersonId* created = nullptr,
                                              ESquadResult* result = nullptr);
// "Supprimer entrée".
std::unique_ptr<CCommand> DeleteSquadEntryCommand(ClubRef club, PersonId person,
                                                  ESquadResult* result = nullptr);
// "Transférer joueur" from `from` to `destination` (bit 24: its second team).
std::unique_ptr<CCommand> TransferCommand(ClubRef from, PersonId person, ClubRef destination,
                                          ESquadResult* result = nullptr);
// "Signer joueur": the person of `otherClub` joins `club`.
std::unique_ptr<CCommand> SignCommand(ClubRef club, ClubRef otherClub, PersonId person,
                                      ESquadResult* result = nullptr);
// "Placer dans l'équipe 2" / "Placer dans l'équipe 1".
std::unique_ptr<CCommand> MoveToOtherTeamCommand(ClubRef club, PersonId person,
                                                 ESquadResult* result = nullptr);
// Dragging a player onto a number of the shirt-number view; the former holder is looked for in
// `world` now, as the operation will.
std::unique_ptr<CCommand> AssignShirtNumberCommand(const CWorld& world, ClubRef club,
                                                   PersonId person, uint8_t number,
                                                   ESquadResult* result = nullptr);
// "Transférer" of the fast transfers: the club that gives the person up is looked for in
// `world` now, as the operation will.
std::unique_ptr<CCommand> FastTransferCommand(const CWorld& world, int country, PersonId person,
                                              ClubRef destination, uint8_t shirtNumber,
                                              ESquadResult* result = nullptr);
// "Transférer vers club" and "Supprimer" of the players-without-club list.
std::unique_ptr<CCommand> TransferClublessCommand(std::span<const PersonId> persons,
                                                  ClubRef destination,
                                                  ESquadResult* result = nullptr);
std::unique_ptr<CCommand> DeleteClublessCommand(std::span<const PersonId> persons,
                                                ESquadResult* result = nullptr);

// "Créer club": a new club of `country` named `name` (Windows-1252); its id in `*created`.
std::unique_ptr<CCommand> CreateClubCommand(int country, std::string name,
                                            ClubId* created = nullptr,
                                            ESquadResult* result = nullptr);
// "Supprimer club" (the national team is refused).
std::unique_ptr<CCommand> DeleteClubCommand(const CWorld& world, ClubRef club,
                                            ESquadResult* result = nullptr);
// "Supprimer joueurs/managers du club". An empty squad is no edit.
std::unique_ptr<CCommand> RemoveClubPersonsCommand(ClubRef club, ESquadResult* result = nullptr);

// "Ecraser le club par un autre précédemment sauvegardé": the club of `world` becomes the club
// of the club file `bytes` (see LoadClubText: its former persons leave the world, the file's
// persons come in with new ids). Refused, changing nothing, when the bytes are not a whole
// club file; the reason is left in `*result` when given.
std::unique_ptr<CCommand> ReplaceClubCommand(const CWorld& world, ClubRef club, std::string bytes,
                                             EClubFileResult* result = nullptr);

}  // namespace kadrex
