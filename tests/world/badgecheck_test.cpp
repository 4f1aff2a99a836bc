/*
 * Checks that CheckBadges lists each club whose badge file is missing, as one French sentence per
 * club giving the club name and the stored path. A temporary folder holds ro_ws.tga in every size
 * of kBadgeSizes and half.tga only under Badge256. Every club starts with an empty path, and four
 * clubs then get a path each. The expected lines follow world order, not the order in which the
 * paths were set.
 */
#include "world/badgecheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/smallworld.h"
#include "support/tempdir.h"
#include "world/club.h"
#include "world/country.h"
#include "world/world.h"

namespace kadrex {
namespace {

using ::testing::ElementsAre;

TEST(CheckBadges, ListsTheClubsWhoseBadgeIsMissingInWorldOrder) {
    test::TempDir dir;
    // Writing the file into every size folder is what lets ro_ws.tga count as present; half.tga,
    // written only for size 256, is reported.
    for (int size : kBadgeSizes) {
        test::WriteFile(dir / "badges" / "color" / ("Badge" + std::to_string(size)) / "ro_ws.tga",
                        "x");
    }
    test::WriteFile(dir / "badges" / "color" / "Badge256" / "half.tga", "x");
    auto world = test::MakeSmallWorld();
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        for (const auto& [id, club] : world->Country(n).Clubs()) {
            club->badgePath = "";  // no badge: never listed
        }
    }
    const auto club = [&](int country, uint16_t local) -> CClub& {
        return *world->Country(country).FindClub(MakeClubId(country, local));
    };
    club(test::kSpain, 1).badgePath = "color\\Badge256\\half.tga";     // only one size
    // The folder and file differ from the files on disk only in letter case, and this club is not
    // listed, so the lookup ignores case.
    club(test::kGermany, 2).badgePath = "color\\BADGE256\\RO_WS.tga";  // exists, any case
    club(test::kGermany, 3).badgePath = "COLOR/Badge%d/RO_WS.TGA";     // a template: never exists
    club(test::kGermany, 1).badgePath = "gone\\Badge256\\x.tga";

    // The result lists Germany's clubs 1 and 3 before Spain's club 1, although Spain's path was
    // set first.
    const std::vector<std::string> lines = CheckBadges(*world, {dir / "badges", nullptr}, 2);
    EXPECT_THAT(lines,
                ElementsAre("Le club Zeta FC utilise un logo qui n'existe pas avec le nom de "
                            "fichier gone\\Badge256\\x.tga.",
                            "Le club alpha 04 utilise un logo qui n'existe pas avec le nom de "
                            "fichier COLOR/Badge%d/RO_WS.TGA.",
                            "Le club Real Test utilise un logo qui n'existe pas avec le nom de "
                            "fichier color\\Badge256\\half.tga."));
}

}  // namespace
}  // namespace kadrex
