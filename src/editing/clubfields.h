#pragma once
// The fields of a club as the club editor changes them. A plain member is SMemberField; the
// traits here cover the fields whose setters keep a second field in step, so that an edit and
// its undo move both together.

#include <utility>

#include "editing/fieldchange.h"
#include "world/club.h"

namespace kadrex {

// The names of every language with their second names (SetName keeps them equal).
struct SClubNamesField {
    using Record = CClub;
    using Value = std::pair<CLanguageTexts<CClub::kNameWidth>, CLanguageTexts<CClub::kNameWidth>>;
    static Value Get(const CClub& club) { return {club.names, club.secondNames}; }
    static void Set(CClub& club, const Value& value) {
        club.names = value.first;
        club.secondNames = value.second;
    }
};

// The abbreviations with their second abbreviations.
struct SClubAbbreviationsField {
    using Record = CClub;
    using Value = std::pair<CLanguageTexts<CClub::kAbbreviationWidth>,
                            CLanguageTexts<CClub::kAbbreviationWidth>>;
    static Value Get(const CClub& club) { return {club.abbreviations, club.secondAbbreviations}; }
    static void Set(CClub& club, const Value& value) {
        club.abbreviations = value.first;
        club.secondAbbreviations = value.second;
    }
};

// The initial capital with the half capital it sets.
struct SClubCapitalField {
    using Record = CClub;
    using Value = std::pair<int32_t, int32_t>;
    // The value a capital gives: the capital and its half capital.
    static Value Of(int32_t capital) { return {capital, CClub::HalfCapital(capital)}; }
    static Value Get(const CClub& club) { return {club.initialCapital, club.halfCapital}; }
    static void Set(CClub& club, const Value& value) {
        club.initialCapital = value.first;
        club.halfCapital = value.second;
    }
};

}  // namespace kadrex
