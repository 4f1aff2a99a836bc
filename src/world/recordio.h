#pragma once
// Small helpers shared by the record readers and writers of the world: record begin with the
// position kept on failure, fixed-width text reads, name-pool lookups, and club references in
// the text stream. Record files include this; other code has no need to.

#include <cstdint>
#include <string>
#include <string_view>

#include "persistence/klfile.h"
#include "persistence/namepool.h"
#include "world/fixedtext.h"
#include "world/ids.h"

namespace kadrex {

class CWorld;

// Kinds of the name pool's tables.
inline constexpr int kNameFemaleFirst = 0;
inline constexpr int kNameMaleFirst = 1;
inline constexpr int kNamePseudonym = 2;
inline constexpr int kNameNickname = 3;
inline constexpr int kNameSurname = 4;

// Finds the begin marker of `tag`; when it is missing the position is set back to where it
// was (also when the search ran to the end of the data) and the result is false.
inline bool BeginRecord(CKLFile& file, std::string_view tag) {
    const size_t start = file.Position();
    if (file.SeekBegin(tag)) {
        return true;
    }
    file.SetPosition(start);
    return false;
}

// Writes a text as one value line that reads back as that text, for fields of `width` bytes
// (or of any length). A line feed or carriage return inside the text would end the line early
// and shift every later value, so each becomes a blank. A line beginning with '%' would read as
// a marker and one beginning with ';' as a comment, so such a text gets a leading blank (which
// the name clean-up of the readers removes again), the result cut to the field's width.
// Every other text is written unchanged.
bool WriteTextLine(CKLFile& file, std::string_view text, size_t width = std::string_view::npos);
template <size_t Width>
bool WriteTextLine(CKLFile& file, const CFixedText<Width>& field) {
    return WriteTextLine(file, field.view(), Width);
}

// Reads a value line into a field of its width; the field is unchanged when the read fails.
template <size_t Width>
bool ReadFixed(CKLFile& file, CFixedText<Width>& field) {
    std::string line;
    if (!file.ReadString(line, Width)) {
        return false;
    }
    field = line;
    return true;
}

// The name's index in the pool, counted (as every binary writer asks for it), as the 16-bit
// value the record stores.
inline uint16_t NameIndexOf(CNamePool& names, int group, int kind, std::string_view name) {
    return static_cast<uint16_t>(names.NameIndex(group, kind, name, true));
}

// A club reference in the text stream's form through the world's club numbering; without a
// world the reference is written as it stands.
ClubRef TextReferenceOf(const CWorld* world, ClubRef ref);
// A club reference in the binary stream's form (country byte 0 or above 206 gives 0).
ClubRef StoredReferenceOf(const CWorld* world, ClubRef ref);
// The default language (the first of its languages) of country `country`; 0 when there is no
// world or no such country.
uint8_t DefaultLanguageOf(const CWorld* world, int country);

// Writes a reference as its country index (WriteInt) and text reference (WriteInt).
bool WriteClubRefText(CKLFile& file, const CWorld* world, ClubRef ref);
// The same with the country index as WriteByte.
bool WriteClubRefTextByteCountry(CKLFile& file, const CWorld* world, ClubRef ref);
// Reads a reference written by either form: the country value is read and passed over, the
// text reference read is stored. The text reference still has to be translated back once the
// clubs of every country are known.
bool ReadClubRefText(CKLFile& file, ClubRef& textRef);

}  // namespace kadrex
