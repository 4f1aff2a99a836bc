/*
 * Finds squad entries with equal names. It collects one candidate per squad entry and sorts the
 * candidates by name so that equal names stand side by side. It then pairs neighbours whose names
 * match and who pass the filter. RemoveDuplicateEntry takes one entry of such a pair out of its
 * club and out of the clubless list.
 */
#include "world/duplicatefinder.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "world/club.h"
#include "world/country.h"
#include "world/personcursor.h"
#include "world/player.h"
#include "world/world.h"

namespace kadrex {

namespace {

struct SCandidate {
    uint64_t prefix;  // the surname's first eight bytes, for most comparisons
    const CPlayer* person;
    SSquadEntry entry;
};

// The first eight bytes of a name as a number whose order is the names' byte order (names hold
// no NUL, so a shorter name's zero padding sorts it first, as the byte order does).
uint64_t Prefix(std::string_view name) {
    // Bytes go in from high to low, and shorter names are padded with zeros. Example: "Li" gives
    // 'L' in the top byte, 'i' next and six zero bytes, so it sorts before "Lia".
    uint64_t prefix = 0;
    for (size_t i = 0; i < 8; ++i) {
        prefix = (prefix << 8) | (i < name.size() ? static_cast<unsigned char>(name[i]) : 0u);
    }
    return prefix;
}

bool Kept(const SCandidate& a, const SCandidate& b, const SDuplicateFilter& filter) {
    // The birth date test applies in every scope; a scope outside the switch keeps no pair.
    if (filter.sameBirthDate && a.person->birthDate != b.person->birthDate) {
        return false;
    }
    switch (filter.scope) {
        case EDuplicateScope::kAll:
            return true;
        case EDuplicateScope::kCountry:
            return a.entry.country == filter.country || b.entry.country == filter.country;
        case EDuplicateScope::kClub: {
            const ClubId club = WithoutSecondTeam(filter.club);
            return a.entry.club == club || b.entry.club == club;
        }
    }
    return false;
}

}  // namespace

std::vector<SDuplicatePair> FindDuplicates(const CWorld& world, const SDuplicateFilter& filter) {
    CPersonCursor persons(world);
    std::vector<SCandidate> entries;
    entries.reserve(world.PersonCount());
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        for (const auto& [id, club] : world.Country(n).Clubs()) {
            if (club->IsNationalTeam()) {
                continue;
            }
            for (PersonId person : club->squad.Ids()) {
                if (const CPlayer* found = persons.Find(person)) {
                    entries.push_back({Prefix(found->surname.view()), found, {person, id, n}});
                }
            }
        }
    }
    // The sort is stable, so equal names keep the walk order of countries, clubs and squads. The
    // full surname is compared only when the eight-byte prefixes tie.
    std::stable_sort(entries.begin(), entries.end(), [](const SCandidate& a, const SCandidate& b) {
        if (a.prefix != b.prefix) {
            return a.prefix < b.prefix;
        }
        if (const int c = a.person->surname.view().compare(b.person->surname.view()); c != 0) {
            return c < 0;
        }
        return a.person->firstName.view() < b.person->firstName.view();
    });
    std::vector<SDuplicatePair> pairs;
    for (size_t i = 1; i < entries.size(); ++i) {
        const SCandidate& a = entries[i - 1];
        const SCandidate& b = entries[i];
        // Only neighbours are compared: three namesakes A, B, C give the pairs (A, B) and (B, C),
        // never (A, C).
        if (a.person->surname == b.person->surname && a.person->firstName == b.person->firstName &&
            Kept(a, b, filter)) {
            pairs.push_back({a.entry, b.entry});
        }
    }
    return pairs;
}

}  // namespace kadrex

namespace kadrex {

bool RemoveDuplicateEntry(CWorld& world, const SSquadEntry& entry) {
    bool changed = false;
    if (CClub* club = world.FindClub(entry.club);
        club != nullptr && club->HasPerson(entry.person)) {
        club->RemovePerson(entry.person);
        changed = true;
    }
    // Every occurrence of the person in the clubless list is removed, not just the first.
    const auto end = std::remove(world.clubless.begin(), world.clubless.end(), entry.person);
    if (end != world.clubless.end()) {
        world.clubless.erase(end, world.clubless.end());
        changed = true;
    }
    return changed;
}

}  // namespace kadrex
