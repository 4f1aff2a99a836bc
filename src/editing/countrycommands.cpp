/*
 * Builds the country editor's undoable edits with MakeOperation. Each factory chooses a scope of
 * countries, clubs, leagues or competition trees covering the records the change can touch. It
 * pairs that scope with a lambda that makes the change on the world it receives and returns false
 * when nothing changed, which refuses the edit. Outcomes and new numbers go back through optional
 * out pointers, written whenever the lambda runs. Lambdas capture by value, and a world passed to
 * a factory is used only to build the scope; the change is made on the world the lambda receives.
 */
#include "editing/countrycommands.h"

#include "base/countryuitexts.h"
#include "competitions/dbleague.h"
#include "editing/operationcommand.h"
#include "world/countrylists.h"
#include "world/world.h"

namespace kadrex {

namespace {

// With `tree` set, the scope also names the country's competition tree; the referee, stadium and
// manager edits pass false.
SEditScope CountryScope(int country, bool tree) {
    SEditScope scope;
    scope.countries.push_back(country);
    if (tree) {
        scope.competitionTrees.push_back(country);
    }
    return scope;
}

// The clubs are listed as the world holds them when the edit is built. An invalid index gives an
// empty scope instead of calling Country.
SEditScope ClubsOf(const CWorld& world, int country) {
    SEditScope scope;
    if (IsCountryIndex(country)) {
        for (const auto& [id, club] : world.Country(country).Clubs()) {
            scope.AddClub(id);
        }
    }
    return scope;
}

}  // namespace

std::unique_ptr<CCommand> ApplyLeagueSystemCommand(int country, int specific,
                                                   const LevelCounts& shape,
                                                   const LevelRules& rules,
                                                   EApplyLeagueSystem* result) {
    return MakeOperation(ui::kEditLeagueSystem, CountryScope(country, true),
                         [=](CWorld& world, SEditScope&) {
                             // The outcome is reported before the return. Any outcome other than
                             // kUnchanged makes the edit.
                             const EApplyLeagueSystem outcome =
                                 ApplyLeagueSystem(world, country, specific, shape, rules);
                             if (result != nullptr) {
                                 *result = outcome;
                             }
                             return outcome != EApplyLeagueSystem::kUnchanged;
                         });
}

std::unique_ptr<CCommand> LeagueDataCommand(CompetitionId league, SLeagueData data, int language) {
    // The scope is the country that owns the league, together with its competition tree.
    return MakeOperation(
        ui::kEditLeagueData, CountryScope(league.Owner(), true),
        [=](CWorld& world, SEditScope&) { return ApplyLeagueData(world, league, data, language); });
}

std::unique_ptr<CCommand> RenameDivisionCommand(int country, int level, std::string name,
                                                int language) {
    return MakeOperation(ui::kEditDivisionName, CountryScope(country, true),
                         [=](CWorld& world, SEditScope&) {
                             return RenameDivision(world, country, level, name, language);
                         });
}

std::unique_ptr<CCommand> CupPageCommand(int country, SCupPage page, int language) {
    return MakeOperation(
        ui::kEditCups, CountryScope(country, true),
        [=](CWorld& world, SEditScope&) { return ApplyCupPage(world, country, page, language); });
}

std::unique_ptr<CCommand> TrimClubsCommand(const CWorld& world, int country, int maximum,
                                           ETrimClubs* result) {
    // The clubs are listed before trimming, so the clubs that the trim removes are named in the
    // scope.
    SEditScope scope = ClubsOf(world, country);
    scope.competitionTrees.push_back(country);
    return MakeOperation(ui::kEditTrimClubs, std::move(scope), [=](CWorld& target, SEditScope&) {
        // The club count is compared before and after the trim. For example, 20 clubs with maximum
        // 18 leave 18, which differs, so the edit is made. If the result is kDone but the count is
        // unchanged, the edit is refused.
        const int before = IsCountryIndex(country) ? target.Country(country).ClubCount() : 0;
        const ETrimClubs outcome = TrimClubs(target, country, maximum);
        if (result != nullptr) {
            *result = outcome;
        }
        return outcome == ETrimClubs::kDone && target.Country(country).ClubCount() != before;
    });
}

// The world parameter is unused, and the scope names only the league.
std::unique_ptr<CCommand> AddTeamCommand(const CWorld&, CompetitionId league, ClubRef team) {
    SEditScope scope;
    scope.leagues.push_back(league);
    return MakeOperation(ui::kEditAddTeam, std::move(scope), [=](CWorld& world, SEditScope&) {
        auto* node = world.Competitions().FindAs<CDBLeagueBase>(league);
        // The edit is refused when the league is missing or not a CDBLeagueBase, or when the team
        // is already in it (FindTeam >= 0). Because of short-circuiting, AddTeam is never called
        // for a duplicate team.
        return node != nullptr && node->FindTeam(team) < 0 && node->AddTeam(team);
    });
}

std::unique_ptr<CCommand> EmptyLeagueCommand(CompetitionId league) {
    SEditScope scope;
    scope.leagues.push_back(league);
    return MakeOperation(ui::kEditEmptyDivision, std::move(scope),
                         [=](CWorld& world, SEditScope&) { return EmptyLeague(world, league); });
}

std::unique_ptr<CCommand> EmptyAllLeaguesCommand(const CWorld& world, int country) {
    SEditScope scope;
    // The leagues are listed from the world at build time.
    for (const CDBLeague* league : LeaguesOf(world, country)) {
        scope.leagues.push_back(league->Id());
    }
    return MakeOperation(
        ui::kEditEmptyAllDivisions, std::move(scope),
        [=](CWorld& target, SEditScope&) { return EmptyAllLeagues(target, country); });
}

std::unique_ptr<CCommand> MarkTeamCommand(const CWorld& world, ClubRef team, EClubMark mark) {
    const int country = CountryOf(team);
    // The lambda compares the teamFlags of every club of the country, so the scope names all of
    // them.
    return MakeOperation(ui::kEditClubMarks, ClubsOf(world, country),
                         [=](CWorld& target, SEditScope&) {
                             if (!IsCountryIndex(country)) {
                                 return false;
                             }
                             // The flags are collected in the order Clubs() iterates. A club added
                             // or removed also makes the two vectors differ.
                             const auto flags = [&target, country] {
                                 std::vector<uint16_t> all;
                                 for (const auto& [id, club] : target.Country(country).Clubs()) {
                                     all.push_back(club->teamFlags);
                                 }
                                 return all;
                             };
                             const std::vector<uint16_t> before = flags();
                             // If MarkTeam reports success but no flag changed, the edit is still
                             // refused.
                             return MarkTeam(target, team, mark) && flags() != before;
                         });
}

std::unique_ptr<CCommand> NewRefereeCommand(int country, int* number) {
    return MakeOperation(ui::kEditNewReferee, CountryScope(country, false),
                         [=](CWorld& world, SEditScope&) {
                             if (!IsCountryIndex(country)) {
                                 return false;
                             }
                             // A returned number of 0 counts as failure. It is still written to
                             // `*number`.
                             const int added = world.Country(country).AddReferee(CReferee{});
                             if (number != nullptr) {
                                 *number = added;
                             }
                             return added != 0;
                         });
}

std::unique_ptr<CCommand> ChangeRefereeCommand(int country, int number, CReferee referee) {
    return MakeOperation(ui::kEditReferee, CountryScope(country, false),
                         [=](CWorld& world, SEditScope&) {
                             if (!IsCountryIndex(country)) {
                                 return false;
                             }
                             auto& referees = world.Country(country).referees;
                             const auto it = referees.find(number);
                             // An unknown number, or a referee equal to the stored one, refuses
                             // the edit.
                             if (it == referees.end() || it->second == referee) {
                                 return false;
                             }
                             it->second = referee;
                             return true;
                         });
}

std::unique_ptr<CCommand> DeleteRefereesCommand(int country, std::vector<int> numbers) {
    return MakeOperation(ui::kEditDeleteReferees, CountryScope(country, false),
                         [=](CWorld& world, SEditScope&) {
                             if (!IsCountryIndex(country)) {
                                 return false;
                             }
                             bool removed = false;
                             for (int number : numbers) {
                                 // Removal comes first in the expression, so RemoveReferee runs
                                 // for every number. Putting `removed ||` first would stop after
                                 // the first success.
                                 removed = world.Country(country).RemoveReferee(number) || removed;
                             }
                             return removed;
                         });
}

std::unique_ptr<CCommand> NewStadiumCommand(int country, uint32_t* number) {
    return MakeOperation(ui::kEditNewStadium, CountryScope(country, false),
                         [=](CWorld& world, SEditScope&) {
                             if (!IsCountryIndex(country)) {
                                 return false;
                             }
                             const uint32_t added = world.Country(country).AddStadium();
                             if (number != nullptr) {
                                 *number = added;
                             }
                             return added != 0;
                         });
}

std::unique_ptr<CCommand> ChangeStadiumCommand(int country, uint32_t number, CStadium stadium) {
    return MakeOperation(ui::kEditStadium, CountryScope(country, false),
                         [=](CWorld& world, SEditScope&) {
                             // A stadium for which StadiumProblems reports anything is refused
                             // before the map is touched.
                             if (!IsCountryIndex(country) || !StadiumProblems(stadium).empty()) {
                                 return false;
                             }
                             auto& stadiums = world.Country(country).stadiums;
                             const auto it = stadiums.find(number);
                             if (it == stadiums.end()) {
                                 return false;
                             }
                             CStadium edited = stadium;
                             // The number is forced to the map key, so the stored record matches
                             // its key. The equality check then compares the data alone: passing
                             // unchanged data that carries another number is still refused.
                             edited.number = number;
                             if (it->second == edited) {
                                 return false;
                             }
                             it->second = edited;
                             return true;
                         });
}

std::unique_ptr<CCommand> DeleteStadiumsCommand(const CWorld& world, int country,
                                                std::vector<uint32_t> numbers) {
    // Besides the country's clubs, the scope names the country itself and the rules record, which
    // holds final venues.
    SEditScope scope = ClubsOf(world, country);
    scope.countries.push_back(country);
    scope.rules = true;
    return MakeOperation(ui::kEditDeleteStadiums, std::move(scope),
                         [=](CWorld& target, SEditScope&) {
                             bool removed = false;
                             for (uint32_t number : numbers) {
                                 // As with referees, DeleteStadium runs for every number, whatever
                                 // the earlier results were.
                                 removed = DeleteStadium(target, country, number) || removed;
                             }
                             return removed;
                         });
}

std::unique_ptr<CCommand> NewAdditionalManagerCommand(int country, uint8_t kind, PersonId* id) {
    return MakeOperation(ui::kEditNewManager, CountryScope(country, false),
                         [=](CWorld& world, SEditScope&) {
                             // The country is not checked here. A failed creation reports id 0 and
                             // refuses the edit.
                             const CPlayer* person = CreateAdditionalManager(world, country, kind);
                             if (id != nullptr) {
                                 *id = person != nullptr ? person->id : 0;
                             }
                             return person != nullptr;
                         });
}

std::unique_ptr<CCommand> DeleteAdditionalManagersCommand(int country, std::vector<PersonId> ids) {
    return MakeOperation(
        ui::kEditDeleteManagers, CountryScope(country, false), [=](CWorld& world, SEditScope&) {
            if (!IsCountryIndex(country)) {
                return false;
            }
            bool removed = false;
            for (PersonId person : ids) {
                // RemoveAdditionalManager is called for every id; one success is enough to make
                // the edit.
                removed = world.Country(country).RemoveAdditionalManager(person) || removed;
            }
            return removed;
        });
}

}  // namespace kadrex
