#pragma once
// What an edit changed, so that each open view refreshes only what it shows.

#include <set>

#include "competitions/competitionid.h"
#include "world/ids.h"

namespace kadrex {

struct SChangeSet {
    // Countries whose own fields or whose list of clubs changed.
    std::set<int> countries;
    // Clubs whose record changed, or that were created or removed (bit 24 never set).
    std::set<ClubId> clubs;
    // Persons whose record changed, or that were created or removed.
    std::set<PersonId> persons;
    std::set<CompetitionId> competitions;
    // The players-without-club list.
    bool clubless = false;
    // The world's rules record (international cup names, holders and final venues).
    bool rules = false;
    // Everything: the whole world was replaced (a load or an import).
    bool everything = false;

    bool Empty() const {
        return countries.empty() && clubs.empty() && persons.empty() && competitions.empty() &&
               !clubless && !rules && !everything;
    }
    // Whether a view showing the club (or a person of it) must refresh.
    bool Touches(ClubId club) const {
        return everything || clubs.contains(WithoutSecondTeam(club)) ||
               countries.contains(CountryOf(club));
    }
    void Add(const SChangeSet& other) {
        countries.insert(other.countries.begin(), other.countries.end());
        clubs.insert(other.clubs.begin(), other.clubs.end());
        persons.insert(other.persons.begin(), other.persons.end());
        competitions.insert(other.competitions.begin(), other.competitions.end());
        clubless = clubless || other.clubless;
        rules = rules || other.rules;
        everything = everything || other.everything;
    }
};

}  // namespace kadrex
