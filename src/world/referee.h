#pragma once
// A referee of a country's referee list (at most 256 per country, keyed by a number 1..256).
// Text record "REFEREE"; binary form with the names as name-pool indexes of group 0.

#include <cstdint>

#include "world/fixedtext.h"

namespace kadrex {

class CKLFile;
class CMemStream;
class CNamePool;

struct CReferee {
    static constexpr int kMaxPerCountry = 256;
    // Particularities ("Particularités"), one value.
    static constexpr int8_t kParticularityCount = 7;  // 0 international .. 6 classic

    CFixedText<16> firstName;
    CFixedText<20> surname;
    int8_t particularity = 0;  // 0..6

    friend bool operator==(const CReferee&, const CReferee&) = default;
};

// "REFEREE": WriteString first name, surname; WriteChar particularity.
bool WriteRefereeText(CKLFile& file, const CReferee& referee);
// Reads the next "REFEREE" record up to and including its end marker. A missing name keeps
// the field's value, a missing particularity reads as 0. False, the position and the record
// unchanged, when no "REFEREE" record follows within the enclosing record.
bool ReadRefereeText(CKLFile& file, CReferee& referee);
// PutByte 0 (name group 0); PutWord NameIndex(0, 1, first name); PutWord NameIndex(0, 4,
// surname); PutByte particularity.
void WriteRefereeBinary(CMemStream& out, CNamePool& names, const CReferee& referee);

}  // namespace kadrex
