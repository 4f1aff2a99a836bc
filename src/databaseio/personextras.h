#pragma once
// "PersonExtras.sav": the values of persons that the game's own records have no place for (a
// player's "Ne signera jamais pour" and "Pays préféré"; a club staff member's favourite club
// and player, "N'accepterait jamais de travailler pour", qualification, experience, status
// flags, team and comment; see HasExtraValues in world/playerio.h). The editor offers them, so
// the database folder keeps them in this file of its own, beside the game's files. The game
// does not read it; a folder without it loads as the game's files alone say.
//
// The file is a tagged text file like the country files, written with them on every save
// (atomically, like each of them) and read after them on every load:
//   ; comment line
//   %INDEX%PERSON_EXTRAS
//   %INDEX%VERSION / 1 / %INDEXEND%VERSION
//   number of entries
//   one "PERSON" record per person that holds such a value
//   %INDEXEND%PERSON_EXTRAS
//
// A person is named by its identity in the folder, never by a registry id alone (ids are given
// anew on load where they collide). Each "PERSON" record begins with that key:
//   place      "CLUB", "MANAGER" or "WITHOUT"
//   country    the country index (0 for WITHOUT)
//   number     CLUB: the club's text number in the country file (its "CLUB%d" record; 65535
//              for the national team); MANAGER: the 1-based place among the country's
//              additional managers; WITHOUT: the 1-based place in "Without.sav"
//   person id  CLUB: the person id the country file writes before the person's record;
//              0 otherwise
//   first name, surname   as the person's own record holds them
// followed by the values (WriteExtraValuesText). On load an entry is applied only to the
// person the key names whose names agree, so an entry that no longer fits the folder (a
// country file replaced behind the editor's back) is dropped rather than given to someone
// else.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "world/ids.h"
#include "world/player.h"

namespace kadrex {

class CRepairLog;
class CWorld;

inline constexpr const char* kPersonExtrasFileName = "PersonExtras.sav";
std::filesystem::path PersonExtrasFilePath(const std::filesystem::path& folder);

// Where a person of the folder stands.
enum class EPersonPlace : uint8_t {
    kClub,     // in a club's squad (country file)
    kManager,  // among a country's additional managers (country file)
    kWithout,  // among the players without a club ("Without.sav")
};

// One "PERSON" record as read: the key and the values.
struct SPersonExtras {
    EPersonPlace place = EPersonPlace::kClub;
    int country = 0;
    uint32_t number = 0;
    PersonId storedId = 0;
    std::string firstName;
    std::string surname;
    CPlayer values;  // only the values of HasExtraValues count; club references in text form
    bool staffValues = false;  // the entry carries the values of a staff record
};

// The file's text for `world` (its text club numbering must be current), entries in the order
// countries 1..206 (clubs in id order, each squad's players then staff, then the additional
// managers), then the players without a club. With no entry the text still has the header.
std::string PersonExtrasText(const CWorld& world);
// Writes the file into the world's folder when some person holds an extra value; otherwise
// removes a file of that name left from an earlier save (its values would return on the next
// load). True when the folder is as it should be.
bool SavePersonExtras(const CWorld& world);

// Reads the file of `folder`; nothing when it is missing or holds no "PERSON_EXTRAS" record.
std::vector<SPersonExtras> ReadPersonExtras(const std::filesystem::path& folder);
// Gives the entries of the places `places` their values: run for kClub and kManager once the
// country files are read (before the post-load passes translate the references), for kWithout
// once "Without.sav" is read (its club references are then translated here).
void ApplyPersonExtras(CWorld& world, const std::vector<SPersonExtras>& entries,
                       std::initializer_list<EPersonPlace> places);

}  // namespace kadrex
