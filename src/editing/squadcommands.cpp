#include "editing/squadcommands.h"

#include "base/uitexts.h"
#include "competitions/competitionid.h"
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

std::unique_ptr<CCommand> CreateClubCommand(int country, std::string name, ClubId* created) {
    return MakeOperation(
        ui::kCmdCreateClub, {},
        [country, name = std::move(name), created](CWorld& world, SEditScope& scope) {
            if (!IsCountryIndex(country)) {
                return false;
            }
            CCountry& home = world.Country(country);
            if (home.ClubCount() >= kMaxClubListEntries) {
                return false;
            }
            CClub* club = home.CreateClub();
            if (club == nullptr) {
                return false;
            }
            for (int k = 0; k < kLanguageCount; ++k) {
                club->SetName(k, name);
            }
            home.RebuildTextNumbering();
            scope.AddClub(club->id);
            if (created != nullptr) {
                *created = club->id;
            }
            return true;
        });
}

std::unique_ptr<CCommand> DeleteClubCommand(const CWorld& world, ClubRef club) {
    // Every club of the country may lose a partner or rival, and every league of it a team.
    SEditScope scope;
    const int country = CountryOf(club);
    if (IsCountryIndex(country)) {
        for (const auto& [id, other] : world.Country(country).Clubs()) {
            scope.AddClub(id);
        }
        for (int number = 0; number < CCountry::kLeagueNumbers; ++number) {
            scope.leagues.push_back(CompetitionId(country, kKindLeague, number));
        }
    }
    return MakeOperation(ui::kCmdDeleteClub, std::move(scope), [club](CWorld& world, SEditScope&) {
        const int country = CountryOf(club);
        if (!IsCountryIndex(country) ||
            !world.Country(country).DeleteClub(WithoutSecondTeam(club))) {
            return false;
        }
        world.Country(country).RebuildTextNumbering();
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
