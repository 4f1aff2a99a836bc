#pragma once
// The state of a chosen set of records, taken before and after a model operation so that undo
// and redo can put either back exactly. The operations of the squads (transfers, new and
// deleted persons and clubs) change records in several places at once; naming those places in
// a scope and restoring them whole is one mechanism for all of them.

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "competitions/competitionid.h"
#include "competitions/dbcompetition.h"
#include "editing/changeset.h"
#include "world/club.h"
#include "world/country.h"
#include "world/ids.h"
#include "world/player.h"
#include "world/rules.h"

namespace kadrex {

class CWorld;

// The records an operation may change. A record that does not exist when the state is taken
// is remembered as absent, and restoring that state removes it.
struct SEditScope {
    std::vector<ClubId> clubs;           // whole club records, squad list included
    std::vector<PersonId> persons;       // persons of the registry
    std::vector<CompetitionId> leagues;  // the team lists of leagues
    bool clubless = false;               // the players-without-club list
    // A country's own record: its settings, referees, sponsors, country staff, stadiums,
    // additional managers, player pool and national coach (not its clubs).
    std::vector<int> countries;
    // Every competition node a country owns (its whole tree, cups included), with links,
    // tables and scripts as they are.
    std::vector<int> competitionTrees;
    bool rules = false;  // the world's rules record

    void AddClub(ClubRef club) { clubs.push_back(WithoutSecondTeam(club)); }
    // The club and every person of its squad.
    void AddClubWithSquad(const CWorld& world, ClubRef club);
};

// Everything of a country's own record but its clubs, as a value.
struct SCountryState {
    std::array<std::string, kLanguageCount> names;
    std::array<std::string, kLanguageCount> shortCodes;
    std::array<uint8_t, 4> languages{};
    std::array<uint8_t, 4> languageFrequencies{};
    uint8_t regionByte = 0;
    CFixedText<CCountry::kAssociationWidth> associationName;
    CFixedText<CCountry::kFirstNameWidth> presidentFirstName;
    CFixedText<CCountry::kSurnameWidth> presidentSurname;
    uint32_t presidentBirthDate = 0;
    std::array<SJournalist, 3> journalists;
    uint8_t climate = 0;
    uint8_t flags = 0;
    uint8_t foreignTransferProbability = 0;
    uint32_t nationalStadium = 0;
    std::array<uint32_t, 2> transferPhases{};
    uint8_t generatedPlayerLevel = 0;
    std::string magazine;
    std::string notes;
    uint16_t continentalTitles = 0;
    uint16_t continentalFinals = 0;
    uint16_t worldTitles = 0;
    uint16_t worldFinals = 0;
    std::array<uint8_t, 16> ruleBytes{};
    int16_t ruleValue1 = 0;
    std::array<int8_t, 6> ruleChars{};
    std::array<std::array<uint8_t, 5>, 3> ruleRows{};
    std::array<int32_t, 3> cupSettings{};
    std::array<uint16_t, 6> ruleWords{};
    std::array<int32_t, 5> ruleValues{};
    uint32_t firstStreamPosition = 0;
    uint32_t secondStreamPosition = 0;
    uint32_t textVersion = 0;
    std::map<int, CReferee> referees;
    std::map<int, CSponsor> sponsors;
    std::vector<CStaffEntry> staff;
    std::map<uint32_t, CStadium> stadiums;
    std::map<PersonId, CPlayer> additionalManagers;
    std::vector<CPoolEntry> playerPool;
    CNationalCoach nationalCoach;

    static SCountryState Of(const CCountry& country);
    // Gives the country these values back (its clubs are left alone).
    void ApplyTo(CCountry& country) const;
};

// Copies of the nodes of one country's tree, in id order.
using CompetitionTree = std::vector<std::shared_ptr<const CDBCompetition>>;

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
    std::vector<std::pair<int, SCountryState>> countries_;
    std::vector<std::pair<int, CompetitionTree>> trees_;
    std::optional<CRules> rules_;
};

}  // namespace kadrex
