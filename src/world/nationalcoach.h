#pragma once
// The national coach of a country ("MANAGER", embedded in the country's "COUNTRY_MIST"
// block). Text record only; the database keeps no binary form of it.

#include <array>
#include <cstdint>

#include "world/date.h"
#include "world/fixedtext.h"

namespace kadrex {

class CKLFile;

struct CNationalCoach {
    CFixedText<16> firstName;
    CFixedText<20> surname;
    CFixedText<20> thirdName;
    uint32_t value = 0;  // kept and written unchanged
    // A date that survives the text form (a cleared date, 0, does not).
    uint32_t birthDate = DayNumber(1980, 1, 1);
    // Training, goalkeeper training, negotiation, motivation, as on the staff view.
    std::array<uint8_t, 4> abilities{};
    std::array<uint8_t, 4> languages{};
    uint8_t nationalExperience = 0;
    uint8_t internationalExperience = 0;

    friend bool operator==(const CNationalCoach&, const CNationalCoach&) = default;
};

// "MANAGER": WriteString first name, surname, third name; WriteInt the value; birth date as
// "DATE"; WriteByte the four abilities, the four languages, national experience,
// international experience.
bool WriteNationalCoachText(CKLFile& file, const CNationalCoach& coach);
// Reads the next "MANAGER" record up to its end marker. Missing numbers read as 0, missing
// names and a missing date keep their value. False, the position and the coach unchanged,
// when no "MANAGER" record follows within the enclosing record.
bool ReadNationalCoachText(CKLFile& file, CNationalCoach& coach);

}  // namespace kadrex
