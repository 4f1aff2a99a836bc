/*
 * Reads and edits the continental cup settings kept in CRules and offers the world lookups the
 * settings editor needs. Holders live in r1, final venues in r2, the two cups' names in t1 and t2,
 * and a further name per language in t3. Each is indexed by continent, cup slot and language as it
 * applies. Getters answer 0 or an empty string for an invalid index, and setters ignore it. Stored
 * names are cut to the record's width.
 */
#include "competitions/continentalsettings.h"

#include "world/rules.h"
#include "world/world.h"

namespace kadrex {

namespace {

bool ValidSlot(int continent, int cup) {
    return continent >= 0 && continent < kContinents && (cup == kFirstCup || cup == kSecondCup);
}

bool ValidLanguage(int language) {
    return language >= 0 && language < kLanguageCount;
}

// A name cut to what the record holds.
std::string Fitted(std::string name) {
    // Names longer than kCupNameWidth - 1 bytes are cut to that length. The cut counts bytes, not
    // characters.
    if (name.size() > kCupNameWidth - 1) {
        name.resize(kCupNameWidth - 1);
    }
    return name;
}

}  // namespace

const CStadium* FindStadium(const CWorld& world, uint32_t reference) {
    // A stadium reference is split by the StadiumReference helpers into a country and a number
    // within that country. An out-of-range country gives nullptr before any map lookup.
    const int country = StadiumReferenceCountry(reference);
    if (!IsCountryIndex(country)) {
        return nullptr;
    }
    const auto& stadiums = world.Country(country).stadiums;
    const auto it = stadiums.find(StadiumReferenceNumber(reference));
    return it != stadiums.end() ? &it->second : nullptr;
}

std::vector<int> StadiumPickerCountries(const CWorld& world) {
    std::vector<int> countries;
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        // Only countries with at least one club are offered in the picker.
        if (world.Country(n).ClubCount() > 0) {
            countries.push_back(n);
        }
    }
    return countries;
}

std::vector<SStadiumChoice> StadiumChoices(const CWorld& world, int country) {
    std::vector<SStadiumChoice> choices;
    if (!IsCountryIndex(country)) {
        return choices;
    }
    for (const auto& [number, stadium] : world.Country(country).stadiums) {
        // Stadium numbers outside 1..kMaxPerCountry are left out of the choices.
        if (number >= 1 && number <= static_cast<uint32_t>(CStadium::kMaxPerCountry)) {
            choices.push_back(
                {StadiumReference(country, number), std::string(stadium.name.view())});
        }
    }
    return choices;
}

std::string ClubReferenceName(const CWorld& world, ClubRef club, int language) {
    // Club 0 means no club and gives an empty name without a lookup. The second-team flag of the
    // reference picks the display form.
    const CClub* record = club != 0 ? world.FindClub(club) : nullptr;
    return record != nullptr ? record->DisplayName(language, IsSecondTeam(club)) : std::string();
}

ClubRef CupHolder(const CRules& rules, int continent, int cup) {
    return ValidSlot(continent, cup)
               ? rules.r1[static_cast<size_t>(continent)][static_cast<size_t>(cup)]
               : 0;
}

void SetCupHolder(CRules& rules, int continent, int cup, ClubRef club) {
    if (!ValidSlot(continent, cup)) {
        return;
    }
    auto& holders = rules.r1[static_cast<size_t>(continent)];
    holders[static_cast<size_t>(cup)] = club;
    // In Europe one club may not hold both cups, so naming it holder of one cup clears it from the
    // other. For example, if club X holds the second cup and is set as first-cup holder, the
    // second becomes 0. Setting 0 leaves the other cup alone.
    if (continent == kEuropeContinent && club != 0) {
        ClubRef& other = holders[static_cast<size_t>(cup == kFirstCup ? kSecondCup : kFirstCup)];
        if (other == club) {
            other = 0;
        }
    }
}

void ClearDuplicateHolders(CRules& rules) {
    auto& europe = rules.r1[kEuropeContinent];
    const ClubRef southAmerica = rules.r1[kSouthAmericaContinent][kFirstCup];
    // The two European cups are compared first, then each against the South American first-cup
    // holder. When two slots are both 0 the clears change nothing.
    if (europe[kSecondCup] == europe[kFirstCup]) {
        europe[kSecondCup] = 0;
    }
    if (europe[kFirstCup] == southAmerica) {
        europe[kFirstCup] = 0;
    }
    if (europe[kSecondCup] == southAmerica) {
        europe[kSecondCup] = 0;
    }
}

uint32_t CupFinalVenue(const CRules& rules, int continent, int cup) {
    return ValidSlot(continent, cup)
               ? rules.r2[static_cast<size_t>(continent)][static_cast<size_t>(cup)]
               : 0;
}

void SetCupFinalVenue(CRules& rules, int continent, int cup, uint32_t stadium) {
    if (ValidSlot(continent, cup)) {
        rules.r2[static_cast<size_t>(continent)][static_cast<size_t>(cup)] = stadium;
    }
}

std::string CupName(const CRules& rules, int continent, int cup, int language) {
    if (!ValidSlot(continent, cup) || !ValidLanguage(language)) {
        return {};
    }
    // The cup slot picks the name group, t1 or t2. Within the group, the first index is the
    // continent and the second the language.
    const auto& groups = cup == kFirstCup ? rules.t1 : rules.t2;
    return groups[static_cast<size_t>(continent)][static_cast<size_t>(language)];
}

void SetCupName(CRules& rules, int continent, int cup, int language, std::string name) {
    if (!ValidSlot(continent, cup) || !ValidLanguage(language)) {
        return;
    }
    auto& groups = cup == kFirstCup ? rules.t1 : rules.t2;
    groups[static_cast<size_t>(continent)][static_cast<size_t>(language)] = Fitted(std::move(name));
}

std::string ItCupName(const CRules& rules, int language) {
    // t3 holds one name per language, with no continent or cup slot.
    return ValidLanguage(language) ? rules.t3[static_cast<size_t>(language)] : std::string();
}

void SetItCupName(CRules& rules, int language, std::string name) {
    if (ValidLanguage(language)) {
        rules.t3[static_cast<size_t>(language)] = Fitted(std::move(name));
    }
}

}  // namespace kadrex
