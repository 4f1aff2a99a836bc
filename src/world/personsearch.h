#pragma once
// The player search: persons of every club squad of countries 1..206 and of the
// players-without-club list whose names match the user's wildcard patterns, accents and letter
// case aside.

#include <string>
#include <vector>

#include "world/ids.h"
#include "world/squadoperations.h"

namespace kadrex {

class CWorld;
struct CPlayer;

// The criteria as the user typed them (Windows-1252); an empty criterion is not used.
struct SPersonSearch {
    std::string firstName;
    std::string surname;
    std::string nickname;  // matched against the nickname or the pseudonym
};

// One person found, and where he stands.
struct SFoundPerson {
    PersonId person = 0;
    ClubId club = 0;  // 0: the players-without-club list

    bool HasClub() const { return club != 0; }
    friend bool operator==(const SFoundPerson&, const SFoundPerson&) = default;
};

// The criteria in their search form, for matching many persons.
class CPersonMatcher {
public:
    explicit CPersonMatcher(const SPersonSearch& search);
    // Every non-empty criterion matches: the first name, the surname, and the third one the
    // nickname or the pseudonym (an empty one of those never matches it). Each field is
    // compared in its search form (SearchForm) against the pattern in its own.
    bool Matches(const CPlayer& person) const;

private:
    std::string first_;
    std::string surname_;
    std::string third_;
};

// Every match: the squads of all clubs of countries 1..206 in country, club id and squad order
// (national teams included), then the players-without-club list in its order. A person standing
// in two places is found in each. Squad entries naming no person are passed over.
std::vector<SFoundPerson> SearchPersons(const CWorld& world, const SPersonSearch& search);

// The commands of the result list, on the person of a row (see world/squadoperations.h for
// what each refusal means; a refusal changes nothing).
//
// "Signer joueur" into `club`: a person of a club is signed (SignPerson); a person without club
// joins the club's squad, his first shirt number becoming 0 and his joined year at least 2003,
// his team byte kept, and leaves the players-without-club list.
// Changes: the squads of both clubs, or the club's squad and the players-without-club list; the
// person's first shirt number and joined year.
ESquadResult SignFoundPerson(CWorld& world, ClubRef club, const SFoundPerson& row);

// "Déplacer joueur vers club": a person of a club is transferred (TransferPerson); a person
// without club goes to the destination as "Transférer vers club" of the players-without-club
// list takes him (TransferClubless).
// Changes: the squads of both clubs, or the destination's squad and the players-without-club
// list; the person's shirt number, joined year and team as those operations change them.
ESquadResult MoveFoundPerson(CWorld& world, const SFoundPerson& row, ClubRef destination);

// "Supprimer joueur": the person leaves his club's squad and the registry unless the
// players-without-club list also holds him (DeleteSquadEntry); a row without club is refused
// with kNoClub. Changes: the club's squad; deletes the person from the registry.
ESquadResult DeleteFoundPerson(CWorld& world, const SFoundPerson& row);

}  // namespace kadrex
