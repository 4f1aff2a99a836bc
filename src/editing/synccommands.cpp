#include "editing/synccommands.h"

#include <algorithm>
#include <set>
#include <utility>

#include "base/synctexts.h"
#include "competitions/competitionid.h"
#include "competitions/dbleague.h"
#include "editing/operationcommand.h"
#include "world/club.h"
#include "world/country.h"
#include "world/world.h"

namespace kadrex {

namespace {

// Appends to the scope's lists only what they do not hold yet: an id that is already there
// stands for a record that existed before the operation, even when the operation deleted it
// and made a new one under the same id.
class CScopeAdder {
public:
    explicit CScopeAdder(SEditScope& scope)
        : scope_(scope),
          clubs_(scope.clubs.begin(), scope.clubs.end()),
          persons_(scope.persons.begin(), scope.persons.end()) {}

    void AddClub(ClubId id) {
        if (clubs_.insert(WithoutSecondTeam(id)).second) {
            scope_.AddClub(id);
        }
    }
    void AddPerson(PersonId id) {
        if (persons_.insert(id).second) {
            scope_.persons.push_back(id);
        }
    }
    // Every club of the country and every existing person of their squads.
    void AddClubsOf(const CWorld& world, int country) {
        for (const auto& [id, club] : world.Country(country).Clubs()) {
            AddClub(id);
            for (PersonId person : club->squad.Ids()) {
                if (world.FindPerson(person) != nullptr) {
                    AddPerson(person);
                }
            }
        }
    }

private:
    SEditScope& scope_;
    std::set<ClubId> clubs_;
    std::set<PersonId> persons_;
};

// What copying onto country `country` of `world` may change: the country's own record, its
// clubs with their people, and the team lists of its leagues.
void AddCountryScope(const CWorld& world, int country, SEditScope& scope) {
    scope.countries.push_back(country);
    CScopeAdder(scope).AddClubsOf(world, country);
    for (int number = 0; number < CCountry::kLeagueNumbers; ++number) {
        const CompetitionId league(country, kKindLeague, number);
        if (world.Competitions().FindAs<CDBLeagueBase>(league) != nullptr) {
            scope.leagues.push_back(league);
        }
    }
}

// The operation copying each country of `countries` of `source` onto the target's country at
// the same place of `targets`; it names the clubs and persons it created afterwards.
COperationCommand::Operation CopyCountries(const CWorld& source, std::vector<int> sources,
                                           std::vector<int> targets, uint32_t options) {
    return [&source, sources = std::move(sources), targets = std::move(targets), options](
               CWorld& world, SEditScope& scope) {
        for (size_t i = 0; i < targets.size(); ++i) {
            CopyCountry(world.Country(targets[i]), source.Country(sources[i]), options);
        }
        CScopeAdder adder(scope);
        for (int country : targets) {
            adder.AddClubsOf(world, country);
        }
        return true;
    };
}

// A copied club's partner and rivals name clubs of the source world: they stay only where they
// name a club of the copy's own country in the copy's world (the record stores them as local
// numbers of that country), the filled rivals first.
void KeepOwnCountryReferences(const CWorld& world, CClub& club) {
    const auto keep = [&world, &club](ClubRef ref) {
        return ref != 0 && CountryOf(ref) == club.Country() && world.FindClub(ref) != nullptr;
    };
    if (!keep(club.partner)) {
        club.partner = 0;
    }
    for (ClubRef& rival : club.rivals) {
        if (!keep(rival)) {
            rival = 0;
        }
    }
    std::stable_partition(club.rivals.begin(), club.rivals.end(),
                          [](ClubRef ref) { return ref != 0; });
}

}  // namespace

std::vector<int> ContinentCountries(const CWorld& target, const CWorld& source, int continent) {
    std::vector<int> countries;
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        if (target.Country(n).Continent() == continent &&
            source.Country(n).Continent() == continent) {
            countries.push_back(n);
        }
    }
    return countries;
}

