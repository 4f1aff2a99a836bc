/*
 * Writes and reads a national coach as one tagged text record. The reader takes the fields in
 * exactly the order the writer emits them, so the two functions must change together. Names go as
 * text lines, the value as a signed int and the birth date through the date helpers, followed by
 * the ability, language and experience bytes.
 */
#include "world/nationalcoach.h"

#include <string_view>

#include "persistence/klfile.h"
#include "world/recordio.h"

namespace kadrex {

namespace {
constexpr std::string_view kTag = "MANAGER";
}

// Every write step runs even after one fails. The &= gathers the results, so the return is false
// if any step reported false.
bool WriteNationalCoachText(CKLFile& file, const CNationalCoach& coach) {
    bool ok = file.WriteBegin(kTag);
    ok &= WriteTextLine(file, coach.firstName);
    ok &= WriteTextLine(file, coach.surname);
    ok &= WriteTextLine(file, coach.thirdName);
    // The unsigned value is written as a 32-bit signed int, and the reader casts it back, so all
    // 32 bits round-trip.
    ok &= file.WriteInt(static_cast<int32_t>(coach.value));
    ok &= WriteDateText(file, coach.birthDate);
    for (uint8_t ability : coach.abilities) {
        ok &= file.WriteByte(ability);
    }
    for (uint8_t language : coach.languages) {
        ok &= file.WriteByte(language);
    }
    ok &= file.WriteByte(coach.nationalExperience);
    ok &= file.WriteByte(coach.internationalExperience);
    ok &= file.WriteEnd(kTag);
    return ok;
}

bool ReadNationalCoachText(CKLFile& file, CNationalCoach& coach) {
    // BeginRecord decides whether a record starts here; on false nothing more is read.
    if (!BeginRecord(file, kTag)) {
        return false;
    }
    ReadFixed(file, coach.firstName);
    ReadFixed(file, coach.surname);
    ReadFixed(file, coach.thirdName);
    int32_t value = 0;
    file.ReadInt(value);
    coach.value = static_cast<uint32_t>(value);
    ReadDateText(file, coach.birthDate);
    for (uint8_t& ability : coach.abilities) {
        file.ReadByte(ability);
    }
    for (uint8_t& language : coach.languages) {
        file.ReadByte(language);
    }
    file.ReadByte(coach.nationalExperience);
    file.ReadByte(coach.internationalExperience);
    // Skips whatever is left up to the end marker, so the file ends up positioned after the
    // record.
    file.SeekEnd(kTag);
    return true;
}

}  // namespace kadrex
