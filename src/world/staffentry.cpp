/*
 * Writes and reads the "STAFF" text record of a simple staff entry and writes its binary form. The
 * reader takes the fields in the writer's order, level 2 before level 1, so the two must change
 * together. The binary form clamps the role and both levels to their stored maxima and packs the
 * two levels into one byte.
 */
#include "world/staffentry.h"

#include <algorithm>
#include <string_view>

#include "persistence/klfile.h"
#include "persistence/memstream.h"
#include "persistence/namepool.h"
#include "world/recordio.h"

namespace kadrex {

namespace {
constexpr std::string_view kTag = "STAFF";
}

bool WriteStaffEntryText(CKLFile& file, const CStaffEntry& entry) {
    // Every step is attempted; ok ends up false if any of them failed.
    bool ok = file.WriteBegin(kTag);
    ok &= WriteTextLine(file, entry.firstName);
    ok &= WriteTextLine(file, entry.surname);
    ok &= file.WriteByte(entry.role);
    ok &= file.WriteByte(entry.level2);
    ok &= file.WriteByte(entry.level1);
    ok &= file.WriteByte(entry.further1);
    ok &= file.WriteByte(entry.further2);
    ok &= file.WriteEnd(kTag);
    return ok;
}

bool ReadStaffEntryText(CKLFile& file, CStaffEntry& entry) {
    if (!BeginRecord(file, kTag)) {
        return false;
    }
    ReadFixed(file, entry.firstName);
    ReadFixed(file, entry.surname);
    file.ReadByte(entry.role);
    file.ReadByte(entry.level2);
    file.ReadByte(entry.level1);
    file.ReadByte(entry.further1);
    file.ReadByte(entry.further2);
    file.SeekEnd(kTag);
    return true;
}

void WriteStaffEntryBinary(CMemStream& out, CNamePool& names, const CStaffEntry& entry) {
    constexpr int kGroup = 1;
    out.PutByte(kGroup);
    out.PutWord(NameIndexOf(names, kGroup, kNameMaleFirst, entry.firstName));
    out.PutWord(NameIndexOf(names, kGroup, kNameSurname, entry.surname));
    out.PutByte(std::min(entry.role, CStaffEntry::kMaxStoredRole));
    const uint8_t level1 = std::min(entry.level1, CStaffEntry::kMaxStoredLevel);
    const uint8_t level2 = std::min(entry.level2, CStaffEntry::kMaxStoredLevel);
    // Level 1 takes the upper nibble: level 1 = 7 and level 2 = 2 are clamped to 4 and 2, giving 4
    // * 16 + 2 = 66.
    out.PutByte(static_cast<uint8_t>(level1 * 16 + level2));
    out.PutByte(entry.further1);
    out.PutByte(entry.further2);
}

}  // namespace kadrex
