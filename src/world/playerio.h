#pragma once
// The stored forms of a player: the text record "PLAYER" (with its "HIST" block) and the
// binary record. Club references go through the owner's numbering (CWorld::ToTextReference,
// FromTextReference, ToStoredReference).

#include <cstdint>
#include <string>

namespace kadrex {

class CKLFile;
class CMemStream;
class CNamePool;
struct CPlayer;

// Writes the "PLAYER" record of the current format: names, the person's bytes, birth date,
// attributes and positions, club references as (country index, text reference), contract
// data, the "HIST" block, the comment on one line (CR removed, LF as tab) and the extra byte.
bool WritePlayerText(CKLFile& file, const CPlayer& player);
// The "PLAYER" record as WritePlayerText writes it, in memory (the repair report compares it).
std::string PlayerText(const CPlayer& player);

// Reads the next "PLAYER" record of a file of version `version` into `player`, up to and
// including its end marker; lines left before the end marker are passed over.
// - No "PLAYER" record follows within the enclosing record: false, the position and the
//   player unchanged (the caller discards the person).
// - Format generations below 8198 store the attributes in an older layout that this program
//   does not read: the record is passed over, the player is unchanged and the result is false.
// - Otherwise true. Values missing from the record read as 0 (names, dates and the comment
//   keep their value); the talent and foot are repaired; a dated contract with a term class
//   gets bit 2 of its match count set (no other contract's count changes); club references,
//   those of the history entries included, are left as the text references read
//   (ResolvePlayerReferences translates them); tabs of the comment become CR LF. The range
//   repair is RepairPlayer's business.
bool ReadPlayerText(CKLFile& file, CPlayer& player, uint32_t version);

// --- Values a person's own text record has no place for ---
// "PLAYER" lacks never signs for and the favourite country; "STAFF", written for a club's staff
// persons, lacks further the favourite club, the favourite player with his club, the
// qualification, the national and international experience, the status flags, the team and the
// comment. The database folder keeps them in a file of its own (databaseio/personextras.h),
// written with these functions. `staffRecord` says which record the person is stored in.

// Whether the person holds any such value that differs from what loading its record alone
// gives (0, or an empty comment).
bool HasExtraValues(const CPlayer& person, bool staffRecord);
// Writes the values: never signs for (WriteInt country index, WriteInt text reference) and
// WriteByte favourite country; for a staff record then the sub-record "STAFF_EXTRA":
// favourite club and favourite player's club (each WriteInt country index, WriteInt text
// reference), WriteInt favourite player, WriteByte qualification, national experience,
// international experience, status flags, team, and the comment on one line as "PLAYER" writes
// it.
bool WriteExtraValuesText(CKLFile& file, const CPlayer& person, bool staffRecord);
// Reads what WriteExtraValuesText wrote into `person`; the staff values only when `staffRecord`
// is set and the sub-record is there (the result says whether they were). Club references stay
// text references (ResolvePlayerReferences translates them). Missing values read as 0.
bool ReadExtraValuesText(CKLFile& file, CPlayer& person, bool staffRecord);

// Mode bit 0 of the binary writers: the short form of the single-language build, which leaves
// out a dated contract's end date and a match contract's match count.
inline constexpr uint32_t kBinaryModeShort = 0x01;

// Writes the player's binary record (names as indexes of `names` in the group of the mother
// tongue, or of the nationality's default language when it is 0). The record is written as
// the game wants it, without changing it: a playing style of 22 or more is written as 15; a
// nationality of 34 writes contract bit 0 set; a dated contract with term class 0 writes the
// term class of its length. Ends with 255.
void WritePlayerBinary(CMemStream& out, CNamePool& names, const CPlayer& player, uint32_t mode);

}  // namespace kadrex
