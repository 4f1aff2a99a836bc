#include "world/duplicatefinder.h"

#include <algorithm>

#include "world/club.h"
#include "world/country.h"
#include "world/player.h"
#include "world/world.h"

namespace kadrex {

namespace {

struct SCandidate {
    const CPlayer* person;
    SSquadEntry entry;
};

bool Kept(const SCandidate& a, const SCandidate& b, const SDuplicateFilter& filter) {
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
    std::vector<SCandidate> entries;
    entries.reserve(world.PersonCount());
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        for (const auto& [id, club] : world.Country(n).Clubs()) {
            if (club->IsNationalTeam()) {
                continue;
            }
            for (PersonId person : club->squad.Ids()) {
                if (const CPlayer* found = world.FindPerson(person)) {
                    entries.push_back({found, {person, id, n}});
                }
            }
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const SCandidate& a, const SCandidate& b) {
        if (const int c = a.person->surname.view().compare(b.person->surname.view()); c != 0) {
            return c < 0;
        }
        return a.person->firstName.view() < b.person->firstName.view();
    });
    std::vector<SDuplicatePair> pairs;
    for (size_t i = 1; i < entries.size(); ++i) {
        const SCandidate& a = entries[i - 1];
        const SCandidate& b = entries[i];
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
    const auto end = std::remove(world.clubless.begin(), world.clubless.end(), entry.person);
    if (end != world.clubless.end()) {
        world.clubless.erase(end, world.clubless.end());
        changed = true;
    }
    return changed;
}

}  // namespace kadrex
