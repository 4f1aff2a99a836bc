#pragma once
// What the club's model (club.cpp) and its stored forms (clubio.cpp) share; no other file
// includes it.

#include <cstdint>

#include "world/club.h"
#include "world/country.h"
#include "world/ids.h"
#include "world/world.h"

namespace kadrex::clubdetail {

inline constexpr uint32_t kSmallCapacity = 10;  // a capacity up to this counts as unset

inline int ClampLanguage(int language) {
    return (language >= 0 && language < kLanguageCount) ? language : 0;
}

inline CCountry* CountryOfClub(const CClub& club) {
    if (club.owner == nullptr || !IsCountryIndex(club.Country())) {
        return nullptr;
    }
    return &club.owner->Country(club.Country());
}

}  // namespace kadrex::clubdetail
