/*
 * Carries out edits of a country's lists. It removes a stadium together with the references to its
 * number, and picks the row to select after rows are removed. It turns a stadium's problems into
 * message text, and adds an additional manager under an id that no person and no additional
 * manager uses.
 */
#include "world/countrylists.h"

#include <algorithm>

#include "base/countryuitexts.h"
#include "world/staff.h"
#include "world/world.h"

namespace kadrex {

bool DeleteStadium(CWorld& world, int country, uint32_t number) {
    if (!IsCountryIndex(country)) {
        return false;
    }
    CCountry& record = world.Country(country);
    if (!record.RemoveStadium(number)) {
        return false;
    }
    for (const auto& [id, club] : record.Clubs()) {
        if (club->stadium == number) {
            club->stadium = 0;
        }
    }
    if (record.nationalStadium == number) {
        record.nationalStadium = 0;
    }
    // Final venues pack country and number into one value: country 3, stadium 5 gives 3 << 16 | 5
    // = 196613.
    const uint32_t venue = (static_cast<uint32_t>(country) << 16) | number;
    for (auto& venues : world.rules.r2) {
        for (uint32_t& reference : venues) {
            if (reference == venue) {
                reference = 0;
            }
        }
    }
    return true;
}

int RowAfterRemoval(int rowCount, std::span<const int> removed) {
    int remaining = rowCount;
    int first = rowCount;
    // Indexes outside the list are ignored. Example: with 5 rows and {1, 3} removed, 3 rows remain
    // and row 1 is selected; removing {4} gives min(4, 3) = 3, the new last row.
    for (int row : removed) {
        if (row >= 0 && row < rowCount) {
            --remaining;
            first = std::min(first, row);
        }
    }
    if (remaining <= 0) {
        return -1;
    }
    return std::min(first, remaining - 1);
}

std::string_view StadiumProblemText(EStadiumProblem problem) {
    switch (problem) {
        case EStadiumProblem::kTooManySeasonTicketStands:
            return ui::kTooManySeasonTicketStands;
        case EStadiumProblem::kNotOneVisitorsStand:
            return ui::kNotOneVisitorsStand;
        case EStadiumProblem::kStandInBothSets:
            return ui::kStandInBothSets;
    }
    // An enumerator outside the switch gets an empty text.
    return {};
}

std::string StadiumProblemsText(const CStadium& stadium) {
    std::string text;
    for (EStadiumProblem problem : StadiumProblems(stadium)) {
        if (!text.empty()) {
            text += '\n';
        }
        text += StadiumProblemText(problem);
    }
    return text;
}

CPlayer* CreateAdditionalManager(CWorld& world, int country, uint8_t kind) {
    if (!IsCountryIndex(country) || kind < 1 || kind > staffkind::kLast) {
        return nullptr;
    }
    std::unique_ptr<CPlayer> person = NewAdditionalManager(world, country, kind);
    const auto taken = [&world](PersonId id) {
        if (id == 0 || world.FindPerson(id) != nullptr) {
            return true;
        }
        for (int n = kFirstCountry; n <= kLastCountry; ++n) {
            if (world.Country(n).additionalManagers.contains(id)) {
                return true;
            }
        }
        return false;
    };
    // Id 0 counts as taken, so the search starts at 1 at least. It runs before the manager joins
    // the country's list, where it would otherwise find its own id.
    while (taken(person->id)) {
        ++person->id;
    }
    // The pointer is taken before the move, because the country owns the manager afterwards.
    CPlayer* raw = person.get();
    world.Country(country).AddAdditionalManager(std::move(person));
    return raw;
}

}  // namespace kadrex
