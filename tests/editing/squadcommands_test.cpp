// Every squad and club command undoes to the saved bytes and redoes to the edited ones.
#include "editing/squadcommands.h"

#include <gtest/gtest.h>

#include <functional>

#include "editing/document.h"
#include "support/completeworld.h"
#include "support/savedfiles.h"
#include "world/club.h"
#include "world/world.h"

namespace kadrex {
namespace {

using test::kHomeCountry;
using test::kOtherCountry;

class SquadCommands : public ::testing::Test {
public:
    SquadCommands() : document(test::MakeCompleteWorld()) {
        for (int n = kFirstCountry; n <= kLastCountry; ++n) {
            World().Country(n).Repair();  // as a loaded world is
        }
    }
    CWorld& World() { return document.World(); }
    // The n-th club of a country (0 = the first in id order; national team excluded).
    ClubId ClubAt(int country, size_t n) {
        for (const auto& [id, club] : World().Country(country).Clubs()) {
            if (!club->IsNationalTeam() && n-- == 0) {
                return id;
            }
        }
        return 0;
    }
    PersonId PlayerOf(ClubId club, size_t n = 0) {
        const CClub& found = *World().FindClub(club);
        for (PersonId id : found.squad.Ids()) {
            // The same countdown over the squad, staff not counted; returns 0 when the club has
            // too few players.
            if (!World().FindPerson(id)->IsStaff() && n-- == 0) {
                return id;
            }
        }
        return 0;
    }
    CDocument document;
};

TEST_F(SquadCommands, EachCommandUndoesToTheSavedBytes) {
    using Make = std::function<std::unique_ptr<CCommand>(SquadCommands&)>;
    // Each case builds its command only inside the loop, so clubs and players are resolved after
    // the previous case has been undone.
    const struct {
        const char* name;
        Make make;
    } cases[] = {
        {"new player",
         [](SquadCommands& t) {
             // OR-ing kSecondTeamBit into a club id addresses that club's second team; the second
             // argument is 0 here.
             return NewPlayerCommand(t.ClubAt(kHomeCountry, 0) | kSecondTeamBit, 0);
         }},
        {"new staff",
         [](SquadCommands& t) { return NewClubStaffCommand(t.ClubAt(kHomeCountry, 1), 9); }},
        {"delete entry",
         [](SquadCommands& t) {
             const ClubId club = t.ClubAt(kHomeCountry, 0);
             return DeleteSquadEntryCommand(club, t.PlayerOf(club));
         }},
        {"transfer to a second team",
         [](SquadCommands& t) {
             const ClubId club = t.ClubAt(kHomeCountry, 0);
             return TransferCommand(club, t.PlayerOf(club),
                                    t.ClubAt(kOtherCountry, 0) | kSecondTeamBit);
         }},
        {"sign",
         [](SquadCommands& t) {
             const ClubId other = t.ClubAt(kHomeCountry, 2);
             return SignCommand(t.ClubAt(kHomeCountry, 0), other, t.PlayerOf(other, 1));
         }},
        {"other team",
         [](SquadCommands& t) {
             const ClubId club = t.ClubAt(kHomeCountry, 0);
             return MoveToOtherTeamCommand(club, t.PlayerOf(club));
         }},
        {"fast transfer",
         [](SquadCommands& t) {
             const ClubId club = t.ClubAt(kHomeCountry, 3);
             return FastTransferCommand(t.World(), kHomeCountry, t.PlayerOf(club),
                                        t.ClubAt(kHomeCountry, 4), 33);
         }},
        {"shirt number",
         [](SquadCommands& t) {
             // Two players with their own numbers: the first takes the second's.
             const ClubId club = t.ClubAt(kHomeCountry, 0);
             // These direct writes happen before `before` is taken, so they become part of the
             // baseline and no undo takes them back.
             t.World().FindPerson(t.PlayerOf(club))->shirtNumbers[0] = 9;
             t.World().FindPerson(t.PlayerOf(club, 1))->shirtNumbers[0] = 7;
             return AssignShirtNumberCommand(t.World(), club, t.PlayerOf(club), 7);
         }},
        {"players without club to a club",
         [](SquadCommands& t) {
             return TransferClublessCommand(t.World().clubless, t.ClubAt(kHomeCountry, 5));
         }},
        {"delete players without club",
         [](SquadCommands& t) { return DeleteClublessCommand(t.World().clubless); }},
        {"create club",
         [](SquadCommands&) { return CreateClubCommand(kHomeCountry, "Neuer Verein"); }},
        {"delete club",
         [](SquadCommands& t) { return DeleteClubCommand(t.World(), t.ClubAt(kHomeCountry, 1)); }},
        {"empty a club",
         [](SquadCommands& t) { return RemoveClubPersonsCommand(t.ClubAt(kHomeCountry, 2)); }},
    };
    // Each command must change the saved files, undo to them byte for byte, redo to the edited
    // ones and undo again, so the next case starts from the same world plus any direct writes its
    // maker made.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CCommand> command = c.make(*this);
        const auto before = test::SavedFiles(World());
        ASSERT_TRUE(document.Push(std::move(command)));
        const auto edited = test::SavedFiles(World());
        // A command that changed nothing would pass the undo check trivially, so a difference is
        // required first.
        EXPECT_NE(test::FirstDifference(before, edited), "");
        ASSERT_TRUE(document.Undo());
        EXPECT_EQ(test::FirstDifference(before, test::SavedFiles(World())), "");
        ASSERT_TRUE(document.Redo());
        EXPECT_EQ(test::FirstDifference(edited, test::SavedFiles(World())), "");
        ASSERT_TRUE(document.Undo());
    }
}

TEST_F(SquadCommands, ARefusedOperationIsNoEditAndSaysWhy) {
    // The reason is written through the factory's last pointer argument; each expectation below
    // names a different reason, so each shows a fresh write.
    ESquadResult result = ESquadResult::kDone;
    const ClubId club = ClubAt(kHomeCountry, 0);
    const ClubRef national = MakeClubId(kHomeCountry, kNationalTeamLocal);
    // The club's own second team counts as the same club, so the transfer is refused with
    // kSameClub.
    EXPECT_FALSE(
        document.Push(TransferCommand(club, PlayerOf(club), club | kSecondTeamBit, &result)));
    EXPECT_EQ(result, ESquadResult::kSameClub);
    EXPECT_FALSE(document.Push(DeleteClubCommand(World(), national, &result)));
    EXPECT_EQ(result, ESquadResult::kNationalTeam);
    EXPECT_FALSE(document.Push(NewClubStaffCommand(club, 0, nullptr, &result)));
    EXPECT_EQ(result, ESquadResult::kBadKind);
    // Refused operations push nothing and leave the document unmodified.
    EXPECT_EQ(document.History().Count(), 0u);
    EXPECT_FALSE(document.IsModified());
}

TEST_F(SquadCommands, DeletingAClubClearsTheReferencesToItAndUndoBringsThemBack) {
    const ClubId deleted = ClubAt(kHomeCountry, 1);
    CClub& other = *World().FindClub(ClubAt(kHomeCountry, 0));
    // References of every form are set: the partner, a rival carrying the second-team bit and
    // plain rivals.
    other.partner = deleted;
    other.rivals = {deleted | kSecondTeamBit, deleted, deleted, 0};
    ASSERT_TRUE(document.Push(DeleteClubCommand(World(), deleted)));
    EXPECT_EQ(World().FindClub(deleted), nullptr);
    EXPECT_EQ(other.partner, 0u);
    EXPECT_EQ(other.rivals[0], 0u);
    EXPECT_EQ(other.rivals[1], 0u);
    EXPECT_EQ(other.rivals[2], deleted) << "only the first and second rival are cleared";
    // Undo brings the club back together with the cleared references, the second-team bit
    // included.
    ASSERT_TRUE(document.Undo());
    EXPECT_NE(World().FindClub(deleted), nullptr);
    EXPECT_EQ(other.partner, deleted);
    EXPECT_EQ(other.rivals[0], deleted | kSecondTeamBit);
}

}  // namespace
}  // namespace kadrex
