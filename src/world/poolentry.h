#pragma once
// An entry of a country's player pool ("PLAYERPOOL", shown as "Juniors"). Text record
// "PL_POOL" and a binary form.

#include <cstdint>

#include "world/fixedtext.h"
#include "world/ids.h"

namespace kadrex {

class CKLFile;
class CMemStream;
class CNamePool;
class CWorld;

struct CPoolEntry {
    CFixedText<16> firstName;  // "Prénom"
    CFixedText<20> surname;    // "Nom"
    CFixedText<20> pseudonym;
    uint8_t country = 0;        // "Pays"
    uint8_t aptitude = 0;       // "Aptitude"; not part of the binary form
    uint8_t teamLine = 0;       // "Ligne équipe"
    ClubRef favouriteClub = 0;  // "Club préféré"

    // An entry is in use when its surname is not empty; only those are counted and written.
    bool InUse() const { return !surname.empty(); }
    // Empty texts, zero bytes, club 0.
    void Clear() { *this = CPoolEntry{}; }

    friend bool operator==(const CPoolEntry&, const CPoolEntry&) = default;
};

// "PL_POOL": WriteString first name, surname, pseudonym; WriteByte country, aptitude; WriteInt
// favourite club (as a text reference through `world`'s club numbering); WriteByte team line.
bool WritePoolEntryText(CKLFile& file, const CWorld* world, const CPoolEntry& entry);
// Reads the next "PL_POOL" record of a file of version `version` up to its end marker; the team
// line is read from format generation 8196 on. The favourite club is left as the text
// reference read: ResolvePoolEntryReferences translates it once every country's clubs are
// known. Missing numbers read as 0, missing names keep their value. False, the position and
// the entry unchanged, when no "PL_POOL" record follows within the enclosing record.
bool ReadPoolEntryText(CKLFile& file, CPoolEntry& entry, uint32_t version);
// Translates the favourite club read as a text reference back to a club reference.
void ResolvePoolEntryReferences(CPoolEntry& entry, const CWorld& world);
// PutByte g; PutWord NameIndex(g, 1, first name), NameIndex(g, 4, surname), NameIndex(g, 2,
// pseudonym); PutByte country, team line; PutDword favourite club (stored reference). `group` is
// the default language of the owning country.
void WritePoolEntryBinary(CMemStream& out, CNamePool& names, const CWorld* world,
                          const CPoolEntry& entry, uint8_t group);

}  // namespace kadrex
