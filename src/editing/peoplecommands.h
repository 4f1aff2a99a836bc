#pragma once
// The edits of the person-list views (search results, quick transfers, players without club,
// duplicates, national selection) as undoable commands; the quick transfer and the players
// without club use the squad commands (editing/squadcommands.h). Each names the records it may
// change; undo gives them back whole.

#include <memory>
#include <span>

#include "editing/command.h"
#include "world/duplicatefinder.h"
#include "world/ids.h"
#include "world/personsearch.h"
#include "world/squadoperations.h"

namespace kadrex {

class CWorld;

// The result list of the player search (world/personsearch.h); `result`, when given, receives
// how the operation ended.
// "Signer joueur" of the row's person into `club`.
std::unique_ptr<CCommand> SignFoundPersonCommand(ClubRef club, const SFoundPerson& row,
                                                 ESquadResult* result = nullptr);
// "Déplacer joueur vers club" of the row's person to `destination`.
std::unique_ptr<CCommand> MoveFoundPersonCommand(const SFoundPerson& row, ClubRef destination,
                                                 ESquadResult* result = nullptr);
// "Supprimer joueur" of the row's person.
std::unique_ptr<CCommand> DeleteFoundPersonCommand(const SFoundPerson& row,
                                                   ESquadResult* result = nullptr);

// "Retirer de la sélection nationale": the selection flag of each person cleared. Refused when
// none of them carries it.
std::unique_ptr<CCommand> RemoveFromSelectionCommand(std::span<const PersonId> persons);

// "delplayer1" / "delplayer2": the entry's person leaves its club's squad and the
// players-without-club list. Refused when he stands in neither.
std::unique_ptr<CCommand> RemoveDuplicateEntryCommand(const SSquadEntry& entry);

}  // namespace kadrex
