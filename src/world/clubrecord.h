#pragma once
// One of a club's five records ("RECORD"): a result with its attendance, opponent and season.
// Text record "RECORD" (inside the club's "HIST" block) and a binary form.

#include <cstdint>
#include <string>

namespace kadrex {

class CKLFile;
class CMemStream;

struct CClubRecord {
    // The binary form keeps at most this many characters of the opponent.
    static constexpr size_t kStoredOpponentWidth = 22;

    int8_t score1 = 0;
    int8_t score2 = 0;
    uint32_t attendance = 0;
    std::string opponent;  // "contre"
    int16_t season = 0;    // "Saison"

    friend bool operator==(const CClubRecord&, const CClubRecord&) = default;
};

// How the binary form orders the two scores: a win record puts the higher score first, every
// other record (defeats, attendance) the lower one.
enum class EClubRecordKind { kWin, kOther };

// "RECORD": WriteChar score 1, score 2; WriteInt attendance; WriteString opponent; WriteShort
// season.
bool WriteClubRecordText(CKLFile& file, const CClubRecord& record);
// Reads the next "RECORD" record up to its end marker. Missing numbers read as 0, a missing
// opponent keeps its value. False, the position and the record unchanged, when no "RECORD"
// record follows within the enclosing record.
bool ReadClubRecordText(CKLFile& file, CClubRecord& record);
// With mode bit 0: PutByte 0, PutByte 0, PutDword 0, PutString "", PutWord 0. Otherwise the two
// scores ordered by `kind` (signed comparison), PutDword attendance, PutString the opponent cut
// to 21 characters, PutWord season.
void WriteClubRecordBinary(CMemStream& out, const CClubRecord& record, EClubRecordKind kind,
                           uint32_t mode);

}  // namespace kadrex
