#pragma once
// The squad and transfer operations: creating and deleting persons in a squad, moving persons
// between clubs, teams and the players-without-club list, creating and deleting clubs, and the
// squad check of a squad view.
//
// Every operation names its records by id (country number, club reference, person id) and is
// one call that checks everything first and then changes: a refusal changes nothing. Each one
// states exactly which records it may change, so that an undoable command can keep copies of
// those and nothing else. What an operation deletes is handed back to the caller, who may keep
// it to put it back (CWorld::InsertPerson, CCountry::InsertClub) or drop it.
//
// A club parameter is a club reference: the club is looked up with bit 24 cleared (a national
// team, local number 0xFFFF, is a club like any other here); where an operation puts a person
// into a team, bit 24 chooses the second team. None of these operations tells anybody that the
// world changed; the caller does.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "world/ids.h"

namespace kadrex {

class CWorld;
struct CClub;
struct CPlayer;

// How an operation ended. Every value but kDone means that nothing changed.
enum class ESquadResult {
    kDone,
    kNoClub,          // the club the operation works on does not exist
    kNoDestination,   // the destination club, or the club a person is taken from, does not exist
    kNoPerson,        // the person does not exist or is not where the operation looks for it
    kSameClub,        // the destination is the club the person is in (either team)
    kSquadFull,       // the receiving squad holds 256 entries
    kTooManyEntries,  // a new player: the squad holds 70 entries or more
    kNoCountry,       // not a country index 1..206
    kBadKind,         // a staff kind outside 1..18
    kNoShirtNumber,   // a fast transfer without a chosen shirt number
    kNationalTeam,    // the national team cannot be deleted
    kClubListFull,    // the country's club list already shows 511 clubs
};

// A squad takes no further new player once it holds this many entries.
inline constexpr size_t kNewPlayerSquadLimit = 70;
// New clubs are allowed while the country's club list (national team included) shows fewer.
inline constexpr int kClubListLimit = 511;
// A transferred or signed person joined its club in this year at the earliest.
inline constexpr uint16_t kEarliestTransferYear = 2003;

struct SNewPersonResult {
    ESquadResult result = ESquadResult::kDone;
    PersonId person = 0;  // the new person; 0 when refused
};

// "Nouveau joueur" in the list of the first team, or of the second team when `club` has bit 24.
// Refused when the squad holds 70 entries or more. A player (kind 0) with a new id, the club's
// country as nationality and the record defaults (names counted with the new person in the
// registry) is put into the team shown and appended to the squad. Its main position is that of
// `selectedBefore` (0 = none); a main position of 0 or 18 and above becomes 1 ("G").
// Changes: the club's squad; creates the person in the registry.
SNewPersonResult NewPlayer(CWorld& world, ClubRef club, PersonId selectedBefore);

// "New staff member" of kind 1..18 in a club (bit 24 of `club` ignored): refused when the squad
// holds 256 entries. The person (team 0, first position 1, the country's languages 0 and 1) is
// appended to the squad. Changes: the club's squad; creates the person in the registry.
SNewPersonResult NewClubStaffMember(CWorld& world, ClubRef club, uint8_t kind);

// "New staff member" of kind 1..18 among the additional managers of `country`, under an id that
// neither the registry nor any country's additional managers use.
// Changes: the country's additional managers (one added); not the registry.
SNewPersonResult NewCountryStaffMember(CWorld& world, int country, uint8_t kind);

struct SDeletedPerson {
    ESquadResult result = ESquadResult::kDone;
    // The person taken out of the registry, owned by the caller; null when refused or when the
    // person stays because the players-without-club list holds it.
    std::unique_ptr<CPlayer> person;
};

// "Supprimer entrée": the person leaves the club's squad and is taken out of the registry,
// unless the players-without-club list also holds it. A squad entry naming no person is
// removed from the squad all the same.
// Changes: the club's squad; deletes the person from the registry (see SDeletedPerson).
SDeletedPerson DeleteSquadEntry(CWorld& world, ClubRef club, PersonId person);

// "Transférer joueur": the person of club `from` goes to `destination`, into its second team
// when `destination` has bit 24. Refused for the club it is in (either team) and a full
// destination squad. Its first shirt number becomes 0, its joined year is raised to 2003, its
// team becomes 1 or 0, and it leaves the squad of `from`.
// Changes: the squads of both clubs; the person's first shirt number, joined year and team.
ESquadResult TransferPerson(CWorld& world, ClubRef from, PersonId person, ClubRef destination);

// "Signer joueur": the person, who stands in the squad of `otherClub`, joins `club`. Refused
// when both are the same club or the squad of `club` is full. Its first shirt number becomes 0,
// its joined year is raised to 2003 and its team byte is kept; it leaves the other squad.
// Changes: the squads of both clubs; the person's first shirt number and joined year.
ESquadResult SignPerson(CWorld& world, ClubRef club, ClubRef otherClub, PersonId person);

// "Placer dans l'équipe 2" / "Placer dans l'équipe 1": the team byte of a person of the club's
// squad flips between 0 and 1 (any value but 0 becomes 0).
// Changes: the person's team.
ESquadResult MoveToOtherTeam(CWorld& world, ClubRef club, PersonId person);

// "Transferts rapides": the first club of `country` (ascending club id) whose squad holds the
// person gives it up to `destination`. Its first shirt number becomes `shirtNumber` (0 is
// refused as "none chosen"), its previous club ("Vient de") the club it left, its joined year
// and second year the year of the world's current date; its team byte is kept. The club left
// may be the destination (the person then moves to the end of the squad).
// Changes: the squads of the club left and of the destination; the person's first shirt
// number, previous club, joined year and second year.
ESquadResult FastTransfer(CWorld& world, int country, PersonId person, ClubRef destination,
                          uint8_t shirtNumber);

struct SClublessTransferResult {
    ESquadResult result = ESquadResult::kDone;
    std::vector<PersonId> moved;  // in list order
};

// "Transférer vers club" of the players-without-club list: the selected persons that stand in
// the list and exist are appended, in list order, to the destination squad (country byte 1..206)
// while it has room; each one appended leaves the list and gets team 1 when `destination` has
// bit 24, else 0. Persons that do not fit stay in the list. Refused with kSquadFull when not
// even the first fits, with kNoPerson when none of `persons` is in the list.
// Changes: the destination's squad; the players-without-club list; the moved persons' team.
SClublessTransferResult TransferClubless(CWorld& world, std::span<const PersonId> persons,
                                         ClubRef destination);

struct SDeletedPersons {
    ESquadResult result = ESquadResult::kDone;
    std::vector<std::unique_ptr<CPlayer>> persons;  // taken out of the registry, last row first
};

// "Supprimer" of the players-without-club list: the selected persons leave the list, last row
// first, and are taken out of the registry, unless a club's squad still holds them (the squad
// keeps its person). Refused with kNoPerson when none of `persons` is in the list.
// Changes: the players-without-club list; deletes persons from the registry.
SDeletedPersons DeleteClubless(CWorld& world, std::span<const PersonId> persons);

struct SNewClubResult {
    ESquadResult result = ESquadResult::kDone;
    ClubId club = 0;  // the new club's id; 0 when refused
};

// "Créer club": allowed while the country's club list (its clubs and national team) shows fewer
// than 511 clubs. The country creates a club with a new id, located in the country, stadium
// flag bit 7 set; its names and second names in all five languages become `name`
// (Windows-1252, cut to the field's width).
// Changes: the country's club map (one club added); the world's running club number.
SNewClubResult CreateClub(CWorld& world, int country, std::string_view name);

struct SDeletedClub {
    ESquadResult result = ESquadResult::kDone;
    std::unique_ptr<CClub> club;  // the club taken out of its country, owned by the caller
};

// "Supprimer club": refused for a national team. Clubs of the same country naming the club as
// partner or first or second rival get 0 there; the club's first- and second-team ids leave
// every league (kind 1, numbers 0..19) of its country; the club leaves the country. Its persons
// stay in the registry, in no squad (and are therefore not saved while the club is gone).
// Changes: the country's club map; the partner and rivals 1 and 2 of the country's other clubs;
// the team lists of the country's leagues 0..19.
SDeletedClub DeleteClub(CWorld& world, ClubRef club);

// "Supprimer joueurs/managers du club": the squad is emptied, first entry first. The persons
// stay in the registry, in no squad. Changes: the club's squad.
ESquadResult RemoveAllClubPersons(CWorld& world, ClubRef club);

// Replacing a club by a saved club file (LoadClubFile, world/clubfile.h) changes: every field
// and the squad of the club (its id and stream position stay); creates the file's persons in
// the registry with id remapping; deletes the persons of its former squad from the registry;
// clears and refills the world's id remap; rebuilds the world's text club numbering.

// One line of the squad check.
enum class ESquadFinding {
    kBadName,                     // a person with an empty first name or surname
    kTooFewPlayers,               // fewer than 14 players in the first team
    kTooManyManagers,             // more than one manager (kind 1) in the first team
    kTooManyCommitteePresidents,  // more than one committee president (kind 2) in the first team
    kTooManyPresidents,           // more than one president (kind 3) in the first team
    kPresidentInSecondTeam,       // a president in the second team
};
inline constexpr int kMinFirstTeamPlayers = 14;

// The squad check run when a club's squad view is confirmed: the findings in the order above,
// each at most once; squad entries naming no person are skipped. Empty when the squad passes
// or the club does not exist. Changes nothing.
std::vector<ESquadFinding> CheckSquad(const CWorld& world, ClubRef club);
// The message line of a finding (UTF-8).
std::string_view SquadFindingText(ESquadFinding finding);

}  // namespace kadrex
