#pragma once
// The state of a chosen set of records, taken before and after a model operation so that undo
// and redo can put either back exactly. The operations of the squads (transfers, new and
// deleted persons and clubs) change records in several places at once; naming those places in
// a scope and restoring them whole is one mechanism for all of them.

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "competitions/competitionid.h"
#include "editing/changeset.h"
#include "world/club.h"
#include "world/ids.h"
#include "world/player.h"
#include "world/stadium.h"

namespace kadrex {

class CWorld;

// The records an operation may change. A record that does not exist when the state is taken
// is remembered as absent, and restoring that state removes it.
struct SEditScope {
    std::vector<ClubId> clubs;            // whole club records, squad list included
    std::vector<PersonId> persons;        // persons of the registry
    std::vector<CompetitionId> leagues;   // the team lists of leagues
    bool clubless = false;                // the players-without-club list
    std::vector<int> stadiumLists;        // countries whose stadium list may change
    std::vector<int> additionalManagers;  // countries whose additional managers may change

    void AddClub(ClubRef club) { clubs.push_back(WithoutSecondTeam(club)); }
    // The club and every person of its squad.
    void AddClubWithSquad(const CWorld& world, ClubRef club);
};

class CWorldSnapshot {
public:
    // The state of every record of `scope` in `world`.
    static CWorldSnapshot Take(const CWorld& world, const SEditScope& scope);
    // Records that an operation created: absent in this (earlier) state.
    void AddAbsentClub(ClubId club) { clubs_.emplace_back(WithoutSecondTeam(club), std::nullopt); }
    void AddAbsentPerson(PersonId person) { persons_.emplace_back(person, std::nullopt); }

    // Gives each record of the state its values back, creating and removing clubs and persons
    // as needed; the text club numbering of the countries concerned is rebuilt.
    void Restore(CWorld& world) const;
    // The records of the state; a country whose club is absent in it counts as changed too,
    // for its list of clubs.
    SChangeSet Changes() const;

private:
    std::vector<std::pair<ClubId, std::optional<CClub>>> clubs_;
    std::vector<std::pair<PersonId, std::optional<CPlayer>>> persons_;
    std::vector<std::pair<CompetitionId, std::optional<std::vector<ClubRef>>>> leagues_;
    std::optional<std::vector<PersonId>> clubless_;
    std::vector<std::pair<int, std::map<uint32_t, CStadium>>> stadiumLists_;
    std::vector<std::pair<int, std::vector<CPlayer>>> additionalManagers_;
};

}  // namespace kadrex
