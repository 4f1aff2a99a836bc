/*
 * Writes and reads the "SPONSOR" text record. The read takes the fields in the order the write
 * puts them.
 */
#include "world/sponsor.h"

#include <string>
#include <string_view>

#include "persistence/klfile.h"
#include "world/recordio.h"

namespace kadrex {

namespace {
constexpr std::string_view kTag = "SPONSOR";

template <size_t Width>
void ReadSponsorLine(CKLFile& file, CFixedText<Width>& field) {
    std::string line;
    // The read uses CSponsor::kReadWidth rather than the field's own width, and a failed read
    // leaves the field unchanged.
    if (file.ReadString(line, CSponsor::kReadWidth)) {
        field = line;
    }
}
}  // namespace

bool WriteSponsorText(CKLFile& file, const CSponsor& sponsor) {
    bool ok = file.WriteBegin(kTag);
    ok &= WriteTextLine(file, sponsor.name);
    // The amount passes through a signed 32-bit value. An amount of 3000000000 is written as
    // -1294967296, and the cast in the read restores 3000000000.
    ok &= file.WriteInt(static_cast<int32_t>(sponsor.amount));
    ok &= WriteTextLine(file, sponsor.firstText);
    ok &= WriteTextLine(file, sponsor.secondText);
    ok &= file.WriteEnd(kTag);
    return ok;
}

bool ReadSponsorText(CKLFile& file, CSponsor& sponsor) {
    if (!BeginRecord(file, kTag)) {
        return false;
    }
    ReadFixed(file, sponsor.name);
    int32_t amount = 0;
    file.ReadInt(amount);
    sponsor.amount = static_cast<uint32_t>(amount);
    ReadSponsorLine(file, sponsor.firstText);
    ReadSponsorLine(file, sponsor.secondText);
    file.SeekEnd(kTag);
    return true;
}

}  // namespace kadrex
