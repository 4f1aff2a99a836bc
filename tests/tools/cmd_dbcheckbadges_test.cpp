// kadrex-tool's "db check-badges": the "Vérifier logos" list of a program folder, exit code 3
// while it lists something.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/progress.h"
#include "base/userinterface.h"
#include "databaseio/database.h"
#include "support/completeworld.h"
#include "support/kadrextool.h"
#include "support/smallworld.h"
#include "support/tempdir.h"
#include "world/club.h"
#include "world/country.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;

// Fixture: a program folder prog with the country list, the world saved as its database, and the
// pattern badge file in every size.
class CheckBadgesTool : public test::KadrexToolTest {
protected:
    CheckBadgesTool() : KadrexToolTest("db") {}

    void SetUp() override {
        KadrexToolTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        // A program folder: the country list, the program's database, the pattern badge of
        // every club but one.
        const fs::path program = dir_ / "prog";
        fs::create_directories(program / "database");
        fs::copy_file(test::ShippedProgramFolder() / "database" / "countries.sav",
                      program / "database" / "countries.sav");
        auto world = test::MakeCompleteWorld();
        for (int n : {test::kHomeCountry, test::kOtherCountry}) {
            for (const auto& [id, club] : world->Country(n).Clubs()) {
                // Every club of both countries first gets the pattern badge, which exists below.
                club->badgePath = "color\\Badge256\\bl_sw.tga";
            }
        }
        // One club gets no badge path at all; the expected output shows such a club is not listed.
        world->Country(test::kOtherCountry).Clubs().begin()->second->badgePath = "";
        CClub* odd = world->Country(test::kHomeCountry).FindClub(MakeClubId(test::kHomeCountry, 2));
        ASSERT_NE(odd, nullptr);
        // Club 14:2 gets a badge path with no file, the one entry the check must list.
        odd->badgePath = "Extra\\Badge256\\odd.tga";
        // The name is taken in the world's language, as the message prints it.
        oddName_ = odd->Name(world->language);
        world->folder = program / "database";
        CNullProgress progress;
        ASSERT_TRUE(Save(*world, progress));
        // The path names Badge256, yet a file is written for each of the four sizes; the test
        // below shows every size must exist.
        for (int size : {256, 128, 64, 32}) {
            test::WriteFile(
                program / "badges" / "color" / ("Badge" + std::to_string(size)) / "bl_sw.tga", "x");
        }
    }

    std::string oddName_;
};

TEST_F(CheckBadgesTool, ListsTheMissingBadgeAndEndsWithThreeUntilItExists) {
    // Exit 3 while the list is not empty; only the odd club is listed.
    ASSERT_EQ(Run("check-badges prog"), 3) << err_;
    EXPECT_EQ(out_, "Le club " + oddName_ +
                        " utilise un logo qui n'existe pas avec le nom de fichier "
                        "Extra\\Badge256\\odd.tga.\n");

    for (int size : {256, 128, 64}) {
        test::WriteFile(
            dir_ / "prog" / "badges" / "Extra" / ("Badge" + std::to_string(size)) / "odd.tga", "x");
    }
    // Three of four sizes are not enough.
    EXPECT_EQ(Run("check-badges prog"), 3) << "the 32-pixel picture is still missing";
    test::WriteFile(dir_ / "prog" / "badges" / "Extra" / "Badge32" / "odd.tga", "x");
    EXPECT_EQ(Run("check-badges prog"), 0) << err_;
    EXPECT_EQ(out_, "");

    // No folder argument is a usage error (2); a folder that does not exist gives 1.
    EXPECT_EQ(Run("check-badges"), 2);
    EXPECT_EQ(Run("check-badges nowhere"), 1);
}

}  // namespace
}  // namespace kadrex
