// The country settings' edits as commands: each is undone to the saved bytes and redone to
// the edited ones, structural ones (a league system, cups made anew) included.
#include "editing/countrycommands.h"

#include <gtest/gtest.h>

#include "competitions/countrycompetitions.h"
#include "competitions/countryrules.h"
#include "competitions/dbcup.h"
#include "competitions/dbleague.h"
#include "editing/document.h"
#include "editing/fieldchange.h"
#include "editing/recordreplace.h"
#include "support/completeworld.h"
#include "support/roundtrip.h"
#include "support/savedfiles.h"
#include "world/staff.h"
#include "world/world.h"

namespace kadrex {
namespace {

using test::kHomeCountry;

// Uses a world with two complete countries and the test script folder, then takes the baseline of
// its saved files.
class CountryCommands : public ::testing::Test {
protected:
    CountryCommands() : document(test::MakeWorldWithTwoCompleteCountries()) {
        World().scriptFolder = test::ScriptFolder();
        saved = test::SavedFiles(World());
    }

    CWorld& World() { return document.World(); }
    // The edit changed the files; undo gives the files before it back, redo the edited ones.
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

TEST_F(CountryCommands, ALeagueSystemIsOneEditUndoneWithItsWholeTree) {
    EApplyLeagueSystem result = EApplyLeagueSystem::kUnchanged;
    ASSERT_TRUE(document.Push(
        ApplyLeagueSystemCommand(kHomeCountry, 0, {1, 2, 4, 0, 0}, {2, 2, 0, 0, 0}, &result)));
    EXPECT_EQ(result, EApplyLeagueSystem::kGeneric);
    EXPECT_EQ(document.History().Count(), 1u);
    ExpectExactUndo();

    // A specific system, then the same one again: no second edit.
    saved = test::SavedFiles(World());
    ASSERT_TRUE(document.Push(ApplyLeagueSystemCommand(kHomeCountry, 4, {}, {})));
    // Applying system 4 a second time changes nothing, so it is refused and the count stays at 2.
    EXPECT_FALSE(document.Push(ApplyLeagueSystemCommand(kHomeCountry, 4, {}, {})));
    EXPECT_EQ(document.History().Count(), 2u);
    ExpectExactUndo();
    // After the edits, saving and reloading needs no repairs, and the master build is written.
    const test::SRoundTrip trip = test::SaveReloadAndBuild(World());
    EXPECT_TRUE(trip.repairs.empty());
    EXPECT_EQ(trip.build, EMasterBuildResult::kWritten);
}

TEST_F(CountryCommands, LeagueDataAndDivisionNamesAreUndone) {
    const CompetitionId top(kHomeCountry, kKindLeague, 0);
    // Reads the top league's current data so that only the three fields set below differ.
    SLeagueData data = ReadLeagueData(World(), top, 0);
    data.maxTeams = 14;
    data.rounds = 2;
    data.nonEuRule = 4;
    ASSERT_TRUE(document.Push(LeagueDataCommand(top, data, 0)));
    ExpectExactUndo();
    // The baseline is taken again so that the rename is checked on its own.
    saved = test::SavedFiles(World());
    ASSERT_TRUE(document.Push(RenameDivisionCommand(kHomeCountry, 0, "Bundesliga", 0)));
    ExpectExactUndo();
    // Renaming division 3 is refused in this world.
    EXPECT_FALSE(document.Push(RenameDivisionCommand(kHomeCountry, 3, "Kreisliga", 0)));
}

TEST_F(CountryCommands, CupsMadeAndRemovedAreUndone) {
    SCupPage page = ReadCupPage(World(), kHomeCountry, 0);
    // Cups 0 and 5 get allocations; an allocation of 5 on cup 5 makes the command create that
    // cup's node.
    page.cups[0].allocation = 1;
    page.cups[0].name = "Pokal";
    page.cups[5].allocation = 5;
    page.cups[5].money[1][7] = 1000;
    ASSERT_TRUE(document.Push(CupPageCommand(kHomeCountry, page, 0)));
    EXPECT_NE(World().Competitions().Find(CountryCupId(kHomeCountry, 5)), nullptr);
    ExpectExactUndo();

    saved = test::SavedFiles(World());
    page = ReadCupPage(World(), kHomeCountry, 0);
    // An allocation of 0 on cup 5 makes the command remove that cup's node.
    page.cups[5].allocation = 0;
    ASSERT_TRUE(document.Push(CupPageCommand(kHomeCountry, page, 0)));
    EXPECT_EQ(World().Competitions().Find(CountryCupId(kHomeCountry, 5)), nullptr);
    ExpectExactUndo();
}

TEST_F(CountryCommands, LeagueCompositionAndClubMarksAreUndone) {
    const CompetitionId top(kHomeCountry, kKindLeague, 0);
    ASSERT_TRUE(document.Push(EmptyLeagueCommand(top)));
    // The league is already empty, so a second empty command is refused.
    EXPECT_FALSE(document.Push(EmptyLeagueCommand(top)));
    ExpectExactUndo();

    const ClubId first = World().Country(kHomeCountry).Clubs().begin()->first;
    const ClubId second = std::next(World().Country(kHomeCountry).Clubs().begin())->first;
    ASSERT_TRUE(document.Push(MarkTeamCommand(World(), first, EClubMark::kCupWinner)));
    // Marking a second club as cup winner takes the mark from the first, as the two checks below
    // show.
    ASSERT_TRUE(document.Push(MarkTeamCommand(World(), second, EClubMark::kCupWinner)));
    EXPECT_EQ(World().FindClub(first)->teamFlags & teammark::kCupWinner, 0);
    EXPECT_NE(World().FindClub(second)->teamFlags & teammark::kCupWinner, 0);
    // The club already carries the mark, so the command is refused.
    EXPECT_FALSE(document.Push(MarkTeamCommand(World(), second, EClubMark::kCupWinner)));
    ASSERT_TRUE(
        document.Push(MarkTeamCommand(World(), second | kSecondTeamBit, EClubMark::kRelegated)));
    EXPECT_EQ(World().FindClub(second)->teamFlags,
              teammark::kCupWinner | (teammark::kRelegated << 1));
    // Two undos revert the relegation mark and the move of the cup winner mark, which returns to
    // the first club.
    ASSERT_TRUE(document.Undo());
    ASSERT_TRUE(document.Undo());
    EXPECT_NE(World().FindClub(first)->teamFlags & teammark::kCupWinner, 0);
}

TEST_F(CountryCommands, RefereesStadiumsAndManagersAreUndone) {
    int referee = 0;
    // The new referee's number comes back through the pointer; here 4.
    ASSERT_TRUE(document.Push(NewRefereeCommand(kHomeCountry, &referee)));
    EXPECT_EQ(referee, 4);
    CReferee edited;
    edited.firstName = "Pierluigi";
    edited.surname = "Collina";
    edited.particularity = 6;
    ASSERT_TRUE(document.Push(ChangeRefereeCommand(kHomeCountry, referee, edited)));
    // Pushing the same referee data again changes nothing, so it is refused.
    EXPECT_FALSE(document.Push(ChangeRefereeCommand(kHomeCountry, referee, edited)));
    // Deleting referees 1 and 2 leaves 2 of the 4.
    ASSERT_TRUE(document.Push(DeleteRefereesCommand(kHomeCountry, {1, 2})));
    EXPECT_EQ(World().Country(kHomeCountry).referees.size(), 2u);
    EXPECT_EQ(document.History().Count(), 3u);
    // MoveTo(0) undoes all three referee edits in one step; MoveTo(3) redoes them.
    document.MoveTo(0);
    EXPECT_EQ(test::FirstDifference(saved, test::SavedFiles(World())), "");
    document.MoveTo(3);

    saved = test::SavedFiles(World());
    const uint32_t national = World().Country(kHomeCountry).nationalStadium;
    ASSERT_NE(national, 0u);
    uint32_t stadium = 0;
    ASSERT_TRUE(document.Push(NewStadiumCommand(kHomeCountry, &stadium)));
    // The new stadium's number equals the stadium count after it is added, and the stadium is
    // stored under that number.
    EXPECT_EQ(stadium, World().Country(kHomeCountry).stadiums.size());
    CStadium both = World().Country(kHomeCountry).stadiums.at(stadium);
    // 0x05 shares the 0x04 bit with the visitors' stand, and this change is refused; 0x03 shares
    // no bit with it and is accepted.
    both.visitorsStand = 0x04;
    both.seasonTicketStands = 0x05;
    EXPECT_FALSE(document.Push(ChangeStadiumCommand(kHomeCountry, stadium, both)));
    both.seasonTicketStands = 0x03;
    both.name = "Westfalenstadion";
    ASSERT_TRUE(document.Push(ChangeStadiumCommand(kHomeCountry, stadium, both)));
    // Deleting the national stadium also clears the country's national stadium number.
    ASSERT_TRUE(document.Push(DeleteStadiumsCommand(World(), kHomeCountry, {national})));
    EXPECT_EQ(World().Country(kHomeCountry).nationalStadium, 0u);
    // Positions 3 to 6 are the three stadium edits; moving back to 3 must give the baseline taken
    // before them.
    document.MoveTo(3);
    EXPECT_EQ(test::FirstDifference(saved, test::SavedFiles(World())), "");
    document.MoveTo(6);

    saved = test::SavedFiles(World());
    PersonId manager = 0;
    ASSERT_TRUE(
        document.Push(NewAdditionalManagerCommand(kHomeCountry, staffkind::kDoctor, &manager)));
    ASSERT_NE(manager, 0u);
    EXPECT_EQ(World().Country(kHomeCountry).additionalManagers.at(manager)->kind,
              staffkind::kDoctor);
    ExpectExactUndo();
    // The baseline is taken again so that the deletion is checked on its own.
    saved = test::SavedFiles(World());
    ASSERT_TRUE(document.Push(DeleteAdditionalManagersCommand(kHomeCountry, {manager})));
    EXPECT_FALSE(World().Country(kHomeCountry).additionalManagers.contains(manager));
    ExpectExactUndo();
}

TEST_F(CountryCommands, TheRulesRecordIsReplacedWhole) {
    CRules rules = World().rules;
    // Two rule values are changed on a copy, and the copy replaces the whole record.
    rules.v[2] = 2;
    rules.v[7] = 5;
    ASSERT_TRUE(document.Push(ReplaceRecord<CRules>("Paramètres généraux", 0, rules)));
    EXPECT_TRUE(document.History().Count() == 1);
    ExpectExactUndo();
}

TEST_F(CountryCommands, TrimmingClubsIsUndoneWithTheClubs) {
    // Adds a club outside any league and repairs the country, then takes a new baseline.
    test::AddClub(World(), kHomeCountry, "Ohne Liga", 2);
    World().Country(kHomeCountry).Repair();  // as a loaded club is
    saved = test::SavedFiles(World());
    ETrimClubs result = ETrimClubs::kDone;
    // Trimming to 5 clubs is refused with kTooManyUsed. Trimming to 13 succeeds and is undone with
    // the clubs it removed.
    EXPECT_FALSE(document.Push(TrimClubsCommand(World(), kHomeCountry, 5, &result)));
    EXPECT_EQ(result, ETrimClubs::kTooManyUsed);
    ASSERT_TRUE(document.Push(TrimClubsCommand(World(), kHomeCountry, 13, &result)));
    EXPECT_EQ(World().Country(kHomeCountry).ClubCount(), 13);
    ExpectExactUndo();
}

}  // namespace
}  // namespace kadrex
