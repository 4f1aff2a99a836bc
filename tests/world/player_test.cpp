// The person record in memory: defaults, derived values, the setters' rules, the load repair
// and creating staff.

#include "world/player.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "world/fixedtext.h"
#include "world/staff.h"
#include "world/world.h"

namespace kadrex {
namespace {

TEST(FixedText, CutsEveryAssignmentToItsWidth) {
    // The width counts one byte beyond the text, so width 4 keeps three bytes; the cut also stops
    // at an embedded NUL.
    EXPECT_EQ(CutToWidth("abcdef", 4), "abc");
    EXPECT_EQ(CutToWidth("abc", 4), "abc");
    EXPECT_EQ(CutToWidth("abc", 0), "");
    EXPECT_EQ(CutToWidth(std::string_view("ab\0cd", 5), 10), "ab");
    // CFixedText<8> holds at most seven characters, so the literal is cut to "a text ".
    CFixedText<8> field = "a text that is too long";
    EXPECT_EQ(field, "a text ");
    field = std::string("x");
    EXPECT_EQ(field.size(), 1u);
    field = std::string_view("12345678901");
    EXPECT_EQ(field.size(), CFixedText<8>::kMaxLength);
}

TEST(PlayerDefaults, CreatedThroughTheWorld) {
    CWorld world;
    world.Country(14).languages = {1, 0, 0, 0};
    world.currentDate = DayNumber(2006, 3, 1);
    // Fills ids 1..999, so that NewPersonId hands out 1000 and the default names are numbered from
    // the registry count.
    for (PersonId id = 1; id <= 999; ++id) {
        world.CreatePerson(id, false, 0, 14);
    }
    CPlayer& p = *world.CreatePerson(world.NewPersonId(), false, 0, 14);
    // Made while the registry held 999 persons.
    EXPECT_EQ(p.firstName, "Pr\xE9nom 1000");
    // The views apply the defaults again once the person is in the registry.
    p.ability = 3;
    // ApplyDefaults overwrites the fields set so far, which turns the ability of 3 back into 100.
    p.ApplyDefaults();
    EXPECT_EQ(p.firstName, "Pr\xE9nom 1001");
    EXPECT_EQ(p.surname, "Nom 1001");
    EXPECT_EQ(p.id, 1000u);
    EXPECT_EQ(p.nationality, 14);
    EXPECT_EQ(p.ability, 100);
    for (uint8_t attribute : p.attributes) {
        EXPECT_EQ(attribute, 40);
    }
    EXPECT_EQ(p.appearance, (std::array<uint8_t, 6>{2, 1, 5, 1, 180, 75}));
    EXPECT_EQ(p.shirtNumbers, (std::array<uint8_t, 2>{10, 10}));
    EXPECT_EQ(p.birthDate, DayNumber(1980, 1, 1));
    EXPECT_EQ(p.talentFoot, 2);
    EXPECT_EQ(p.boardValue, 2);
    EXPECT_EQ(p.tacticalEducation, 3);
    EXPECT_EQ(p.shoes, 2);
    EXPECT_EQ(p.joinedYear, 2005);
    EXPECT_EQ(p.secondYear, 2006);
    EXPECT_EQ(p.languages, (std::array<uint8_t, 4>{1, 0, 0, 0}));
    EXPECT_EQ(p.contractStart, DayNumber(2005, 7, 1));
    EXPECT_EQ(p.contractEnd, DayNumber(2006, 6, 30));
}

TEST(PositionStrength, GoalkeeperExample) {
    CPlayer keeper;
    keeper.attributes.fill(0);
    // Only the goalkeeper attributes, from kFirstGoalkeeperAttribute to the end, are 80; all the
    // others stay 0.
    for (int i = CPlayer::kFirstGoalkeeperAttribute; i < CPlayer::kAttributeCount; ++i) {
        keeper.attributes[static_cast<size_t>(i)] = 80;
    }
    // 7.25 x 80 = 580 accumulated, 580 / 8.5 = 68.2.
    EXPECT_EQ(PositionStrength(keeper, 1), 68);
    EXPECT_EQ(Rating(keeper), 68);
    // Position 16 takes nothing from these attributes, and 0 and 18 lie outside positions 1..17;
    // each of the three gives 0.
    EXPECT_EQ(PositionStrength(keeper, 16), 0);
    EXPECT_EQ(PositionStrength(keeper, 0), 0);
    EXPECT_EQ(PositionStrength(keeper, 18), 0);
}

TEST(PositionStrength, WeightRowsAddUpToTheirSums) {
    const double sums[CPlayer::kPositionCount] = {8.5,   12.5,  12.5,  12.5,  13.5, 13.75,
                                                  13.75, 13,    14.25, 15.5,  15.5, 15.75,
                                                  14.25, 14.25, 15.75, 14.75, 14.75};
    // There is one sum per position 1..kPositionCount, and the array index is p - 1.
    for (int p = 1; p <= CPlayer::kPositionCount; ++p) {
        EXPECT_DOUBLE_EQ(PositionWeightSum(p), sums[p - 1]) << p;
    }
    // All attributes equal: every position's strength is that value.
    CPlayer even;
    even.attributes.fill(60);
    // Foot 2 keeps the left-side halving out of the equal-attribute check.
    even.SetFoot(2);
    for (int p = 1; p <= CPlayer::kPositionCount; ++p) {
        EXPECT_EQ(PositionStrength(even, p), 60) << p;
    }
}

TEST(PositionStrength, FootHalvesTheLeftSideForOtherFeet) {
    struct Case {
        int foot;
        int position;
        int expected;
    };
    // Attributes of 60. Halved, the odd weights add x.5 and lose the half at each step: 29.
    const Case cases[] = {
        {0, 3, 29}, {0, 7, 29},  {0, 11, 29}, {0, 14, 29},  // left side, foot 0
        {1, 3, 60}, {1, 11, 60},                            // foot 1 serves the left
        {2, 3, 60}, {3, 14, 60},                            // both feet
        {0, 2, 60}, {0, 13, 60}, {0, 1, 60},                // right side and centre
    };
    for (const Case& c : cases) {
        CPlayer p;
        p.attributes.fill(60);
        // Only foot 0 on the left positions 3, 7, 11 and 14 halves the weights; feet 1, 2 and 3
        // and every other position keep the full value 60.
        p.SetFoot(c.foot);
        EXPECT_EQ(PositionStrength(p, c.position), c.expected)
            << "foot " << c.foot << " position " << c.position;
    }
}

TEST(PositionStrength, AccumulatorIsTruncatedAtEachStep) {
    // Every attribute 3 in position G: the quarter weights add 0.75 each and are lost, the
    // three-quarter weights add 2.25 and keep 2, the full weights add 3: 21 in all, and
    // 21 / 8.5 gives 2 (exact sums would give 25.5 / 8.5 = 3).
    CPlayer p;
    p.SetFoot(2);
    p.attributes.fill(3);
    EXPECT_EQ(PositionStrength(p, 1), 2);
    // Every attribute 1: 5 in all, strength 0 (exact sums: 1).
    p.attributes.fill(1);
    EXPECT_EQ(PositionStrength(p, 1), 0);
}

TEST(PositionStrength, AgreesWithTheGamesStepwiseComputation) {
    // The game's form: a floating-point accumulator truncated after every weighted attribute,
    // divided by the weight sum. Players with attributes over the whole byte range, each foot.
    const auto stepwise = [](const CPlayer& player, int position) {
        const int foot = player.Foot();
        const bool left = position == 3 || position == 7 || position == 11 || position == 14;
        // Since SetFoot gets n % 4, the factor is 0.5 just for foot 0 on a left-side position.
        const double footFactor = (foot != 2 && foot != 3 && left && foot != 1) ? 0.5 : 1.0;
        int accumulated = 0;
        for (int i = 0; i < CPlayer::kAttributeCount; ++i) {
            // The cast to int truncates after every attribute, because all the values are
            // non-negative. This per-step loss is what PositionStrength must reproduce.
            accumulated = static_cast<int>(player.attributes[static_cast<size_t>(i)] *
                                               PositionWeight(position, i) * footFactor +
                                           accumulated);
        }
        return static_cast<int>(accumulated / PositionWeightSum(position));
    };
    // A linear congruential generator with a fixed seed makes every run test the same 400 players.
    uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<uint8_t>(seed >> 16);
    };
    for (int n = 0; n < 400; ++n) {
        CPlayer player;
        // Even players stay within 0..100 and odd ones use the full 0..255, and n % 4 cycles
        // through the four feet.
        const uint8_t ceiling = n % 2 == 0 ? 100 : 255;
        for (uint8_t& value : player.attributes) {
            value = static_cast<uint8_t>(next() % (ceiling + 1));
        }
        player.SetFoot(n % 4);
        for (int position = 1; position <= CPlayer::kPositionCount; ++position) {
            ASSERT_EQ(PositionStrength(player, position), stepwise(player, position))
                << "player " << n << " position " << position;
        }
    }
}

TEST(TermClass, ByContractLength) {
    // From the pairs: up to 60 days, negatives included, give class 20; 61 to 120 give class 21;
    // above 120 gives class 19.
    const std::pair<int64_t, uint8_t> cases[] = {{90, 21}, {30, 20},  {200, 19}, {60, 20},
                                                 {61, 21}, {120, 21}, {121, 19}, {-5, 20}};
    for (const auto& [days, expected] : cases) {
        EXPECT_EQ(TermClassFor(days), expected) << days;
    }
}

TEST(PlayerSetters, PositionsCleanUp) {
    struct Case {
        std::array<uint8_t, 6> in, out;
    };
    // A position survives only in its first slot. In the first case the 12 moves up to slot 1 and
    // its repeat in the second half is dropped; in the last case the empty slot 1 stays empty.
    const Case cases[] = {
        {{1, 1, 12, 0, 12, 0}, {1, 12, 0, 0, 0, 0}},
        {{5, 6, 7, 8, 9, 10}, {5, 6, 7, 8, 9, 10}},
        {{4, 4, 4, 4, 4, 4}, {4, 0, 0, 0, 0, 0}},
        {{3, 0, 5, 0, 5, 3}, {3, 0, 5, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        CPlayer p;
        p.positions = c.in;
        p.CleanPositions();
        EXPECT_EQ(p.positions, c.out);
    }
}

TEST(PlayerSetters, LanguageSlots) {
    struct Case {
        std::array<uint8_t, 4> before;
        int slot, value;
        std::array<uint8_t, 4> after;
    };
    // A value already in an earlier slot is ignored; setting it removes its later copies. Negative
    // values and slots outside 0..3 change nothing.
    const Case cases[] = {
        {{1, 0, 0, 0}, 1, 3, {1, 3, 0, 0}},
        {{1, 3, 0, 0}, 2, 1, {1, 3, 0, 0}},   // already in an earlier slot: ignored
        {{1, 3, 4, 0}, 0, 4, {4, 3, 0, 0}},   // repeated later: cleared there
        {{1, 3, 0, 0}, 1, -1, {1, 3, 0, 0}},  // negative: ignored
        {{1, 3, 0, 0}, 4, 2, {1, 3, 0, 0}},   // no such slot
        {{2, 2, 5, 5}, 3, 6, {2, 0, 5, 6}},   // cleaning covers every slot
    };
    for (const Case& c : cases) {
        CPlayer p;
        p.languages = c.before;
        p.SetLanguage(c.slot, c.value);
        EXPECT_EQ(p.languages, c.after) << c.slot << "=" << c.value;
    }
}

TEST(PlayerSetters, BitFieldsAndClamps) {
    CPlayer p;
    p.talentFoot = 0xC0;
    p.SetTalent(4);
    p.SetFoot(3);
    // talentFoot packs the talent in the low three bits and the foot from bit 3, and leaves the
    // other bits as they were.
    EXPECT_EQ(p.talentFoot, 0xC0 | 4 | (3 << 3));
    p.SetJunior(false);
    // The junior flag is bit 0x40; clearing it keeps bit 0x80.
    EXPECT_EQ(p.talentFoot, 0x80 | 4 | (3 << 3));
    EXPECT_FALSE(p.IsJunior());

    p.SetAbility(150);
    // The ability is clamped to 0..100 at both ends.
    EXPECT_EQ(p.ability, 100);
    p.SetAbility(-3);
    EXPECT_EQ(p.ability, 0);

    p.SetTrait(22);
    p.SetTrait(24);
    EXPECT_TRUE(p.HasTrait(24));
    p.ClearTrait(22);
    // Traits are single bits, 1u << n, so clearing 22 leaves just bit 24.
    EXPECT_EQ(p.traits, 1u << 24);

    p.contract = 0xC3;
    p.SetContractType(EContractType::kMatches);
    // The contract type takes its own bit (0x08 for matches, 0x20 for a loan), and the bits of
    // 0xC3 stay as they were.
    EXPECT_EQ(p.contract, 0xC3 | 0x08);
    p.SetContractType(EContractType::kLoan);
    // Setting loan after matches replaces the 0x08 bit rather than adding to it, and kNone clears
    // the type bits.
    EXPECT_EQ(p.contract, 0xC3 | 0x20);
    EXPECT_EQ(p.ContractType(), EContractType::kLoan);
    p.SetContractType(EContractType::kNone);
    EXPECT_EQ(p.contract, 0xC3);
}

TEST(PlayerNames, CleanUpOfNamesReadFromText) {
    // Spaces, tabs, CR/LF and byte 0xA0 are trimmed from both ends. Inner runs of whitespace
    // become one space, but an inner 0xA0 is kept.
    const std::pair<std::string, std::string> cases[] = {
        {"  Jean  ", "Jean"},
        {"\xA0Jean\xA0", "Jean"},
        {"Jean \t Pierre", "Jean Pierre"},
        {"Jean\r\nPierre", "Jean Pierre"},
        {"\t Jean", "Jean"},
        {"Jean\xA0Pierre", "Jean\xA0Pierre"},  // inside the name it stays
        {"   ", ""},
        {"", ""},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(CleanName(in), out) << in;
    }
}

class PlayerRepair : public ::testing::Test {
protected:
    void SetUp() override {
        for (uint16_t local : {1, 2}) {
            // Country 3 gets clubs with local ids 1 and 2, so the reference checks have one club
            // that exists and one that does not.
            world.Country(3).InsertClub(std::make_unique<CClub>(&world, MakeClubId(3, local)));
        }
        world.Country(3).languages = {2, 1, 0, 0};
        world.Country(9).languages = {4, 0, 0, 0};
        world.currentDate = DayNumber(2006, 5, 1);
        // The fixed random source keeps every random repair reproducible; the expected shirt
        // number 33 equals its value.
        world.SetRandomSource(std::make_unique<CFixedRandomSource>(33));
    }
    CPlayer& Person() {
        // Each person starts with nationality 9 and position 5, so RepairPlayer's second argument,
        // 3, shows up as the replacement nationality.
        CPlayer& p = *world.CreatePerson(world.NewPersonId(), false, 0, 9);
        p.positions[0] = 5;
        return p;
    }
    CWorld world;
};

TEST_F(PlayerRepair, NamesNationalityAndShirts) {
    CPlayer& p = Person();
    p.pseudonym = "?Pele";
    p.nationality = 0;
    p.shirtNumbers = {0, 120};
    p.languages = {0, 0, 0, 0};
    // The nationality 0 becomes 3. The pseudonym that begins with "?" is cleared, while one with
    // "?" later is kept. The shirt number 120 is capped at 99.
    RepairPlayer(p, 3);
    EXPECT_EQ(p.pseudonym, "");
    EXPECT_EQ(p.nationality, 3);
    EXPECT_EQ(p.shirtNumbers, (std::array<uint8_t, 2>{33, 99}));
    EXPECT_EQ(p.languages[0], 2);  // the default language of the new nationality

    CPlayer& q = Person();
    q.nationality = 207;
    q.pseudonym = "Pel?";
    RepairPlayer(q, 3);
    EXPECT_EQ(q.nationality, 3);
    EXPECT_EQ(q.pseudonym, "Pel?");
}

TEST_F(PlayerRepair, ContractBits) {
    const uint32_t after = DayNumber(2005, 7, 11);
    const uint32_t before = DayNumber(2005, 7, 10);
    struct Case {
        uint8_t contract;
        uint8_t termClass;
        uint32_t until;
        uint8_t expected;
    };
    // Loan (0x20) beats matches (0x08), which beats dated (0x04), and only the winner stays. The
    // start bit 0x10 goes when a type is kept. A dated contract stays only with a non-zero term
    // class and a contractUntil at least as late as `after`.
    const Case cases[] = {
        {0x3C | 0x80, 19, after, 0x20 | 0x80},  // loan wins
        {0x1C, 19, after, 0x08},                // then matches
        {0x14, 19, after, 0x04},                // then dated, kept: term class, late end
        {0x14, 0, after, 0x00},                 // dated without term class: cleared
        {0x04, 20, before, 0x00},               // dated ending too early: cleared
        {0x04, 21, after, 0x04},                //
        {0x10, 0, after, 0x10},                 // start only stays
        {0x03, 0, after, 0x03},                 // other bits untouched
    };
    for (const Case& c : cases) {
        CPlayer& p = Person();
        p.contract = c.contract;
        p.termClass = c.termClass;
        p.contractUntil = c.until;
        RepairPlayer(p, 3);
        EXPECT_EQ(p.contract, c.expected) << int(c.contract);
    }
}

TEST_F(PlayerRepair, PositionsAndRanges) {
    struct Case {
        std::array<uint8_t, 6> in, out;
    };
    // Out-of-range values become 17 before duplicates are dropped, so 30, 30 turn into 17, 0.
    // Duplicates count only within each half: 6 may stand in both, and the 99 turned 17 stays in
    // the second half.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}},
        {{30, 30, 4, 8, 8, 99}, {17, 0, 4, 8, 0, 17}},
        {{5, 6, 5, 6, 7, 6}, {5, 6, 0, 6, 7, 0}},  // groups 0..2 and 3..5 each name once
    };
    for (const Case& c : cases) {
        CPlayer& p = Person();
        p.positions = c.in;
        RepairPlayer(p, 3);
        EXPECT_EQ(p.positions, c.out);
    }

    CPlayer& p = Person();
    p.attributes.fill(250);
    p.shoes = 9;
    p.appearance = {255, 255, 7, 255, 99, 39};
    p.leagueExperience = 9;
    p.internationalExperience = 9;
    p.staffAbilities = {16, 15, 200, 0};
    // Attributes are capped at 99 and shoes at 5. Appearance values of 255 become 5, while the
    // height of 99 and the weight of 39 return to the defaults 180 and 75. The two experiences are
    // capped at 6 and 4, and staff abilities at 15, with 0 kept.
    RepairPlayer(p, 3);
    for (uint8_t attribute : p.attributes) {
        EXPECT_EQ(attribute, 99);
    }
    EXPECT_EQ(p.shoes, 5);
    EXPECT_EQ(p.appearance, (std::array<uint8_t, 6>{5, 5, 7, 5, 180, 75}));
    EXPECT_EQ(p.leagueExperience, 6);
    EXPECT_EQ(p.internationalExperience, 4);
    EXPECT_EQ(p.staffAbilities, (std::array<uint8_t, 4>{15, 15, 15, 0}));
}

TEST_F(PlayerRepair, ReferencesAndYears) {
    CPlayer& p = Person();
    p.firstClub = MakeClubId(3, 2);
    p.previousClub = MakeClubId(3, 7);  // no such club
    p.favouriteClub = MakeClubId(3, 1) | kSecondTeamBit;
    p.favouritePlayerClub = MakeClubId(0, 1);
    p.favouritePlayer = p.id;
    p.joinedYear = 2007;
    p.secondYear = 2003;
    // References to clubs that exist stay, the second-team bit included. previousClub names a
    // missing club, and favouritePlayerClub names country 0; both become 0. The person's own id
    // stays as favourite player.
    RepairPlayer(p, 3);
    EXPECT_EQ(p.firstClub, MakeClubId(3, 2));
    EXPECT_EQ(p.previousClub, 0u);
    EXPECT_EQ(p.favouriteClub, MakeClubId(3, 1) | kSecondTeamBit);
    EXPECT_EQ(p.favouritePlayerClub, 0u);
    EXPECT_EQ(p.favouritePlayer, p.id);
    EXPECT_EQ(p.joinedYear, 1990);
    EXPECT_EQ(p.secondYear, 2006);

    struct YearCase {
        uint16_t joined, second, expectedJoined, expectedSecond;
    };
    const YearCase years[] = {
        {1979, 2016, 1990, 2015}, {1980, 2006, 1980, 2006}, {2006, 2015, 2006, 2015}};
    for (const YearCase& c : years) {
        CPlayer& q = Person();
        q.joinedYear = c.joined;
        q.secondYear = c.second;
        q.favouritePlayer = 60000;
        RepairPlayer(q, 3);
        EXPECT_EQ(q.joinedYear, c.expectedJoined);
        EXPECT_EQ(q.secondYear, c.expectedSecond);
        EXPECT_EQ(q.favouritePlayer, 0u);
    }
}

TEST(StaffCreation, InAClubAndAmongTheAdditionalManagers) {
    CWorld world;
    world.Country(5).languages = {3, 1, 0, 0};
    auto owned = std::make_unique<CClub>(&world, MakeClubId(5, 1));
    CClub& club = *owned;
    world.Country(5).InsertClub(std::move(owned));
    club.squad.Add(world.CreatePerson(world.NewPersonId(), false, 0, 5)->id);

    // The new manager is registered in the world and appended to the squad; it takes the club's
    // country as nationality and copies that country's languages.
    CPlayer* manager = NewStaffMember(world, club, staffkind::kManager);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->kind, 1);
    EXPECT_EQ(manager->nationality, 5);
    EXPECT_EQ(manager->team, 0);
    EXPECT_EQ(manager->positions[0], 1);
    EXPECT_EQ(manager->languages, (std::array<uint8_t, 4>{3, 1, 0, 0}));
    EXPECT_EQ(club.squad.Count(), 2u);
    EXPECT_EQ(club.squad[1], manager->id);
    EXPECT_EQ(world.FindPerson(manager->id), manager);

    while (!club.squad.Full()) {
        // Filler ids that name no person are enough to fill the squad.
        club.squad.Add(99999);
    }
    const size_t persons = world.PersonCount();
    // With the squad full, creation fails and no person is added to the registry.
    EXPECT_EQ(NewStaffMember(world, club, staffkind::kGoalkeeperCoach), nullptr);
    EXPECT_EQ(world.PersonCount(), persons);

    // The additional manager is returned as an owned object with a non-zero id, but is not
    // registered in the world.
    const std::unique_ptr<CPlayer> extra = NewAdditionalManager(world, 5, staffkind::kPresident);
    EXPECT_EQ(extra->kind, 3);
    EXPECT_EQ(extra->nationality, 5);
    EXPECT_EQ(extra->languages, (std::array<uint8_t, 4>{3, 1, 0, 0}));
    EXPECT_EQ(world.FindPerson(extra->id), nullptr);
    EXPECT_NE(extra->id, 0u);
}

TEST(StaffKinds, ListTags) {
    EXPECT_EQ(StaffTag(staffkind::kManager), "MA");
    EXPECT_EQ(StaffTag(staffkind::kGoalkeeperCoach), "Ent-Ga");
    EXPECT_EQ(StaffTag(staffkind::kDoctor), "Méd");
    EXPECT_EQ(StaffTag(staffkind::kFanClubPresident), "Prés");
    // Values outside the staff kinds, such as 0 and 19, give an empty tag.
    EXPECT_EQ(StaffTag(0), "");
    EXPECT_EQ(StaffTag(19), "");
}

}  // namespace
}  // namespace kadrex
