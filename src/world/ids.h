#pragma once
// Identifiers by which records refer to each other.
//
// Club id and club reference (32-bit): bits 0..15 the local club number, bits 16..23 the
// country index, bit 24 the second (reserve) team. Local number 0xFFFF is the country's
// national team in a club id, and "no club" in a reference. Person ids are 32-bit and never 0.

#include <cstdint>

namespace kadrex {

using PersonId = uint32_t;
using ClubId = uint32_t;
using ClubRef = uint32_t;

inline constexpr int kFirstCountry = 1;
inline constexpr int kLastCountry = 206;
inline constexpr int kCountrySlots = 207;  // slot 0 means "no country"
inline constexpr uint16_t kNationalTeamLocal = 0xFFFF;
inline constexpr uint32_t kSecondTeamBit = 1u << 24;

constexpr uint16_t LocalNumber(ClubRef ref) {
    return static_cast<uint16_t>(ref & 0xFFFF);
}
constexpr int CountryOf(ClubRef ref) {
    return static_cast<int>((ref >> 16) & 0xFF);
}
constexpr bool IsSecondTeam(ClubRef ref) {
    return (ref & kSecondTeamBit) != 0;
}
constexpr ClubId WithoutSecondTeam(ClubRef ref) {
    return ref & ~kSecondTeamBit;
}
constexpr ClubId MakeClubId(int country, uint16_t local) {
    return (static_cast<uint32_t>(country & 0xFF) << 16) | local;
}
constexpr bool IsCountryIndex(int country) {
    return country >= kFirstCountry && country <= kLastCountry;
}

}  // namespace kadrex
