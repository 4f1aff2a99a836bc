#include "editing/worldsnapshot.h"

#include <memory>
#include <set>

#include "competitions/dbleague.h"
#include "world/world.h"

namespace kadrex {

void SEditScope::AddClubWithSquad(const CWorld& world, ClubRef club) {
    AddClub(club);
    if (const CClub* found = world.FindClub(club)) {
        const auto ids = found->squad.Ids();
        persons.insert(persons.end(), ids.begin(), ids.end());
    }
}

CWorldSnapshot CWorldSnapshot::Take(const CWorld& world, const SEditScope& scope) {
    CWorldSnapshot state;
    for (ClubId id : scope.clubs) {
        const CClub* club = world.FindClub(id);
        state.clubs_.emplace_back(WithoutSecondTeam(id),
                                  club != nullptr ? std::optional<CClub>(*club) : std::nullopt);
    }
    for (PersonId id : scope.persons) {
        const CPlayer* person = world.FindPerson(id);
        state.persons_.emplace_back(
            id, person != nullptr ? std::optional<CPlayer>(*person) : std::nullopt);
    }
    for (CompetitionId id : scope.leagues) {
        const auto* league = world.Competitions().FindAs<CDBLeagueBase>(id);
        std::optional<std::vector<ClubRef>> teams;
        if (league != nullptr) {
            teams.emplace(league->Teams().begin(), league->Teams().end());
        }
        state.leagues_.emplace_back(id, std::move(teams));
    }
    if (scope.clubless) {
        state.clubless_ = world.clubless;
    }
    for (int country : scope.stadiumLists) {
        if (IsCountryIndex(country)) {
            state.stadiumLists_.emplace_back(country, world.Country(country).stadiums);
        }
    }
    for (int country : scope.additionalManagers) {
        if (IsCountryIndex(country)) {
            std::vector<CPlayer> managers;
            for (const auto& [id, manager] : world.Country(country).additionalManagers) {
                managers.push_back(*manager);
            }
            state.additionalManagers_.emplace_back(country, std::move(managers));
        }
    }
    return state;
}

void CWorldSnapshot::Restore(CWorld& world) const {
    std::set<int> renumber;
    for (const auto& [id, club] : clubs_) {
        if (!IsCountryIndex(CountryOf(id))) {
            continue;
        }
        CCountry& country = world.Country(CountryOf(id));
        CClub* present = country.FindClub(id);
        if (!club) {
            if (present != nullptr) {
                country.ExtractClub(id);
                renumber.insert(country.Index());
            }
        } else if (present != nullptr) {
            *present = *club;
        } else {
            country.InsertClub(std::make_unique<CClub>(*club));
            renumber.insert(country.Index());
        }
    }
    for (const auto& [id, person] : persons_) {
        if (!person) {
            world.DeletePerson(id);
            continue;
        }
        CPlayer* present = world.FindPerson(id);
        if (present == nullptr) {
            present = world.CreatePerson(id, false, person->kind, person->nationality);
        }
        *present = *person;
    }
    for (const auto& [id, teams] : leagues_) {
        if (auto* league = world.Competitions().FindAs<CDBLeagueBase>(id); league && teams) {
            league->SetTeams(*teams);
        }
    }
    if (clubless_) {
        world.clubless = *clubless_;
    }
    for (const auto& [country, stadiums] : stadiumLists_) {
        world.Country(country).stadiums = stadiums;
    }
    for (const auto& [country, managers] : additionalManagers_) {
        auto& held = world.Country(country).additionalManagers;
        held.clear();
        for (const CPlayer& manager : managers) {
            held.emplace(manager.id, std::make_unique<CPlayer>(manager));
        }
    }
    for (int country : renumber) {
        world.Country(country).RebuildTextNumbering();
    }
}

SChangeSet CWorldSnapshot::Changes() const {
    SChangeSet changes;
    for (const auto& [id, club] : clubs_) {
        changes.clubs.insert(id);
        if (!club) {
            changes.countries.insert(CountryOf(id));  // a club of its list comes or goes
        }
    }
    for (const auto& [id, person] : persons_) {
        changes.persons.insert(id);
    }
    for (const auto& [id, teams] : leagues_) {
        changes.competitions.insert(id);
    }
    changes.clubless = clubless_.has_value();
    for (const auto& [country, stadiums] : stadiumLists_) {
        changes.countries.insert(country);
    }
    for (const auto& [country, managers] : additionalManagers_) {
        changes.countries.insert(country);
    }
    return changes;
}

}  // namespace kadrex
