/*
 * Writes and reads a club's record in two stored forms: a "RECORD" text record through CKLFile and
 * a binary form through CMemStream. The text writer and reader use the same field order (score 1,
 * score 2, attendance, opponent, season), so a record written by one is read back by the other.
 * The binary writer uses that order too, but it may swap the two scores depending on the record
 * kind, and it can write an all-zero placeholder instead.
 */
#include "world/clubrecord.h"

#include <algorithm>
#include <string_view>

#include "persistence/klfile.h"
#include "persistence/memstream.h"
#include "world/fixedtext.h"
#include "world/recordio.h"

namespace kadrex {

namespace {
constexpr std::string_view kTag = "RECORD";
}

bool WriteClubRecordText(CKLFile& file, const CClubRecord& record) {
    // Each write runs even after an earlier one failed; the &= chain makes the result false if any
    // single write failed.
    bool ok = file.WriteBegin(kTag);
    ok &= file.WriteChar(record.score1);
    ok &= file.WriteChar(record.score2);
    // The attendance is stored as a signed 32-bit value and cast back when read, so values above
    // the int32 range keep their bit pattern across the round trip.
    ok &= file.WriteInt(static_cast<int32_t>(record.attendance));
    ok &= WriteTextLine(file, record.opponent);
    ok &= file.WriteShort(record.season);
    ok &= file.WriteEnd(kTag);
    return ok;
}

bool ReadClubRecordText(CKLFile& file, CClubRecord& record) {
    // Nothing is read when no "RECORD" record starts here, so the record keeps its old values.
    if (!BeginRecord(file, kTag)) {
        return false;
    }
    file.ReadChar(record.score1);
    file.ReadChar(record.score2);
    int32_t attendance = 0;
    file.ReadInt(attendance);
    record.attendance = static_cast<uint32_t>(attendance);
    std::string opponent;
    if (file.ReadString(opponent)) {
        record.opponent.assign(CutToWidth(opponent, std::string_view::npos));
    }
    file.ReadShort(record.season);
    file.SeekEnd(kTag);
    return true;
}

void WriteClubRecordBinary(CMemStream& out, const CClubRecord& record, EClubRecordKind kind,
                           uint32_t mode) {
    // Mode bit 0 writes the same field sequence and widths as the full form, with every value zero
    // and an empty opponent.
    if ((mode & 1) != 0) {
        out.PutByte(0);
        out.PutByte(0);
        out.PutDword(0);
        out.PutString("");
        out.PutWord(0);
        return;
    }
    // The comparison is signed. For example, scores 1 and 3 are written as 3, 1 for a win and 1, 3
    // otherwise; scores -1 and 2 are written as 2, then 0xFF for a win.
    const int8_t low = std::min(record.score1, record.score2);
    const int8_t high = std::max(record.score1, record.score2);
    const bool win = kind == EClubRecordKind::kWin;
    out.PutByte(static_cast<uint8_t>(win ? high : low));
    out.PutByte(static_cast<uint8_t>(win ? low : high));
    out.PutDword(record.attendance);
    out.PutString(CutToWidth(record.opponent, CClubRecord::kStoredOpponentWidth));
    out.PutWord(static_cast<uint16_t>(record.season));
}

}  // namespace kadrex
