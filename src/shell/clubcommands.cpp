#include "shell/clubcommands.h"

#include "base/strings.h"
#include "base/userinterface.h"
#include "world/club.h"
#include "world/clubfile.h"
#include "world/squadoperations.h"
#include "world/world.h"

namespace kadrex {

bool RemoveClubPersons(CUserInterface& ui, CWorld& world, ClubRef club) {
    if (world.FindClub(club) == nullptr || !ui.AskYesNo(Str(860))) {
        return false;
    }
    return RemoveAllClubPersons(world, club) == ESquadResult::kDone;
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
    if (SaveClubFile(*found, file) != EClubFileResult::kOk) {
        ui.Message(Str(798));
        return false;
    }
    return true;
}

EReplaceClubResult ReplaceClubFromFile(CUserInterface& ui, CWorld& world, ClubRef club,
                                       const std::filesystem::path& file) {
    if (!CanReplaceClub(club)) {
        ui.Message(Str(843));
        return EReplaceClubResult::kNationalTeam;
    }
    CClub* found = world.FindClub(WithoutSecondTeam(club));
    if (found == nullptr) {
        return EReplaceClubResult::kNoClub;
    }
    return LoadClubFile(*found, file) == EClubFileResult::kOk ? EReplaceClubResult::kReplaced
                                                              : EReplaceClubResult::kNotRead;
}

}  // namespace kadrex
