/*
 * Maps language numbers onto name pool groups, falling back to the nationality's or the country
 * list's default language and then to group 0.
 */
#include "world/namegroups.h"

#include "persistence/namepool.h"
#include "world/country.h"
#include "world/recordio.h"
#include "world/world.h"

namespace kadrex {

bool IsNameGroup(int language) {
    return language >= 0 && language < CNamePool::kGroups;
}

uint8_t NameGroupOf(const CWorld* world, uint8_t motherTongue, int nationality) {
    // A mother tongue of 0 is a group, yet it counts as unset here and takes the nationality's
    // default language.
    if (motherTongue != 0 && IsNameGroup(motherTongue)) {
        return motherTongue;
    }
    const uint8_t fallback = DefaultLanguageOf(world, nationality);
    return IsNameGroup(fallback) ? fallback : 0;
}

uint8_t CountryNameGroup(const CCountry& country) {
    return IsNameGroup(country.DefaultLanguage()) ? country.DefaultLanguage() : 0;
}

void RepairCountryLanguages(CCountry& country) {
    auto& languages = country.languages;
    if (!IsNameGroup(languages[0])) {
        uint8_t listed = 0;
        const CWorld* world = country.Owner();
        if (world != nullptr && country.Index() >= kFirstCountry &&
            static_cast<size_t>(country.Index()) <= world->CountryList().size()) {
            // The list holds country 1 at index 0. The size check covers a list that is empty or
            // shorter.
            listed = static_cast<uint8_t>(
                world->CountryList()[static_cast<size_t>(country.Index() - 1)].n2);
        }
        languages[0] = IsNameGroup(listed) ? listed : 0;
    }
    // The default language stands in the first place: a further one cannot repeat it.
    for (size_t k = 1; k < languages.size(); ++k) {
        if (!IsNameGroup(languages[k])) {
            languages[k] = 0;
        }
    }
}

}  // namespace kadrex
