#pragma once
// A country's national selection: not a squad, but the players of any club whose nationality is
// the country and who carry the selection flag of their contract byte.

#include <span>
#include <vector>

#include "world/ids.h"

namespace kadrex {

class CWorld;
struct CPlayer;

struct SSelectionRow {
    PersonId person = 0;
    ClubId club = 0;   // where he plays
    int strength = 0;  // in his main position
    int age = 0;       // full years on the world's current date
    int caps = 0;
    int talent = 0;  // 0..4

    friend bool operator==(const SSelectionRow&, const SSelectionRow&) = default;
};

// Full years from `birthDate` to `today` (day numbers); 0 when today is not later.
int AgeOn(uint32_t birthDate, uint32_t today);

// Whether the person carries the selection flag.
bool InNationalSelection(const CPlayer& person);

// The selection of country 1..206: every person of a squad of any club of countries 1..206
// whose nationality is `country` and whose selection flag is set, in the walk order (countries,
// clubs by id, squad order), each once. Empty for another country number.
std::vector<SSelectionRow> NationalSelection(const CWorld& world, int country);

// Clears the selection flag of each person that exists; they stay in their clubs. Whether any
// flag changed.
bool RemoveFromNationalSelection(CWorld& world, std::span<const PersonId> persons);

}  // namespace kadrex
