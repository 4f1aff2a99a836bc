#pragma once
// How commands find a record from its id. Each record kind names its key and where a change
// of it is announced.

#include <type_traits>

#include "competitions/competitionid.h"
#include "competitions/dbcompetition.h"
#include "editing/changeset.h"
#include "world/ids.h"

namespace kadrex {

class CCountry;
class CWorld;
struct CClub;
struct CPlayer;
struct CRules;

template <class Record>
struct SRecordAccess;

template <>
struct SRecordAccess<CCountry> {
    using Key = int;  // country number 1..206
    static CCountry* Find(CWorld& world, Key key);
    static void Note(SChangeSet& changes, Key key) { changes.countries.insert(key); }
};

template <>
struct SRecordAccess<CClub> {
    using Key = ClubId;  // bit 24 ignored
    static CClub* Find(CWorld& world, Key key);
    static void Note(SChangeSet& changes, Key key) { changes.clubs.insert(WithoutSecondTeam(key)); }
};

// A person of the world's registry: of a club squad or of the players-without-club list.
template <>
struct SRecordAccess<CPlayer> {
    using Key = PersonId;
    static CPlayer* Find(CWorld& world, Key key);
    static void Note(SChangeSet& changes, Key key) { changes.persons.insert(key); }
};

// An additional manager of a country. They are not in the registry, and their ids are unique
// only among their country's managers: the key names the country too. Commands reach them
// with ChangeField<Field, SAdditionalManagerAccess> and ReplaceRecord<CPlayer,
// SAdditionalManagerAccess>.
struct SAdditionalManagerKey {
    int country = 0;
    PersonId person = 0;
    friend auto operator<=>(const SAdditionalManagerKey&, const SAdditionalManagerKey&) = default;
};
struct SAdditionalManagerAccess {
    using Key = SAdditionalManagerKey;
    static CPlayer* Find(CWorld& world, Key key);
    static void Note(SChangeSet& changes, Key key) {
        changes.countries.insert(key.country);
        changes.persons.insert(key.person);
    }
};

// The world's one rules record; its key is always 0.
template <>
struct SRecordAccess<CRules> {
    using Key = int;
    static CRules* Find(CWorld& world, Key key);
    static void Note(SChangeSet& changes, Key) { changes.rules = true; }
};

CDBCompetition* FindCompetition(CWorld& world, CompetitionId id);

// A competition node of any kind of the family (CDBLeague, CDBCup, ...).
template <class Node>
requires std::is_base_of_v<CDBCompetition, Node>
struct SRecordAccess<Node> {
    using Key = CompetitionId;
    static Node* Find(CWorld& world, Key key) {
        return dynamic_cast<Node*>(FindCompetition(world, key));
    }
    static void Note(SChangeSet& changes, Key key) { changes.competitions.insert(key); }
};

}  // namespace kadrex
