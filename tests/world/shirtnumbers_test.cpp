// Shirt numbers as the shirt-number view swaps them.
#include "world/shirtnumbers.h"

#include <gtest/gtest.h>

#include "support/smallworld.h"
#include "world/club.h"
#include "world/world.h"

namespace kadrex {
namespace {

// Both players join club 1 of Germany in the small world, with first shirt numbers 7 and 9.
class ShirtNumbers : public ::testing::Test {
protected:
    ShirtNumbers() {
        CClub& zeta = *world->FindClub(club);
        a = &test::AddPlayer(*world, zeta, 50, 1);
        b = &test::AddPlayer(*world, zeta, 50, 1);
        a->shirtNumbers[0] = 7;
        b->shirtNumbers[0] = 9;
    }
    std::unique_ptr<CWorld> world = test::MakeSmallWorld();
    const ClubRef club = MakeClubId(test::kGermany, 1);
    CPlayer* a = nullptr;
    CPlayer* b = nullptr;
};

TEST_F(ShirtNumbers, ADroppedPlayerTakesTheNumberAndItsHolderHisOldOne) {
    EXPECT_EQ(ShirtNumberHolder(*world, club, 9), b->id);
    // Number 9 is held by b, so a and b swap: a takes 9 and b takes a's former 7.
    ASSERT_EQ(AssignShirtNumber(*world, club, a->id, 9), ESquadResult::kDone);
    EXPECT_EQ(a->shirtNumbers[0], 9);
    EXPECT_EQ(b->shirtNumbers[0], 7);

    // A free number: only the dropped player changes.
    ASSERT_EQ(AssignShirtNumber(*world, club | kSecondTeamBit, b->id, 88), ESquadResult::kDone);
    EXPECT_EQ(b->shirtNumbers[0], 88);
    EXPECT_EQ(a->shirtNumbers[0], 9);
    EXPECT_EQ(ShirtNumberHolder(*world, club, 7), 0u);
}

TEST_F(ShirtNumbers, WhatCannotBeDroppedChangesNothing) {
    const ClubRef other = MakeClubId(test::kGermany, 2);
    // 0 and 100 fall outside the accepted numbers, a is in no squad of the other club, and local
    // 99 names no club; none of these refusals moves a shirt.
    EXPECT_EQ(AssignShirtNumber(*world, club, a->id, 0), ESquadResult::kNoShirtNumber);
    EXPECT_EQ(AssignShirtNumber(*world, club, a->id, 100), ESquadResult::kNoShirtNumber);
    EXPECT_EQ(AssignShirtNumber(*world, other, a->id, 9), ESquadResult::kNoPerson);
    EXPECT_EQ(AssignShirtNumber(*world, MakeClubId(test::kGermany, 99), a->id, 9),
              ESquadResult::kNoClub);
    EXPECT_EQ(a->shirtNumbers[0], 7);
    EXPECT_EQ(b->shirtNumbers[0], 9);
}

}  // namespace
}  // namespace kadrex
