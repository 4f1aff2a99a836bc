/*
 * Carries out the club menu commands that need no view of their own. Each finds the club by
 * WithoutSecondTeam(club), and a change is pushed onto the document as one undoable command.
 */
#include "shell/clubcommands.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/strings.h"
#include "base/userinterface.h"
#include "editing/document.h"
#include "editing/squadcommands.h"
#include "world/club.h"
#include "platform/wholefile.h"
#include "world/clubfile.h"
#include "world/world.h"

namespace kadrex {

bool RemoveClubPersons(CUserInterface& ui, CDocument& document, ClubRef club) {
    // The club is looked up before asking, so a missing club gives false without any question.
    if (document.World().FindClub(WithoutSecondTeam(club)) == nullptr || !ui.AskYesNo(Str(860))) {
        return false;
    }
    // An empty squad is left as it is: no edit.
    document.Push(RemoveClubPersonsCommand(club));
    return true;
}

bool CanReplaceClub(ClubRef club) {
    return LocalNumber(club) != kNationalTeamLocal;
}

bool SaveClubToFile(CUserInterface& ui, const CWorld& world, ClubRef club,
                    const std::filesystem::path& file) {
    const CClub* found = world.FindClub(WithoutSecondTeam(club));
    if (found == nullptr) {
        return false;
    }
    // Only a failed write is told (string 798); a missing club is a silent false.
    if (SaveClubFile(*found, file) != EClubFileResult::kOk) {
        ui.Message(Str(798));
        return false;
    }
    return true;
}

EReplaceClubResult ReplaceClubFromFile(CUserInterface& ui, CDocument& document, ClubRef club,
                                       const std::filesystem::path& file) {
    // The national-team check comes first and is the only case with a message; a missing club
    // returns kNoClub silently.
    if (!CanReplaceClub(club)) {
        ui.Message(Str(843));
        return EReplaceClubResult::kNationalTeam;
    }
    if (document.World().FindClub(WithoutSecondTeam(club)) == nullptr) {
        return EReplaceClubResult::kNoClub;
    }
    // The file is read whole; an unreadable file gives kNotRead without a message.
    std::optional<std::string> text = platform::ReadWholeFile<std::string>(file);
    if (!text) {
        return EReplaceClubResult::kNotRead;
    }
    // A Push that refuses the text (not a club file) also ends as kNotRead, leaving the world
    // unchanged.
    return document.Push(ReplaceClubCommand(document.World(), club, std::move(*text)))
               ? EReplaceClubResult::kReplaced
               : EReplaceClubResult::kNotRead;
}

}  // namespace kadrex
