/*
 * Collects one UTF-8 line per club whose badge field names a badge BadgeExists cannot find,
 * walking every country from kFirstCountry to kLastCountry.
 */
#include "world/badgecheck.h"

#include "base/cp1252.h"
#include "base/strings.h"
#include "world/club.h"
#include "world/country.h"
#include "world/world.h"

namespace kadrex {

namespace {
constexpr int kMissingBadgeString = 890;
}

std::vector<std::string> CheckBadges(const CWorld& world, const SBadgePlaces& places,
                                     int language) {
    std::vector<std::string> lines;
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        for (const auto& [id, club] : world.Country(n).Clubs()) {
            const std::string& badge = club->badgePath.str();
            // An empty badge field means no badge and is never reported.
            if (badge.empty() || BadgeExists(places, badge)) {
                continue;
            }
            // Club names and badge fields are Windows-1252 record text, so both are converted
            // before they fill the message.
            lines.push_back(FormatStr(kMissingBadgeString, Cp1252ToUtf8(club->Name(language)),
                                      Cp1252ToUtf8(badge)));
        }
    }
    return lines;
}

}  // namespace kadrex
