// The administration menu's edits on a complete world: each changes what its operation
// names, and undo gives back the saved bytes (redo the edited ones), persons deleted, stadium
// lists and additional managers included.
#include "editing/admincommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "admin/admintools.h"
#include "admin/zestplayermapping.h"
#include "editing/document.h"
#include "persistence/namepool.h"
#include "support/completeworld.h"
#include "support/savedfiles.h"
#include "world/staff.h"
#include "world/world.h"

namespace kadrex {
namespace {

class AdminCommands : public ::testing::Test {
protected:
    AdminCommands() : document(test::MakeCompleteWorld()) {
        for (int n = kFirstCountry; n <= kLastCountry; ++n) {
            // Repairing every country first makes the saved bytes those of a world as a load
            // leaves it.
            World().Country(n).Repair();  // as a loaded world is
        }
        // Something for every command to change.
        CClub& club = FirstClub();
        CPlayer& player = *World().FindPerson(club.squad[0]);
        // This 1920 birth date is the one invalid date BirthDatesCommand counts in the test below.
        player.birthDate = DayNumber(1920, 1, 1);
        player.shoes = 5;
        player.tacticalEducation = 0;
        // The doctor and the clubless physio are the two persons DeleteStaffCommand counts below.
        NewStaffMember(World(), club, staffkind::kDoctor)->surname = "Doktor";
        CPlayer* physio = World().CreatePerson(World().NewPersonId(), false, staffkind::kPhysio,
                                               test::kHomeCountry);
        physio->surname = "Physio";
        World().clubless.push_back(physio->id);
        club.records[kRecordHomeWin] = CClubRecord{7, 0, 30000, "Gegner", 2001};
        club.firstDivisionStats = {60, 34, 70, 30, 12};
        for (const auto& [id, c] : World().Country(test::kOtherCountry).Clubs()) {
            for (PersonId person : c->squad.Ids()) {
                // The "Alt" nicknames differ from the "Neu" ones of the other world, so the
                // nickname update has something to change.
                World().FindPerson(person)->nickname = "Alt";
            }
        }
        // This snapshot is the baseline that every undo must reproduce byte for byte.
        saved = test::SavedFiles(World());
    }

    CWorld& World() { return document.World(); }
    CClub& FirstClub() { return *World().Country(test::kHomeCountry).Clubs().begin()->second; }

    CDocument document;
    std::map<std::string, std::string> saved;
};

TEST_F(AdminCommands, EveryEditIsUndoneExactly) {
    // The other database of the nickname update: the same world with other nicknames.
    auto other = test::MakeCompleteWorld();
    for (const auto& [id, club] : other->Country(test::kOtherCountry).Clubs()) {
        for (PersonId person : club->squad.Ids()) {
            other->FindPerson(person)->nickname = "Neu";
        }
    }
    auto names = std::make_shared<CNamePool>();
    names->LoadNames(1, "%0\nHans\nKarl\n");
    names->LoadNames(4, "%0\nMeier\n");
    CZestPlayerMapping players;
    ASSERT_FALSE(players.LoadCsv("first_name,surname,nickname,id\nJean,Verein 1 1,,77\n", "p.csv"));

    // Commands that report a count write it through this pointer.
    int count = -1;
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<CCommand>()>>> cases = {
        {"shoes", [&] { return YellowShoesCommand(World(), ClubsOfWorld(World(), true), &count); }},
        {"staff names", [&] { return RenameStaffCommand(World(), test::kHomeCountry, names, 1); }},
        {"stadiums", [&] { return RenameStadiumsCommand(World(), test::kHomeCountry); }},
        {"match records", [&] { return ClearMatchRecordsCommand(World(), test::kHomeCountry); }},
        {"league stats", [&] { return ClearLeagueStatsCommand(World(), test::kHomeCountry); }},
        {"nicknames", [&] { return UpdateNicknamesCommand(World(), *other, true, &count); }},
        {"tactical education", [&] { return TacticalEducationCommand(World(), &count); }},
        {"birth dates", [&] { return BirthDatesCommand(World(), &count); }},
        {"delete staff", [&] { return DeleteStaffCommand(World(), &count); }},
        {"zest ids", [&] { return ZestIdsCommand(World(), players.Map(World()), true); }},
    };
    // Each case is pushed, undone, redone and undone again. The final undo returns the world to
    // the saved bytes, so each command starts from the same baseline.
    for (const auto& [label, make] : cases) {
        SCOPED_TRACE(label);
        std::unique_ptr<CCommand> command = make();
        ASSERT_NE(command, nullptr);
        ASSERT_TRUE(document.Push(std::move(command)));
        const auto edited = test::SavedFiles(World());
        EXPECT_NE(test::FirstDifference(saved, edited), "");
        ASSERT_TRUE(document.Undo());
        EXPECT_EQ(test::FirstDifference(saved, test::SavedFiles(World())), "");
        ASSERT_TRUE(document.Redo());
        EXPECT_EQ(test::FirstDifference(edited, test::SavedFiles(World())), "");
        ASSERT_TRUE(document.Undo());
    }
}

TEST_F(AdminCommands, TheCountComesFromTheEditAndNothingToChangeIsNoEdit) {
    int count = -1;
    ASSERT_TRUE(document.Push(BirthDatesCommand(World(), &count)));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(document.History().At(0).Text(), "Check for invalid days of birth (1920 and 1900)");
    // With the only invalid date already fixed, the command has nothing to change. It is then no
    // edit at all, and the count is reset to 0.
    EXPECT_EQ(BirthDatesCommand(World(), &count), nullptr);
    EXPECT_EQ(count, 0);

    ASSERT_TRUE(document.Push(DeleteStaffCommand(World(), &count)));
    EXPECT_EQ(count, 2) << "the doctor of the first club and the physio without a club";
    // The change set names both the clubless list and the first club, where the two deleted
    // persons were.
    const SChangeSet changes = document.History().At(1).Changes();
    EXPECT_TRUE(changes.clubless);
    EXPECT_TRUE(changes.clubs.contains(FirstClub().id));

    ASSERT_TRUE(document.Push(RenameStadiumsCommand(World(), test::kHomeCountry)));
    EXPECT_TRUE(document.History().At(2).Changes().countries.contains(test::kHomeCountry));
    EXPECT_EQ(World().Country(test::kHomeCountry).stadiums.at(1).name, "A. Emplacement");
}

}  // namespace
}  // namespace kadrex
