/*
 * Finds the cup formats that country cups name but the world's allocations lack, and writes such
 * numbers as one comma-separated text.
 */
#include "databaseio/cupformats.h"

#include <set>

#include "competitions/dbcup.h"
#include "world/ids.h"
#include "world/world.h"

namespace kadrex {

// Cups not owned by a country and cups with allocation 0 are skipped. The set sorts the numbers
// and keeps each once: two cups naming 7 and one naming 3 give {3, 7}.
std::vector<uint16_t> MissingCupFormats(const CWorld& world) {
    std::set<uint16_t> missing;
    for (const auto& [id, node] : world.Competitions().Nodes()) {
        const auto* cup = dynamic_cast<const CDBCup*>(node.get());
        if (cup == nullptr || !IsCountryIndex(cup->Owner()) || cup->allocation == 0) {
            continue;
        }
        if (world.Scripts().allocations.Find(cup->allocation) == nullptr) {
            missing.insert(cup->allocation);
        }
    }
    return {missing.begin(), missing.end()};
}

std::string CupFormatList(const std::vector<uint16_t>& formats) {
    std::string list;
    for (uint16_t format : formats) {
        // The separator goes only before the second and later numbers; no formats give an empty
        // text.
        list += (list.empty() ? "" : ", ") + std::to_string(format);
    }
    return list;
}

}  // namespace kadrex
