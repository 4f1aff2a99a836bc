#pragma once
// The continental settings kept in the world's rules record: per continent k (0 Europe, 1 South
// America, 2 North America, 3 Africa, 4 Asia, 5 Oceania) the names of its first and second
// club cup (groups T1[k] and T2[k]), the name of the "Coupe IT" (T3), the holders of the two
// cups and a third club (R1[k][0..2]) and the final venues of the two cups and a third
// (R2[k][0..2]). A venue is a stadium reference: country × 65,536 + stadium number.

#include <cstdint>
#include <string>
#include <vector>

#include "world/ids.h"

namespace kadrex {

class CWorld;
struct CRules;
struct CStadium;

inline constexpr int kContinents = 6;
inline constexpr int kEuropeContinent = 0;
inline constexpr int kSouthAmericaContinent = 1;
// The two club cups of a continent.
inline constexpr int kFirstCup = 0;
inline constexpr int kSecondCup = 1;

// --- stadium references
constexpr uint32_t StadiumReference(int country, uint32_t number) {
    return static_cast<uint32_t>(country) * 65536u + number;
}
constexpr int StadiumReferenceCountry(uint32_t reference) {
    return static_cast<int>(reference / 65536u);
}
constexpr uint32_t StadiumReferenceNumber(uint32_t reference) {
    return reference % 65536u;
}
// The stadium a reference names, or nullptr.
const CStadium* FindStadium(const CWorld& world, uint32_t reference);

// The stadium picker's countries: 1..206 holding at least one club, in number order.
std::vector<int> StadiumPickerCountries(const CWorld& world);
struct SStadiumChoice {
    uint32_t reference = 0;
    std::string name;  // Windows-1252
};
// The stadiums of a country (numbers 1..500), in number order.
std::vector<SStadiumChoice> StadiumChoices(const CWorld& world, int country);

// The name shown for a club reference (the second team's name when bit 24 is set), in
// `language`; empty for a club that does not exist. Windows-1252.
std::string ClubReferenceName(const CWorld& world, ClubRef club, int language);

// --- holders
// The holder of continent k's cup (R1[k][cup]); 0 outside the record.
ClubRef CupHolder(const CRules& rules, int continent, int cup);
// Sets a holder. In Europe, a holder of one cup who holds the other one too leaves the other.
void SetCupHolder(CRules& rules, int continent, int cup, ClubRef club);
// What the European page does when it opens, in this order: the second cup's holder is
// cleared when it equals the first cup's; the first cup's holder when it equals the winner of
// the South American cup; the second cup's holder when it equals that winner.
void ClearDuplicateHolders(CRules& rules);

// --- venues (R2[k][cup]); 0 outside the record.
uint32_t CupFinalVenue(const CRules& rules, int continent, int cup);
void SetCupFinalVenue(CRules& rules, int continent, int cup, uint32_t stadium);

// --- names, Windows-1252, at most 29 characters
inline constexpr size_t kCupNameWidth = 30;  // bytes, terminator included
// The name of continent k's first or second cup in `language`.
std::string CupName(const CRules& rules, int continent, int cup, int language);
void SetCupName(CRules& rules, int continent, int cup, int language, std::string name);
// The name of the "Coupe IT" (group T3).
std::string ItCupName(const CRules& rules, int language);
void SetItCupName(CRules& rules, int language, std::string name);

}  // namespace kadrex
