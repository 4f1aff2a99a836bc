#pragma once
// The staff side of CPlayer: staff kinds, the text record "STAFF" that a club writes for each
// of its staff persons, the staff binary record, and creating new staff members. (The simple
// staff entries of a country's or club's staff list are CStaffEntry, world/staffentry.h.)

#include <cstdint>
#include <memory>
#include <string_view>

namespace kadrex {

struct CClub;
class CKLFile;
class CMemStream;
class CNamePool;
class CWorld;
struct CPlayer;

// Staff kinds (the kind byte of CPlayer).
namespace staffkind {
inline constexpr uint8_t kManager = 1;
inline constexpr uint8_t kCommitteePresident = 2;
inline constexpr uint8_t kPresident = 3;
inline constexpr uint8_t kAssistantCoach = 4;
inline constexpr uint8_t kGoalkeeperCoach = 5;
inline constexpr uint8_t kAmateurCoach = 6;
inline constexpr uint8_t kJuniorCoach = 7;
inline constexpr uint8_t kScout = 8;
inline constexpr uint8_t kDoctor = 9;
inline constexpr uint8_t kKneeSpecialist = 10;
inline constexpr uint8_t kAnkleSpecialist = 11;
inline constexpr uint8_t kMuscleSpecialist = 12;
inline constexpr uint8_t kPhysio = 13;
inline constexpr uint8_t kPsychologist = 14;
inline constexpr uint8_t kGeneralManager = 15;
inline constexpr uint8_t kMarketingDirector = 16;
inline constexpr uint8_t kStadiumManager = 17;
inline constexpr uint8_t kFanClubPresident = 18;
inline constexpr uint8_t kLast = 18;
}  // namespace staffkind

// The country whose committee presidents the binary form writes as general managers.
inline constexpr uint8_t kCommitteeAsGeneralManagerCountry = 14;

// The short tag that squad lists put behind a staff person's name, a tab between ("MA" for a
// manager, "Ent-Ga" for a goalkeeper coach, ...), as UTF-8; empty for kinds outside 1..18.
std::string_view StaffTag(int kind);

// "STAFF": WriteString first name, surname; WriteByte kind; birth date as "DATE"; WriteByte
// nationality, level, experience; WriteByteLines staff abilities (4), languages (4); WriteByte
// favourite formation, random value, board value.
bool WriteStaffText(CKLFile& file, const CPlayer& person);
// Reads the next "STAFF" record into `person` up to its end marker. Names are cleaned as the
// player reader cleans them; missing numbers read as 0, missing names and date keep their
// value. False, the position and the person unchanged, when no "STAFF" record follows within
// the enclosing record.
bool ReadStaffText(CKLFile& file, CPlayer& person);

// Writes the staff binary record: name group, first name and surname indexes, the kind, then
// by kind the manager block (kind 1, and kind 2 outside country 14), the board value (kind 3)
// or experience and level, a newly drawn random value 0..7 and the favourite formation (kinds
// 4..18, and kind 2 of country 14, written as kind 15). `clubCountry` is the country of the
// club whose squad is written. The random value comes from the owner's random source and is
// written only: the person keeps its own.
void WriteStaffBinary(CMemStream& out, CNamePool& names, const CPlayer& person, int clubCountry);

// "New staff member" in a club: refused (nullptr) when the squad is full. Otherwise a person
// with a new id, `kind` and the club's country as nationality, team 0, is created in `world`
// (its default names counted with it in the registry) and added to the squad; its first position is
// set to 1 and its language slots 0 and 1 to the country's languages 0 and 1. The caller tells the
// views that the world changed.
CPlayer* NewStaffMember(CWorld& world, CClub& club, uint8_t kind);
// "New staff member" among the additional managers of country `country`: the person is made
// with a new id of `world`, `kind` and the country as nationality, and set up as above; it is
// not put into the registry: the caller inserts it into the country's additional managers,
// keyed by its id.
std::unique_ptr<CPlayer> NewAdditionalManager(CWorld& world, int country, uint8_t kind);

}  // namespace kadrex
