#pragma once
// A simple staff entry: a named person with a role and two levels, held in a country's staff
// list ("STAFFS") and in a club's staff list. Not a person of the world registry (club staff
// persons are CPlayer records of a non-zero kind). Text record "STAFF" and a binary form.

#include <cstdint>

#include "world/fixedtext.h"

namespace kadrex {

class CKLFile;
class CMemStream;
class CNamePool;

struct CStaffEntry {
    // The binary form limits the role and the levels to these.
    static constexpr uint8_t kMaxStoredRole = 13;
    static constexpr uint8_t kMaxStoredLevel = 4;

    CFixedText<16> firstName;
    CFixedText<25> surname;
    uint8_t role = 0;
    uint8_t level1 = 0;
    uint8_t level2 = 0;
    uint8_t further1 = 0;  // kept and written unchanged
    uint8_t further2 = 0;  // kept and written unchanged

    friend bool operator==(const CStaffEntry&, const CStaffEntry&) = default;
};

// "STAFF": WriteString first name, surname; WriteByte role, level 2, level 1, further byte 1,
// further byte 2.
bool WriteStaffEntryText(CKLFile& file, const CStaffEntry& entry);
// Reads the next "STAFF" record up to its end marker. Missing bytes read as 0, missing names
// keep their value. False, the position and the entry unchanged, when no "STAFF" record
// follows within the enclosing record.
bool ReadStaffEntryText(CKLFile& file, CStaffEntry& entry);
// PutByte 1 (name group 1); PutWord NameIndex(1, 1, first name); PutWord NameIndex(1, 4,
// surname); PutByte the role limited to 13; PutByte (level 1 limited to 4) * 16 + (level 2
// limited to 4); PutByte further byte 1, further byte 2.
void WriteStaffEntryBinary(CMemStream& out, CNamePool& names, const CStaffEntry& entry);

}  // namespace kadrex
