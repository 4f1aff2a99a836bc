// The person editors' edits: the value a field takes after a control's change (positions,
// languages, contract type), the fields that belong to players or to staff only, the
// favourite player with his club, the attribute commands and "Calculer".
#include "editing/personedits.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "editing/document.h"
#include "support/completeworld.h"
#include "support/savedfiles.h"
#include "world/attributegenerator.h"
#include "world/club.h"
#include "world/date.h"
#include "world/randomsource.h"
#include "world/staff.h"
#include "world/world.h"

namespace kadrex {
namespace {

using Positions = std::array<uint8_t, CPlayer::kPositionSlots>;
using Languages = std::array<uint8_t, CPlayer::kLanguageSlots>;

// Values stored in the position slots of the tables below; a slot holding 0 is an empty choice.
constexpr uint8_t G = 1;
constexpr uint8_t DC = 4;
constexpr uint8_t MC = 12;
constexpr uint8_t AC = 17;

// Each row expects a repeated position to be dropped and the slots after it to move up one, so MC
// MC AC becomes MC AC, and a later copy of the first slot's position goes as well; a 0 standing
// between two choices keeps its slot and is not closed up.
TEST(PositionsFromChoices, StoresTheChoicesThenCleansUp) {
    struct Case {
        const char* what;
        Positions choices;
        Positions stored;
    };
    const Case cases[] = {
        {"a main and a second position", {MC, AC, 0, 0, 0, 0}, {MC, AC, 0, 0, 0, 0}},
        {"MC MC AC", {MC, MC, AC, 0, 0, 0}, {MC, AC, 0, 0, 0, 0}},
        {"G G MC 0 MC 0", {G, G, MC, 0, MC, 0}, {G, MC, 0, 0, 0, 0}},
        {"an other position already main", {MC, DC, 0, MC, 0, 0}, {MC, DC, 0, 0, 0, 0}},
        {" Aucune between two keeps its place", {MC, 0, AC, 0, 0, 0}, {MC, 0, AC, 0, 0, 0}},
        {"every slot the same", {DC, DC, DC, DC, DC, DC}, {DC, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // All rows share one expectation, so the trace labels a failure with its row's text.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PositionsFromChoices(c.choices), c.stored);
    }
}

// A choice is written into its slot only when it is not negative, the slot is in range and no
// earlier slot already holds that language; a later slot holding it is cleared, so 9 put into slot
// 0 of 5 7 9 gives 9 7 0.
TEST(LanguagesAfterChoice, AppliesTheSlotRule) {
    struct Case {
        const char* what;
        Languages before;
        int slot;
        int value;
        Languages expected;
    };
    const Case cases[] = {
        {"a second language", {5, 0, 0, 0}, 1, 7, {5, 7, 0, 0}},
        {"the mother tongue again is stored once", {5, 0, 0, 0}, 1, 5, {5, 0, 0, 0}},
        {"a language of an earlier slot is ignored", {5, 7, 0, 0}, 2, 7, {5, 7, 0, 0}},
        {"a later copy is cleared", {5, 7, 9, 0}, 0, 9, {9, 7, 0, 0}},
        {"no choice (negative) is ignored", {5, 7, 0, 0}, 1, -1, {5, 7, 0, 0}},
        {"slot out of range", {5, 7, 0, 0}, 4, 3, {5, 7, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the languages are set on a default player; the expected result is the returned
        // array.
        CPlayer player;
        player.languages = c.before;
        EXPECT_EQ(LanguagesAfterChoice(player, c.slot, c.value), c.expected);
    }
}

// The rows place contract type 1 at bit 0x04, type 2 at 0x08 and type 4 at 0x20: 0xC7 switched to
// 4 loses 0x04, gains 0x20 and keeps 0xC3, giving 0xE3, while 0x24 switched to 2 drops both type
// bits it had. Type 0 clears them, and the unknown type 5 returns the byte as it was.
TEST(PersonBytes, ContractTypeTalentFootAndFlags) {
    struct Case {
        const char* what;
        uint8_t contract;
        int type;
        uint8_t expected;
    };
    const Case cases[] = {
        {"none to dated", 0x00, 1, 0x04}, {"dated to loan keeps the other bits", 0xC7, 4, 0xE3},
        {"loan to none", 0x20, 0, 0x00},  {"two bits (unrepaired) to matches", 0x24, 2, 0x08},
        {"unknown type", 0x04, 5, 0x04},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ContractWithType(c.contract, c.type), c.expected);
    }
    // Talent 4 replaces the 0x02 bit of 0x4A with 0x04 and keeps 0x48, giving 0x4C.
    EXPECT_EQ(TalentFootWithTalent(0x4A, 4), 0x4C);
    // Foot 3 goes in shifted left by three, 0x18, so 0x42 becomes 0x5A.
    EXPECT_EQ(TalentFootWithFoot(0x42, 3), 0x5A);
    // The junior flag is bit 0x40: set on 0x1A it gives 0x5A, and cleared on 0x5A it gives 0x1A
    // back.
    EXPECT_EQ(TalentFootWithJunior(0x1A, true), 0x5A);
    EXPECT_EQ(TalentFootWithJunior(0x5A, false), 0x1A);
    // WithBits sets or clears just the given mask and keeps every other bit, for 8-bit and 32-bit
    // values alike.
    EXPECT_EQ(WithBits<uint8_t>(0x81, 0x02, true), 0x83);
    EXPECT_EQ(WithBits<uint32_t>(0xFFu, 0x10u, false), 0xEFu);
}

// The edits on the complete world, as a document runs them.
class PersonEdits : public ::testing::Test {
protected:
    // Each test gets a fresh complete world owned by its document, with every country from
    // kFirstCountry to kLastCountry inclusive repaired before any edit runs.
    PersonEdits() : document(test::MakeCompleteWorld()) {
        for (int n = kFirstCountry; n <= kLastCountry; ++n) {
            World().Country(n).Repair();
        }
    }
    CWorld& World() { return document.World(); }
    // Steps `index` places through the country's club container in its iteration order, national
    // team included; the index has to be below the club count.
    CClub& ClubAt(int country, size_t index) {
        auto it = World().Country(country).Clubs().begin();
        std::advance(it, index);
        return *it->second;
    }
    // The first person of `club` of a staff kind (or a player for kind 0).
    CPlayer& PersonOf(const CClub& club, bool staff) {
        // Ids that FindPerson cannot resolve are passed over; the first person whose IsStaff
        // equals `staff` is returned.
        for (PersonId id : club.squad.Ids()) {
            CPlayer* person = World().FindPerson(id);
            if (person != nullptr && person->IsStaff() == staff) {
                return *person;
            }
        }
        // With no match the test is marked failed and the squad's first entry is returned, so the
        // caller still receives a reference.
        ADD_FAILURE() << "no such person";
        return *World().FindPerson(club.squad[0]);
    }
    // The saved files after undoing the last edit are `before`; after redoing, the edited ones.
    void ExpectExactUndo(const std::map<std::string, std::string>& before) {
        // Meant to be called right after an edit is pushed: the edited files are kept, one undo
        // must give `before` exactly, one redo the edited files again, and the document is left
        // with the edit applied.
        const auto edited = test::SavedFiles(World());
        ASSERT_TRUE(document.Undo());
        EXPECT_EQ(test::FirstDifference(before, test::SavedFiles(World())), "");
        ASSERT_TRUE(document.Redo());
        EXPECT_EQ(test::FirstDifference(edited, test::SavedFiles(World())), "");
    }

    CDocument document;
};

TEST_F(PersonEdits, SwitchingTheContractTypeKeepsTheDatesOfTheOtherTypes) {
    CPlayer& player = PersonOf(ClubAt(test::kHomeCountry, 0), false);
    // Dates are set for both pairs, contractFrom/Until and contractStart/End, so each type switch
    // can be checked to leave the other pair alone.
    player.SetContractType(EContractType::kDated);
    player.contractFrom = DayNumber(2004, 7, 1);
    player.contractUntil = DayNumber(2008, 6, 30);
    player.contractStart = DayNumber(2005, 1, 1);
    player.contractEnd = DayNumber(2005, 12, 31);
    // A full copy of the player, so every field can be compared after the edits.
    const CPlayer before = player;

    using SContract = SMemberField<&CPlayer::contract>;
    // Type 4 makes the contract a loan, as the next line expects; only the contract byte is
    // pushed, so the dated pair must come through untouched.
    ASSERT_TRUE(document.Push(
        ChangeField<SContract>("Contrat", player.id, ContractWithType(player.contract, 4))));
    EXPECT_EQ(player.ContractType(), EContractType::kLoan);
    EXPECT_EQ(player.contractFrom, before.contractFrom);
    EXPECT_EQ(player.contractUntil, before.contractUntil);
    // The loan shows and edits its own dates.
    using SEnd = SMemberField<&CPlayer::contractEnd>;
    ASSERT_TRUE(document.Push(ChangeField<SEnd>("Contrat", player.id, DayNumber(2006, 5, 31))));
    EXPECT_EQ(player.contractUntil, before.contractUntil);

    // Back on type 1, the dated contract finds its From/Until unchanged even after the loan's end
    // date was edited in between.
    ASSERT_TRUE(document.Push(
        ChangeField<SContract>("Contrat", player.id, ContractWithType(player.contract, 1))));
    EXPECT_EQ(player.ContractType(), EContractType::kDated);
    EXPECT_EQ(player.contractFrom, before.contractFrom);
    EXPECT_EQ(player.contractUntil, before.contractUntil);
    // Undo goes back to the setup above, which was written directly and never pushed, so it is
    // exactly what `before` holds.
    while (document.CanUndo()) {
        document.Undo();
    }
    EXPECT_EQ(player.contract, before.contract);
    EXPECT_EQ(player.contractEnd, before.contractEnd);
}

TEST_F(PersonEdits, AFavouritePlayerOfAnotherClubIsStoredWithHisClub) {
    CClub& own = ClubAt(test::kHomeCountry, 0);
    CClub& other = ClubAt(test::kOtherCountry, 1);
    CPlayer& manager = PersonOf(own, true);
    // A player of a club in the other country, so the favourite is never one of the manager's own
    // squad.
    const PersonId favourite = PersonOf(other, false).id;

    struct Case {
        const char* what;
        ClubRef shown;  // the club the chooser showed him in
        ClubRef stored;
    };
    // In each row the stored club is the player's own club without the second-team bit, looked up
    // in the world when the chooser showed him under another club.
    const Case cases[] = {
        {"shown in his club", other.id, other.id},
        {"shown in his club's second team", other.id | kSecondTeamBit, other.id},
        {"shown elsewhere: his club is found", own.id, other.id},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FavouritePlayerChoice(World(), favourite, c.shown),
                  (SFavouritePlayer{favourite, c.stored}));
    }
    // An id that belongs to no person is stored with club 0.
    EXPECT_EQ(FavouritePlayerChoice(World(), 999999, own.id), (SFavouritePlayer{999999, 0}));

    // One push sets both favourite fields, and one undo puts both back to 0, the manager's values
    // in the complete world.
    ASSERT_TRUE(document.Push(ChangeField<SFavouritePlayerField>(
        "Joueur favori", manager.id, FavouritePlayerChoice(World(), favourite, other.id))));
    EXPECT_EQ(manager.favouritePlayer, favourite);
    EXPECT_EQ(manager.favouritePlayerClub, other.id);
    document.Undo();
    EXPECT_EQ(manager.favouritePlayer, 0u);
    EXPECT_EQ(manager.favouritePlayerClub, 0u);
}

TEST_F(PersonEdits, StaffAndPlayerFieldsAreWrittenOnlyForTheirPersons) {
    CClub& club = ClubAt(test::kHomeCountry, 0);
    CPlayer& player = PersonOf(club, false);
    CPlayer& staff = PersonOf(club, true);
    const CPlayer playerBefore = player;
    const CPlayer staffBefore = staff;

    // The staff page leaves a player unchanged.
    EXPECT_FALSE(document.Push(ChangeField<SStaffExperienceField>("Exp", player.id, 3)));
    EXPECT_FALSE(document.Push(ChangeField<SQualificationField>("Qual", player.id, 4)));
    // The qualification edit would land in specialBonus, as the final expectations show, so that
    // field is the one checked.
    EXPECT_EQ(player.experience, playerBefore.experience);
    EXPECT_EQ(player.specialBonus, playerBefore.specialBonus);
    // The position page leaves a staff person's experience and tactical education.
    EXPECT_FALSE(document.Push(ChangeField<SPlayerLeagueExperienceField>("Exp", staff.id, 5)));
    EXPECT_FALSE(document.Push(ChangeField<STacticalEducationField>("Form", staff.id, 1)));
    EXPECT_EQ(staff.leagueExperience, staffBefore.leagueExperience);
    EXPECT_EQ(staff.tacticalEducation, staffBefore.tacticalEducation);
    // Refused pushes leave no entry in the history.
    EXPECT_EQ(document.History().Count(), 0u);

    // The same four fields, each pushed for its own kind of person, are accepted and written.
    EXPECT_TRUE(document.Push(ChangeField<SStaffExperienceField>("Exp", staff.id, 3)));
    EXPECT_TRUE(document.Push(ChangeField<SQualificationField>("Qual", staff.id, 4)));
    EXPECT_TRUE(document.Push(ChangeField<SPlayerLeagueExperienceField>("Exp", player.id, 5)));
    EXPECT_TRUE(document.Push(ChangeField<STacticalEducationField>("Form", player.id, 1)));
    EXPECT_EQ(staff.experience, 3);
    EXPECT_EQ(staff.specialBonus, 4);
    EXPECT_EQ(player.leagueExperience, 5);
    EXPECT_EQ(player.tacticalEducation, 1);
}

TEST_F(PersonEdits, AnAttributeChangeMergesOnlyWithTheSameAttributeAndUndoesExactly) {
    CPlayer& player = PersonOf(ClubAt(test::kHomeCountry, 1), false);
    const auto saved = test::SavedFiles(World());
    const uint8_t first = player.attributes[3];
    // Two changes of attribute 3 in a row merge into one history entry, so a single undo takes it
    // back to `first`.
    ASSERT_TRUE(document.Push(ChangeAttributeCommand("Technique", player.id, 3, first + 1)));
    ASSERT_TRUE(document.Push(ChangeAttributeCommand("Technique", player.id, 3, first + 2)));
    EXPECT_EQ(document.History().Count(), 1u);
    // A different attribute starts a second entry even though it follows straight on.
    ASSERT_TRUE(document.Push(ChangeAttributeCommand("Arrêts", player.id, 41, 250)));
    EXPECT_EQ(document.History().Count(), 2u);
    EXPECT_EQ(player.attributes[3], first + 2);
    EXPECT_EQ(player.attributes[41], 99);  // cut to the attribute's range
    // Indices 43 and -1 give no command at all, while 41 was accepted above.
    EXPECT_EQ(ChangeAttributeCommand("x", player.id, 43, 1), nullptr);
    EXPECT_EQ(ChangeAttributeCommand("x", player.id, -1, 1), nullptr);

    // This undo takes back attribute 41 alone; ExpectExactUndo then undoes the merged entry, whose
    // saved files must equal those taken before its first push.
    document.Undo();
    ExpectExactUndo(saved);
}

TEST(CalculatedAttributes, MeetTheAbilityInTheMainPosition) {
    struct Case {
        int position;  // 0: none, MC is used
        int ability;
        int foot;
    };
    const Case cases[] = {
        {1, 80, 2}, {4, 55, 0}, {12, 70, 1}, {17, 99, 2},
        {0, 60, 2}, {7, 40, 1}, {11, 1, 3},  {16, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << " ability " << c.ability);
        CPlayer player;
        player.positions[0] = static_cast<uint8_t>(c.position);
        player.ability = static_cast<uint8_t>(c.ability);
        player.SetFoot(c.foot);
        // The seed is fixed per row as position*100+ability, e.g. 1270 for position 12 at ability
        // 70, so a failing row repeats exactly.
        CStdRandomSource random(static_cast<uint32_t>(c.position * 100 + c.ability));
        const SAttributeSet set = CalculatedAttributes(player, random);
        CPlayer generated = player;
        generated.attributes = set.attributes;
        const int position = c.position != 0 ? c.position : MC;
        // Truncation at each weighted step keeps some positions below 99 even at the top.
        CPlayer best = player;
        best.attributes.fill(99);
        const int reachable = PositionStrength(best, position);
        // The generated strength must equal the ability, capped at 99 and at what all-99
        // attributes reach in that position, so ability 100 in the last row has to come out at 99
        // or below.
        EXPECT_EQ(PositionStrength(generated, position), std::min({c.ability, 99, reachable}));
        // set.ability is checked against Rating of the generated attributes, not against the
        // requested ability.
        EXPECT_EQ(set.ability, Rating(generated));
        for (uint8_t value : set.attributes) {
            EXPECT_GE(value, 1);
            EXPECT_LE(value, 99);
        }
    }
}

TEST(CalculatedAttributes, AGoalkeepersOutfieldAttributesAndAnOutfieldPlayersGoalkeepingAreLow) {
    CPlayer keeper;
    keeper.positions[0] = G;
    keeper.ability = 80;
    CFixedRandomSource random(0);
    // GenerateAttributes takes position and ability as arguments, so the striker below needs no
    // positions set; both calls draw from the same random source.
    const auto keeperAttributes = GenerateAttributes(keeper, G, 80, random);
    EXPECT_LT(keeperAttributes[0], keeperAttributes[41]);  // shot power below saves

    CPlayer striker;
    const auto strikerAttributes = GenerateAttributes(striker, AC, 80, random);
    EXPECT_LT(strikerAttributes[41], 40);
    EXPECT_GT(strikerAttributes[6], 70);  // finishing
}

}  // namespace
}  // namespace kadrex
