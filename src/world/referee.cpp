/*
 * Writes and reads the "REFEREE" text record and builds its binary form. The read takes the fields
 * in the same order the write puts them, so the two must change together.
 */
#include "world/referee.h"

#include <string_view>

#include "persistence/klfile.h"
#include "persistence/memstream.h"
#include "persistence/namepool.h"
#include "world/recordio.h"

namespace kadrex {

namespace {
constexpr std::string_view kTag = "REFEREE";
}

bool WriteRefereeText(CKLFile& file, const CReferee& referee) {
    bool ok = file.WriteBegin(kTag);
    ok &= WriteTextLine(file, referee.firstName);
    ok &= WriteTextLine(file, referee.surname);
    ok &= file.WriteChar(referee.particularity);
    ok &= file.WriteEnd(kTag);
    return ok;
}

bool ReadRefereeText(CKLFile& file, CReferee& referee) {
    if (!BeginRecord(file, kTag)) {
        return false;
    }
    ReadFixed(file, referee.firstName);
    ReadFixed(file, referee.surname);
    file.ReadChar(referee.particularity);
    file.SeekEnd(kTag);
    return true;
}

void WriteRefereeBinary(CMemStream& out, CNamePool& names, const CReferee& referee) {
    // The names always go to name group 0, whatever the referee's country. The group byte written
    // first records that group.
    constexpr int kGroup = 0;
    out.PutByte(kGroup);
    out.PutWord(NameIndexOf(names, kGroup, kNameMaleFirst, referee.firstName));
    out.PutWord(NameIndexOf(names, kGroup, kNameSurname, referee.surname));
    // A particularity in 0..6 is written as the same byte value.
    out.PutByte(static_cast<uint8_t>(referee.particularity));
}

}  // namespace kadrex
