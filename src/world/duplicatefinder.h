#pragma once
// The duplicate-player finder: squad entries of different places that carry the same surname
// and first name, byte for byte.

#include <vector>

#include "world/ids.h"

namespace kadrex {

class CWorld;

// One squad entry: the person and the club (and its country) whose squad names him.
struct SSquadEntry {
    PersonId person = 0;
    ClubId club = 0;
    int country = 0;

    friend bool operator==(const SSquadEntry&, const SSquadEntry&) = default;
};

struct SDuplicatePair {
    SSquadEntry first;
    SSquadEntry second;

    friend bool operator==(const SDuplicatePair&, const SDuplicatePair&) = default;
};

// Which pairs are shown: all, those with an entry of a country's clubs, or those with an entry
// of one club.
enum class EDuplicateScope { kAll, kCountry, kClub };

struct SDuplicateFilter {
    EDuplicateScope scope = EDuplicateScope::kAll;
    int country = 0;             // kCountry: 1..206
    ClubId club = 0;             // kClub: the club (second-team bit ignored)
    bool sameBirthDate = false;  // keep only pairs whose two birth dates are equal
};

// The pairs, in order: every squad entry of every club of countries 1..206 (national teams
// left out), sorted by surname and then first name (bytes; entries with equal names keep their
// walk order), each two neighbouring entries with equal surnames and equal first names forming
// a pair (three namesakes make two pairs). Then the filter: a pair stays when one of its two
// entries is of the country's clubs or of the club; with sameBirthDate only when both persons
// were born on the same day. Squad entries naming no person are left out.
std::vector<SDuplicatePair> FindDuplicates(const CWorld& world, const SDuplicateFilter& filter);

}  // namespace kadrex

namespace kadrex {

// "delplayer1" / "delplayer2": the entry's person leaves the entry's club squad and the
// players-without-club list. He stays in the registry, in no squad (so he is not saved).
// Whether anything changed.
bool RemoveDuplicateEntry(CWorld& world, const SSquadEntry& entry);

}  // namespace kadrex
