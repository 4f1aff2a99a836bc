/*
 * Builds, per calendar variant, a table of international day marks from the nodes of a continental
 * file. Mark walks a node's matchdays and writes the value MarkOf chooses into each day that is
 * still empty. At and Set give bounds-checked access, and Clear zeroes both variants. A day marked
 * earlier keeps its mark, so the first node to claim a day wins; intertoto days are the exception
 * and are cleared by any later node playing there.
 */
#include "competitions/daymarktable.h"

#include <optional>

#include "competitions/dbcompetition.h"
#include "competitions/keywordtable.h"

namespace kadrex {

namespace {

// The mark a node writes on its days in `variant`; nothing for the kinds that mark nothing.
std::optional<int32_t> MarkOf(const CDBCompetition& node, int variant) {
    const int32_t roundKind = node.roundKind;
    switch (node.Kind()) {
        case kKindChampionsLeague:
            // A final gets its own mark; any other round uses its round kind as the mark.
            return roundKind == kRoundFinal ? kMarkChampionsLeagueFinal : roundKind;
        case kKindUefaCup:
            return roundKind == kRoundFinal ? kMarkUefaCupFinal : roundKind;
        case kKindToyota:
            return std::nullopt;
        case kKindEuroSuperCup:
            return kMarkEuroSupercup;
        case kKindWorldClubChamp:
            return kMarkWorldClubChamp;
        case kKindUic:
            return kMarkIntertoto;
        case kKindQualiWc:
        case kKindQualiEc:
            return kMarkNationalTeams;
        case kKindWorldCup:
        case kKindEuroCup:
            // In variant 0 these tournaments mark nothing.
            return variant == 1 ? std::optional<int32_t>(kMarkNationalTeams) : std::nullopt;
        default:
            return roundKind;
    }
}

}  // namespace

int32_t DayMarkTable::At(int variant, int day) const {
    if (variant < 0 || variant >= kVariants || day < 0 || day >= kDaySlots) {
        return 0;
    }
    return marks_[static_cast<size_t>(variant)][static_cast<size_t>(day)];
}

void DayMarkTable::Set(int variant, int day, int32_t mark) {
    if (variant >= 0 && variant < kVariants && day >= 0 && day < kDaySlots) {
        marks_[static_cast<size_t>(variant)][static_cast<size_t>(day)] = mark;
    }
}

void DayMarkTable::Clear() {
    marks_ = {};
}

void DayMarkTable::Mark(const CDBCompetition& node) {
    for (int variant = 0; variant < kVariants; ++variant) {
        // In variant 1 a European-championship qualifier is marked only from slot 365 on.
        const int first = variant == 1 && node.Kind() == kKindQualiEc ? 365 : 1;
        // Variant 0 ends at slot 364, and variant 1 at 734.
        const int last = variant == 0 ? 364 : kDaySlots - 1;
        const std::optional<int32_t> mark = MarkOf(node, variant);
        for (int slot = first; slot <= last; ++slot) {
            if (node.MatchdayAt(variant, slot) == 0) {
                continue;
            }
            int32_t& entry = marks_[static_cast<size_t>(variant)]
                                   [static_cast<size_t>(slot >= 365 ? slot - 365 : slot)];
            // The intertoto mark is cleared even when this node has no mark of its own, so a
            // Toyota cup day over an intertoto day leaves 0.
            if (entry == kMarkIntertoto) {
                entry = 0;
            }
            // A day already marked by an earlier node keeps its mark.
            if (entry != 0) {
                continue;
            }
            if (mark) {
                entry = *mark;
            }
        }
    }
}

}  // namespace kadrex