std::unique_ptr<CCommand> CopyCountryCommand(const CWorld& target, int targetCountry,
                                             const CWorld& source, int sourceCountry,
                                             uint32_t options) {
    const bool valid = IsCountryIndex(targetCountry) && IsCountryIndex(sourceCountry) &&
                       !(&target == &source && targetCountry == sourceCountry);
    SEditScope scope;
    if (!valid) {
        return MakeOperation(ui::kSyncCountryEdit, std::move(scope),
                             [](CWorld&, SEditScope&) { return false; });
    }
    AddCountryScope(target, targetCountry, scope);
    return MakeOperation(ui::kSyncCountryEdit, std::move(scope),
                         CopyCountries(source, {sourceCountry}, {targetCountry}, options));
}

std::unique_ptr<CCommand> CopyContinentCommand(const CWorld& target, const CWorld& source,
                                               int continent, uint32_t options) {
    const std::vector<int> countries =
        &target != &source ? ContinentCountries(target, source, continent) : std::vector<int>{};
    SEditScope scope;
    if (countries.empty()) {
        return MakeOperation(ui::kSyncContinentEdit, std::move(scope),
                             [](CWorld&, SEditScope&) { return false; });
    }
    for (int country : countries) {
        AddCountryScope(target, country, scope);
    }
    return MakeOperation(ui::kSyncContinentEdit, std::move(scope),
                         CopyCountries(source, countries, countries, options));
}

std::unique_ptr<CCommand> CopyClubCommand(const CWorld& target, ClubRef targetClub,
                                          const CWorld& source, ClubRef sourceClub,
                                          uint32_t options) {
    const ClubId to = WithoutSecondTeam(targetClub);
    const ClubId from = WithoutSecondTeam(sourceClub);
    SEditScope scope;
    CScopeAdder adder(scope);
    adder.AddClub(to);
    if (const CClub* club = target.FindClub(to)) {
        for (PersonId person : club->squad.Ids()) {
            adder.AddPerson(person);
        }
    }
    return MakeOperation(ui::kSyncClubEdit, std::move(scope),
                         [&source, to, from, options](CWorld& world, SEditScope& scope) {
                             CClub* club = world.FindClub(to);
                             const CClub* original = source.FindClub(from);
                             if (club == nullptr || original == nullptr || club == original) {
                                 return false;
                             }
                             CopyClub(*club, *original, options);
                             if ((options & clubcopy::kGeneral) != 0) {
                                 KeepOwnCountryReferences(world, *club);
                             }
                             CScopeAdder adder(scope);
                             for (PersonId person : club->squad.Ids()) {
                                 adder.AddPerson(person);
                             }
                             return true;
                         });
}

std::unique_ptr<CCommand> CopyClubAsNewCommand(int country, const CWorld& source,
                                               ClubRef sourceClub, ClubId* created,
                                               ESquadResult* result) {
    // The new club and its persons are all the command changes: the scope starts empty.
    const ClubId from = WithoutSecondTeam(sourceClub);
    return MakeOperation(
        ui::kSyncNewClubEdit, SEditScope{},
        [&source, country, from, created, result](CWorld& world, SEditScope& scope) {
            const CClub* original = source.FindClub(from);
            if (original == nullptr) {
                if (result != nullptr) {
                    *result = ESquadResult::kNoClub;
                }
                return false;
            }
            // "Créer club" takes the name; the copy then gives the club everything else.
            const SNewClubResult made = CreateClub(world, country, original->Name(0));
            if (result != nullptr) {
                *result = made.result;
            }
            if (made.result != ESquadResult::kDone) {
                return false;
            }
            CClub& club = *world.FindClub(made.club);
            CopyClub(club, *original, clubcopy::kAll);
            KeepOwnCountryReferences(world, club);
            world.Country(country).RebuildTextNumbering();
            CScopeAdder adder(scope);
            adder.AddClub(made.club);
            for (PersonId person : club.squad.Ids()) {
                adder.AddPerson(person);
            }
            if (created != nullptr) {
                *created = made.club;
            }
            return true;
        });
}

}  // namespace kadrex
