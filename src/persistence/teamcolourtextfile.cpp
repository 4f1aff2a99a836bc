/*
 * Adds a colour number per entry to a base text list, kept in a parallel vector that Allocate
 * sizes and Free releases together with the base entries.
 */
#include "persistence/teamcolourtextfile.h"

namespace kadrex {

void CTeamColourTextFile::Free() {
    CBaseTextFile::Free();
    colours_.clear();
    // shrink_to_fit gives the vector's memory back, not only its elements.
    colours_.shrink_to_fit();
}

void CTeamColourTextFile::Allocate(uint32_t capacity) {
    CBaseTextFile::Allocate(capacity);
    // Colours start at 0, so entries never given a text read as colour 0.
    colours_.assign(capacity, 0);
}

int32_t CTeamColourTextFile::ColourNumber(uint32_t index) const {
    // Both bounds are checked because Count() and the colour vector's size are kept separately.
    return index < Count() && index < colours_.size() ? colours_[index] : 0;
}

void CTeamColourTextFile::SetText(uint32_t index, std::string_view text) {
    // An index beyond the colour vector is dropped entirely; the base text is not set either.
    if (index >= colours_.size()) {
        return;
    }
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        CBaseTextFile::SetText(index, text);
        colours_[index] = 0;
        return;
    }
    // Example: "Red,16711680" stores the text "Red" and the colour 16711680 (0xFF0000). Later
    // commas stay in the part given to ParseTextTableNumber.
    CBaseTextFile::SetText(index, text.substr(0, comma));
    colours_[index] = ParseTextTableNumber(text.substr(comma + 1));
}

void CTeamColourTextFile::SetMissingText(uint32_t index) {
    CBaseTextFile::SetMissingText(index);
    if (index < colours_.size()) {
        colours_[index] = 0;
    }
}

}  // namespace kadrex
