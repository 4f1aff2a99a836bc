#pragma once
// A sponsor of a country's sponsor list (at most 40 per country, keyed by a number 1..40).
// Text record "SPONSOR" only; the database keeps no binary form of it.

#include <cstdint>

#include "world/fixedtext.h"

namespace kadrex {

class CKLFile;

struct CSponsor {
    static constexpr int kMaxPerCountry = 40;
    // The texts are read with at most this many characters, whatever their field's width.
    static constexpr size_t kReadWidth = 32;

    CFixedText<29> name;
    uint32_t amount = 1;  // 1 for a new sponsor
    CFixedText<33> firstText;
    CFixedText<32> secondText;

    friend bool operator==(const CSponsor&, const CSponsor&) = default;
};

// "SPONSOR": WriteString name; WriteInt amount; WriteString first text, second text.
bool WriteSponsorText(CKLFile& file, const CSponsor& sponsor);
// Reads the next "SPONSOR" record up to its end marker; the two texts keep at most 31
// characters. A missing text keeps the field's value, a missing amount reads as 0. False, the
// position and the record unchanged, when no "SPONSOR" record follows.
bool ReadSponsorText(CKLFile& file, CSponsor& sponsor);

}  // namespace kadrex
