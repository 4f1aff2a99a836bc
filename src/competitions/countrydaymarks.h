#pragma once
// The international days a country's calendar shows beside its own competitions, made from
// the day mark tables of the continental files, and the texts of the marks.

#include <array>
#include <cstdint>
#include <string_view>

#include "competitions/daymarktable.h"

namespace kadrex {

class CWorld;

using DayMarks = std::array<int32_t, DayMarkTable::kDaySlots>;

// The country flag saying that the country takes part in the indoor competitions.
inline constexpr uint8_t kCountryFlagIndoor = 0x01;

// The marks of calendar variant `variant` for country 1..206:
// 1. variant 1 starts from a copy of the World Cup table's variant 0, variant 0 from nothing;
// 2. a European country (continent 0) takes, for days 0..359, the European club cups' marks
//    of the same variant, over which the European championship qualifiers' marks are written;
// 3. a country of the Americas (continents 1 and 2) takes, for days 0..734, the South
//    American marks of the same variant;
// 4. a country taking part in the indoor competitions marks 26 on every day on which an
//    indoor league or round (ids (0, 22, n), n = 1, 2, ... while they exist) plays in
//    variant 0.
// Only nonzero marks are taken over. All zero for a country number outside 1..206.
DayMarks CountryDayMarks(const CWorld& world, int country, int variant);

// What the international column shows for a mark (UTF-8); empty for 0 and unknown marks.
std::string_view DayMarkText(int32_t mark);

}  // namespace kadrex
