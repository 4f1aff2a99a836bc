/*
 * Text and reference helpers for the record readers and writers. WriteTextLine makes a text safe
 * to store as one value line. The club-reference functions convert between a world's numbering and
 * the forms the text and binary streams hold, and fall back to the raw value when no world is
 * given.
 */
#include "world/recordio.h"

#include "world/world.h"

namespace kadrex {

bool WriteTextLine(CKLFile& file, std::string_view text, size_t width) {
    text = CutToWidth(text, width);
    const bool startsLikeMarker = !text.empty() && (text.front() == '%' || text.front() == ';');
    // Only texts that need a leading blank or that contain a line break are copied; every other
    // text is written as it stands. A 16-byte text that starts with '%' in a 16-byte field becomes
    // 17 bytes once the blank is added, so the second cut drops its last character.
    if (!startsLikeMarker && text.find_first_of("\r\n") == std::string_view::npos) {
        return file.WriteString(text);
    }
    std::string line;
    if (startsLikeMarker) {
        line.push_back(' ');
    }
    line.append(text);
    for (char& c : line) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return file.WriteString(CutToWidth(line, width));
}

ClubRef TextReferenceOf(const CWorld* world, ClubRef ref) {
    return world != nullptr ? world->ToTextReference(ref) : ref;
}

ClubRef StoredReferenceOf(const CWorld* world, ClubRef ref) {
    if (world != nullptr) {
        return world->ToStoredReference(ref);
    }
    // Without a world, a national-team reference is kept whatever its country. Any other reference
    // is kept only when its country index is valid.
    if (LocalNumber(ref) == kNationalTeamLocal) {
        return ref;
    }
    return IsCountryIndex(CountryOf(ref)) ? ref : 0;
}

uint8_t DefaultLanguageOf(const CWorld* world, int country) {
    if (world == nullptr || !IsCountryIndex(country)) {
        return 0;
    }
    return world->Country(country).languages[0];
}

bool WriteClubRefText(CKLFile& file, const CWorld* world, ClubRef ref) {
    bool ok = file.WriteInt(CountryOf(ref));
    ok &= file.WriteInt(static_cast<int32_t>(TextReferenceOf(world, ref)));
    return ok;
}

bool WriteClubRefTextByteCountry(CKLFile& file, const CWorld* world, ClubRef ref) {
    bool ok = file.WriteByte(static_cast<uint8_t>(CountryOf(ref)));
    ok &= file.WriteInt(static_cast<int32_t>(TextReferenceOf(world, ref)));
    return ok;
}

bool ReadClubRefText(CKLFile& file, ClubRef& textRef) {
    int32_t country = 0;
    int32_t value = 0;
    // The country is read first and the value is always read after it, so the position passes the
    // whole pair even when the country read fails. Putting the value read on the left of && keeps
    // it from being skipped.
    const bool countryRead = file.ReadInt(country);
    const bool ok = file.ReadInt(value) && countryRead;
    textRef = static_cast<ClubRef>(value);
    return ok;
}

}  // namespace kadrex
