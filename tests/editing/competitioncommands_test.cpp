// The edits of the season plan and the continental settings on a complete world: a calendar
// click, a fixture list handed back whole, the rules record and the coefficients. Each undoes
// to the saved bytes and redoes to the edited ones.
#include "editing/competitioncommands.h"

#include <gtest/gtest.h>

#include <memory>

#include "competitions/coefficients.h"
#include "competitions/continentalsettings.h"
#include "competitions/countrycompetitions.h"
#include "competitions/dbcup.h"
#include "competitions/dbleague.h"
#include "competitions/fixturelisteditor.h"
#include "editing/document.h"
#include "editing/fieldchange.h"
#include "editing/recordreplace.h"
#include "support/completeworld.h"
#include "support/savedfiles.h"
#include "world/rules.h"
#include "world/world.h"

namespace kadrex {
namespace {

using SCoefficients = SMemberField<&CCountry::ruleWords>;

// Builds a complete world, repairs every country as a load would, and takes the baseline of its
// saved files.
class CompetitionCommands : public ::testing::Test {
protected:
    CompetitionCommands() : document(test::MakeCompleteWorld()) {
        for (int n = kFirstCountry; n <= kLastCountry; ++n) {
            World().Country(n).Repair();  // as a loaded world is
        }
        saved = test::SavedFiles(World());
    }

    CWorld& World() { return document.World(); }
    // Looks up the home country's top league by its id as a CDBLeague.
    CDBLeague& TopLeague() {
        auto* league = World().Competitions().FindAs<CDBLeague>(TopLeagueId(test::kHomeCountry));
        EXPECT_NE(league, nullptr);
        return *league;
    }
    // Checks that the edit changed the files, that undo gives back the baseline and that redo
    // gives back the edited bytes.
    void ExpectExactUndo() {
        const auto edited = test::SavedFiles(World());
        EXPECT_NE(test::FirstDifference(saved, edited), "");
        ASSERT_TRUE(document.Undo());
        EXPECT_EQ(test::FirstDifference(saved, test::SavedFiles(World())), "");
        ASSERT_TRUE(document.Redo());
        EXPECT_EQ(test::FirstDifference(edited, test::SavedFiles(World())), "");
    }

    CDocument document;
    std::map<std::string, std::string> saved;
};

TEST_F(CompetitionCommands, ACalendarClickIsOneEdit) {
    CDBLeague& league = TopLeague();
    // Days of the first and the fifth matchday in calendar 0.
    const int first = league.MatchdayDay(0, 0);
    const int fifth = league.MatchdayDay(0, 4);
    // A first matchday after day 1 ensures the day before it exists; the second check makes sure
    // that day holds no matchday.
    ASSERT_GT(first, 1);
    ASSERT_EQ(league.MatchdayAtOrTarget(0, first - 1), 0);

    // The day before a matchday stays free: no edit.
    EXPECT_FALSE(document.Push(ToggleMatchdaysCommand({league.Id()}, 0, first - 1)));
    EXPECT_FALSE(document.IsModified());

    // A matchday taken away; the other calendar is untouched.
    const auto otherCalendar = league.matchdays[1];
    ASSERT_TRUE(document.Push(ToggleMatchdaysCommand({league.Id()}, 0, fifth)));
    EXPECT_EQ(league.MatchdayAt(0, fifth), 0);
    EXPECT_EQ(league.matchdays[1], otherCalendar);
    const SChangeSet changes = document.History().At(0).Changes();
    // The change set names only the clicked league.
    EXPECT_EQ(changes.competitions, std::set<CompetitionId>{league.Id()});
    ExpectExactUndo();
}

TEST_F(CompetitionCommands, AFixtureListIsHandedBackWhole) {
    CDBLeague& league = TopLeague();
    CFixtureListEditor editor(league);
    editor.ClearMatchday();
    editor.MirrorFirstHalf();
    // The edited fixture list goes into a copy of the league, which the command puts in place of
    // the node with the same id.
    CDBLeague edited = league;
    edited.fixtures = editor.List();
    ASSERT_TRUE(document.Push(ReplaceCompetitionNode("Calendrier des rencontres", edited)));
    EXPECT_EQ(league.fixtures, editor.List());
    EXPECT_EQ(document.History().At(0).Changes().competitions,
              std::set<CompetitionId>{league.Id()});
    ExpectExactUndo();

    // Another class under the id, or an id without a node, is refused.
    const CDBCup cup(league.Id(), league.RootId());
    EXPECT_FALSE(document.Push(ReplaceCompetitionNode("x", cup)));
    const CDBLeague stranger(CompetitionId(test::kHomeCountry, kKindLeague, 19), league.RootId());
    EXPECT_FALSE(document.Push(ReplaceCompetitionNode("x", stranger)));
    EXPECT_EQ(document.History().Count(), 1u);
}

TEST_F(CompetitionCommands, TheRulesRecordIsReplacedWhole) {
    CRules copy = World().rules;
    const ClubRef holder = World().Country(test::kHomeCountry).Clubs().begin()->first;
    // The holder and the cup name are set on a copy; the command then replaces the world's rules
    // record with it.
    SetCupHolder(copy, kEuropeContinent, kSecondCup, holder);
    SetCupName(copy, kEuropeContinent, kFirstCup, 0, "Landesmeister");
    ASSERT_TRUE(document.Push(ReplaceRecord<CRules>("Paramètres continent", 0, copy)));
    EXPECT_EQ(World().rules, copy);
    // A rules replacement sets the rules flag in the change set.
    EXPECT_TRUE(document.History().At(0).Changes().rules);
    ExpectExactUndo();
    // Only record 0 is accepted for the rules here; id 1 is refused.
    EXPECT_FALSE(document.Push(ReplaceRecord<CRules>("x", 1, copy)));
}

TEST_F(CompetitionCommands, CoefficientsAreOneFieldOfTheCountry) {
    CoefficientValues values = Coefficients(World().Country(test::kHomeCountry));
    // The cast keeps the sum in 16 bits, so it wraps around: a value of 65000 plus 1234 gives
    // 66234, stored as 698.
    values[3] = static_cast<uint16_t>(values[3] + 1234);
    // Through the SCoefficients alias the coefficients are one field of the country, ruleWords, so
    // a plain field change covers them.
    ASSERT_TRUE(document.Push(
        ChangeField<SCoefficients>("Coefficient européen", test::kHomeCountry, values)));
    EXPECT_EQ(Coefficients(World().Country(test::kHomeCountry)), values);
    ExpectExactUndo();
}

}  // namespace
}  // namespace kadrex
