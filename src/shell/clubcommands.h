#pragma once
// The club commands of the main window's club menu that need no view of their own: removing
// a club's people, saving a club to a club file and replacing a club by a saved one. The
// changes are undoable edits of the document. Questions and messages go through the user
// interface.

#include <filesystem>

#include "world/ids.h"

namespace kadrex {

class CDocument;
class CUserInterface;
class CWorld;

// "Supprimer joueurs/managers du club": asks string 860; yes empties the club's squad, first
// entry first. The persons stay in the registry but belong to no squad. True when it emptied
// the squad; false when the user declined or there is no such club.
bool RemoveClubPersons(CUserInterface& ui, CDocument& document, ClubRef club);

// Whether a club may be replaced by a saved one: every club but a national team.
bool CanReplaceClub(ClubRef club);

// "Sauvegarder club": writes the club's club file; string 798 when it could not be written.
// True when written.
bool SaveClubToFile(CUserInterface& ui, const CWorld& world, ClubRef club,
                    const std::filesystem::path& file);

// How replacing a club by a saved one ended.
enum class EReplaceClubResult { kReplaced, kNationalTeam, kNoClub, kNotRead };

// "Ecraser le club par un autre précédemment sauvegardé": a national team is refused with
// string 843; otherwise the club is replaced by the club file's club (nothing changes when
// the file cannot be read as a club file).
EReplaceClubResult ReplaceClubFromFile(CUserInterface& ui, CDocument& document, ClubRef club,
                                       const std::filesystem::path& file);

}  // namespace kadrex
