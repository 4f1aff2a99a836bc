#include "world/world.h"

#include <gtest/gtest.h>

namespace kadrex {
namespace {

TEST(PersonIds, CountFromThePersonCountUpward) {
    CWorld world;
    for (PersonId id = 1; id <= 5; ++id) {
        world.CreatePerson(id, false, 0, 14);
    }
    world.DeletePerson(3);
    // Counting starts at count + 1 = 5, which is taken: 6. The gap at 3 is not refilled.
    EXPECT_EQ(world.NewPersonId(), 6u);
    world.CreatePerson(world.NewPersonId(), false, 0, 14);
    EXPECT_EQ(world.NewPersonId(), 7u);
    EXPECT_EQ(world.FindPerson(3), nullptr);
    ASSERT_NE(world.FindPerson(6), nullptr);
    EXPECT_EQ(world.FindPerson(6)->nationality, 14);
}

TEST(PersonIds, RemappingReplacesTakenAndZeroIdsAndRemembersThePair) {
    CWorld world;
    world.CreatePerson(1, false, 0, 1);
    world.CreatePerson(2, false, 0, 1);

    struct Case {
        PersonId requested;
        PersonId given;
    };
    // After the first three the registry holds 1, 2, 3, 4, 10: counting starts at 6.
    const Case cases[] = {{2, 3}, {0, 4}, {10, 10}, {1, 6}};
    for (const Case& c : cases) {
        EXPECT_EQ(world.CreatePerson(c.requested, true, 1, 1)->id, c.given) << c.requested;
        EXPECT_EQ(world.IdRemap().at(c.requested), c.given);
    }
    EXPECT_EQ(world.FindPerson(3)->kind, 1);
    world.ClearIdRemap();
    EXPECT_TRUE(world.IdRemap().empty());
}


// Every way into and out of the registry, with ids near one another and far apart: each id
// finds the person the registry holds under it, whatever order the ids came in.
TEST(PersonIds, LookupsFollowEveryChangeOfTheRegistry) {
    CWorld world;
    // Far ids first, then small ones that make the near lookup grow over them.
    for (const PersonId id : {4000000000u, 70000u, 9000u, 5u, 1u, 2u}) {
        world.CreatePerson(id, false, 0, static_cast<uint8_t>(id % 200));
    }
    for (PersonId id = 10; id < 3000; ++id) {
        world.CreatePerson(id, false, 0, 1);
    }
    for (const PersonId id : {4000000000u, 70000u, 9000u, 5u, 1u, 2u}) {
        ASSERT_NE(world.FindPerson(id), nullptr) << id;
        EXPECT_EQ(world.FindPerson(id)->id, id);
    }
    EXPECT_EQ(world.FindPerson(3), nullptr);
    EXPECT_EQ(world.FindPerson(8999), nullptr);
    EXPECT_EQ(world.FindPerson(4000000001u), nullptr);

    // Taken out, put back, deleted, replaced under the same id.
    std::unique_ptr<CPlayer> taken = world.ExtractPerson(9000);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(world.FindPerson(9000), nullptr);
    CPlayer* const back = taken.get();
    EXPECT_TRUE(world.InsertPerson(std::move(taken)));
    EXPECT_EQ(world.FindPerson(9000), back);
    world.DeletePerson(70000);
    world.DeletePerson(5);
    EXPECT_EQ(world.FindPerson(70000), nullptr);
    EXPECT_EQ(world.FindPerson(5), nullptr);
    CPlayer* const replacement = world.CreatePerson(2, false, 1, 7);
    EXPECT_EQ(world.FindPerson(2), replacement);
    // Counting starts at the person count, 2994, and steps over the ids taken up to 2999.
    EXPECT_EQ(world.NewPersonId(), 3000u);

    world.Reset();
    EXPECT_EQ(world.FindPerson(1), nullptr);
    EXPECT_EQ(world.FindPerson(4000000000u), nullptr);
}

// The persons of one club record are one import scope: a reference is translated through the
// ids given in its own scope only, so a duplicate read in another club does not move it.
TEST(PersonIds, ReferencesFollowTheDuplicatesOfTheirOwnImportScope) {
    CWorld world;
    world.BeginImportScope(MakeClubId(3, 1));
    CPlayer* original = world.CreatePerson(17, true, 0, 3);
    CPlayer* fan = world.CreatePerson(18, true, 0, 3);
    world.BeginImportScope(MakeClubId(3, 2));
    CPlayer* duplicate = world.CreatePerson(17, true, 0, 3);
    CPlayer* teammate = world.CreatePerson(19, true, 0, 3);
    CPlayer* clubless = world.CreatePerson(world.NewPersonId(), false, 0, 3);
    ASSERT_EQ(original->id, 17u);
    ASSERT_NE(duplicate->id, 17u);

    struct Case {
        const CPlayer* referrer;
        PersonId read;
        PersonId meant;
    };
    const Case cases[] = {
        {fan, 17, 17},                  // read before the duplicate, in another scope
        {teammate, 17, duplicate->id},  // the duplicate of its own scope
        {teammate, 18, 18},             // a person of another scope, not renumbered
        {clubless, 17, 17},             // read in no scope
        {fan, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(world.RemappedReference(c.referrer->id, c.read), c.meant) << c.read;
    }
    EXPECT_EQ(world.ScopedPersonId(MakeClubId(3, 1), 17), 17u);
    EXPECT_EQ(world.ScopedPersonId(MakeClubId(3, 2), 17), duplicate->id);
    EXPECT_EQ(world.ScopedPersonId(MakeClubId(3, 2), 18), 0u);
    // A person discarded while read stands for nobody.
    world.DeletePerson(teammate->id);
    EXPECT_EQ(world.ScopedPersonId(MakeClubId(3, 2), 19), 0u);
    world.ClearIdRemap();
    EXPECT_EQ(world.ScopedPersonId(MakeClubId(3, 1), 17), 0u);
    EXPECT_EQ(world.RemappedReference(duplicate->id, 17), 17u);
}

TEST(SquadList, KeepsOrderRemovesEveryCopyAndStopsAt256) {
    CSquadList squad;
    for (PersonId id : {5u, 7u, 5u, 9u}) {
        EXPECT_TRUE(squad.Add(id));
    }
    EXPECT_EQ(squad.Remove(5), 2u);
    EXPECT_EQ(std::vector<PersonId>(squad.Ids().begin(), squad.Ids().end()),
              (std::vector<PersonId>{7, 9}));
    EXPECT_EQ(squad.Remove(42), 0u);

    squad.Clear();
    for (PersonId id = 1; id <= 256; ++id) {
        ASSERT_TRUE(squad.Add(id));
    }
    EXPECT_FALSE(squad.Add(999));
    EXPECT_EQ(squad.Count(), 256u);
    EXPECT_FALSE(squad.Contains(999));
}

class ClubReferences : public ::testing::Test {
protected:
    void SetUp() override {
        CCountry& germany = world.Country(14);
        for (int i = 0; i < 3; ++i) {
            germany.InsertClub(std::make_unique<CClub>(&world, germany.NewClubId()));
        }
        // A gap: club 2 goes, so text numbers no longer equal local numbers.
        germany.ExtractClub(MakeClubId(14, 2));
        germany.InsertClub(std::make_unique<CClub>(&world, MakeClubId(14, kNationalTeamLocal)));
        world.RebuildTextNumbering();
    }
    CWorld world;
};

TEST_F(ClubReferences, NewClubIdsTakeTheLowestFreeNumber) {
    EXPECT_EQ(world.Country(14).NewClubId(), MakeClubId(14, 2));
    EXPECT_EQ(world.Country(15).NewClubId(), MakeClubId(15, 1));
}

TEST_F(ClubReferences, TranslateToTextNumbersAndBack) {
    struct Case {
        ClubRef ref;
        ClubRef text;
        ClubRef stored;
    };
    const ClubRef second = kSecondTeamBit;
    const Case cases[] = {
        {MakeClubId(14, 1), MakeClubId(14, 1), MakeClubId(14, 1)},
        {MakeClubId(14, 3), MakeClubId(14, 2), MakeClubId(14, 2)},
        {MakeClubId(14, 3) | second, MakeClubId(14, 2) | second, MakeClubId(14, 2) | second},
        {MakeClubId(14, 2), 0, 0},  // deleted club
        {MakeClubId(14, 0xFFFF), MakeClubId(14, 0xFFFF), MakeClubId(14, 0xFFFF)},
        {0x0000FFFF, 0x0000FFFF, 0x0000FFFF},  // no club, written unchanged
        {MakeClubId(0, 1), 0, 0},
        {MakeClubId(207, 1), 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(world.ToTextReference(c.ref), c.text) << std::hex << c.ref;
        EXPECT_EQ(world.ToStoredReference(c.ref), c.stored) << std::hex << c.ref;
    }
    EXPECT_EQ(world.FromTextReference(MakeClubId(14, 2) | second), MakeClubId(14, 3) | second);
    EXPECT_EQ(world.FromTextReference(MakeClubId(14, 0xFFFF)), MakeClubId(14, 0xFFFF));
    EXPECT_EQ(world.FromTextReference(MakeClubId(14, 3)), 0u);
    EXPECT_EQ(world.FromTextReference(MakeClubId(14, 0)), 0u);
    EXPECT_EQ(world.Country(14).TextNumberedClubs(), 2);
}

TEST_F(ClubReferences, ResetReturnsToTheCreatedState) {
    world.CreatePerson(1, false, 0, 14);
    world.Reset();
    EXPECT_EQ(world.Country(14).ClubCount(), 0);
    EXPECT_EQ(world.PersonCount(), 0u);
    EXPECT_EQ(world.Country(14).Owner(), &world);
    EXPECT_EQ(world.Country(206).Index(), 206);
}

}  // namespace
}  // namespace kadrex
