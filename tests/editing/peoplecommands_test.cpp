// The edits of the person-list views on a complete world: each changes what it says, and undo
// gives back the saved bytes, redo the edited ones.
#include "editing/peoplecommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "editing/document.h"
#include "editing/squadcommands.h"
#include "support/completeworld.h"
#include "support/savedfiles.h"
#include "world/club.h"
#include "world/country.h"
#include "world/nationalselection.h"
#include "world/player.h"
#include "world/world.h"

namespace kadrex {
namespace {

using test::kHomeCountry;
using test::kOtherCountry;

// Builds a complete world and repairs every country, so its saved files match the state a load
// would give.
std::unique_ptr<CWorld> LoadedWorld() {
    auto world = test::MakeCompleteWorld();
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        world->Country(n).Repair();  // as a loaded world is
    }
    return world;
}

// Picks a club by its place in the country's club order, so the same n names the same club in each
// fresh world.
CClub& NthClub(CWorld& world, int country, int n) {
    auto it = world.Country(country).Clubs().begin();
    std::advance(it, n);
    return *it->second;
}

TEST(PeopleCommands, EachEditChangesItsRecordsAndUndoesToTheSavedBytes) {
    struct SCase {
        const char* name;
        // make builds the command from the world it will run on; check then inspects that world
        // after the push.
        std::function<std::unique_ptr<CCommand>(CWorld&)> make;
        std::function<void(CWorld&)> check;
    };
    // The first player of club n of a country.
    auto player = [](CWorld& w, int country, int n) { return NthClub(w, country, n).squad[0]; };
    const SCase cases[] = {
        {"sign a player of another club",
         [&](CWorld& w) {
             return SignFoundPersonCommand(
                 NthClub(w, kHomeCountry, 0).id,
                 {player(w, kOtherCountry, 0), NthClub(w, kOtherCountry, 0).id});
         },
         [&](CWorld& w) {
             // The counts show one player moving: the home club gains him and the other club loses
             // him.
             EXPECT_EQ(NthClub(w, kHomeCountry, 0).squad.Count(), 5u);
             EXPECT_EQ(NthClub(w, kOtherCountry, 0).squad.Count(), 2u);
         }},
        {"sign a player without club",
         [](CWorld& w) {
             // A club id of 0 in the pair marks a person without a club.
             return SignFoundPersonCommand(NthClub(w, kHomeCountry, 1).id, {w.clubless[0], 0});
         },
         [](CWorld& w) {
             // One of the clubless persons is signed, so one is left, and he is now the last id in
             // the squad.
             EXPECT_EQ(w.clubless.size(), 1u);
             const PersonId signed_ = NthClub(w, kHomeCountry, 1).squad.Ids().back();
             EXPECT_EQ(w.FindPerson(signed_)->surname, "Los");
             // The signed person gets a joining year no earlier than kEarliestTransferYear.
             EXPECT_GE(w.FindPerson(signed_)->joinedYear, kEarliestTransferYear);
         }},
        {"move a player to the second team of another club",
         [&](CWorld& w) {
             // kSecondTeamBit on the target club puts the player in its second team, which his
             // team value 1 shows.
             return MoveFoundPersonCommand(
                 {player(w, kHomeCountry, 2), NthClub(w, kHomeCountry, 2).id},
                 NthClub(w, kOtherCountry, 1).id | kSecondTeamBit);
         },
         [](CWorld& w) {
             const PersonId moved = NthClub(w, kOtherCountry, 1).squad.Ids().back();
             EXPECT_EQ(w.FindPerson(moved)->team, 1);
         }},
        {"move a player without club",
         [](CWorld& w) {
             return MoveFoundPersonCommand({w.clubless[1], 0}, NthClub(w, kHomeCountry, 3).id);
         },
         [](CWorld& w) { EXPECT_EQ(w.clubless.size(), 1u); }},
        {"delete a found player",
         [&](CWorld& w) {
             return DeleteFoundPersonCommand(
                 {player(w, kHomeCountry, 4), NthClub(w, kHomeCountry, 4).id});
         },
         [](CWorld& w) { EXPECT_EQ(NthClub(w, kHomeCountry, 4).squad.Count(), 3u); }},
        {"quick transfer",
         [&](CWorld& w) {
             // The quick transfer gives shirt number 23 and records the home club as the player's
             // previous club.
             return FastTransferCommand(w, kHomeCountry, player(w, kHomeCountry, 5),
                                        NthClub(w, kOtherCountry, 2).id, 23);
         },
         [](CWorld& w) {
             const PersonId moved = NthClub(w, kOtherCountry, 2).squad.Ids().back();
             EXPECT_EQ(w.FindPerson(moved)->shirtNumbers[0], 23);
             EXPECT_EQ(w.FindPerson(moved)->previousClub, NthClub(w, kHomeCountry, 5).id);
         }},
        {"players without club to a club",
         [](CWorld& w) {
             // Every clubless person goes to club 6, which leaves the list empty.
             return TransferClublessCommand(w.clubless, NthClub(w, kHomeCountry, 6).id);
         },
         [](CWorld& w) {
             EXPECT_TRUE(w.clubless.empty());
             EXPECT_EQ(NthClub(w, kHomeCountry, 6).squad.Count(), 6u);
         }},
        {"players without club deleted",
         [](CWorld& w) { return DeleteClublessCommand(w.clubless); },
         [](CWorld& w) { EXPECT_TRUE(w.clubless.empty()); }},
        {"one of a duplicate pair removed",
         [&](CWorld& w) {
             // The entry to remove is named by person, club and country.
             return RemoveDuplicateEntryCommand(
                 {player(w, kHomeCountry, 7), NthClub(w, kHomeCountry, 7).id, kHomeCountry});
         },
         [](CWorld& w) { EXPECT_EQ(NthClub(w, kHomeCountry, 7).squad.Count(), 3u); }},
    };
    // Each case runs on its own document and fresh world, so no case sees another's edits, and
    // each one is checked for byte-exact undo and redo.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CDocument document(LoadedWorld());
        const auto saved = test::SavedFiles(document.World());
        ASSERT_TRUE(document.Push(c.make(document.World())));
        c.check(document.World());
        const auto edited = test::SavedFiles(document.World());
        EXPECT_NE(test::FirstDifference(saved, edited), "");
        ASSERT_TRUE(document.Undo());
        EXPECT_EQ(test::FirstDifference(saved, test::SavedFiles(document.World())), "");
        ASSERT_TRUE(document.Redo());
        EXPECT_EQ(test::FirstDifference(edited, test::SavedFiles(document.World())), "");
    }
}

// Each refused command reports its reason through the pointer, and none of them adds an entry or
// modifies the document.
TEST(PeopleCommands, RefusalsAreNoEditAndTellWhy) {
    CDocument document(LoadedWorld());
    CWorld& world = document.World();
    const ClubId club = NthClub(world, kHomeCountry, 0).id;
    const PersonId own = NthClub(world, kHomeCountry, 0).squad[0];
    ESquadResult result = ESquadResult::kDone;
    EXPECT_FALSE(document.Push(SignFoundPersonCommand(club, {own, club}, &result)));
    EXPECT_EQ(result, ESquadResult::kSameClub);
    // A clubless person, with club 0, cannot be deleted through this command: kNoClub.
    EXPECT_FALSE(document.Push(DeleteFoundPersonCommand({world.clubless[0], 0}, &result)));
    EXPECT_EQ(result, ESquadResult::kNoClub);
    EXPECT_FALSE(document.Push(
        FastTransferCommand(world, kHomeCountry, own, MakeClubId(kOtherCountry, 1), 0, &result)));
    EXPECT_EQ(result, ESquadResult::kNoShirtNumber);
    const PersonId nobody[] = {own};
    // The player is not in the national selection, so removing him is no edit.
    EXPECT_FALSE(document.Push(RemoveFromSelectionCommand(nobody)));
    EXPECT_EQ(document.History().Count(), 0u);
    EXPECT_FALSE(document.IsModified());
}

TEST(PeopleCommands, RemovingFromTheSelectionClearsOnlyTheFlag) {
    CDocument document(LoadedWorld());
    CWorld& world = document.World();
    CPlayer& a = *world.FindPerson(NthClub(world, kHomeCountry, 0).squad[0]);
    CPlayer& b = *world.FindPerson(NthClub(world, kHomeCountry, 1).squad[0]);
    // The flags are set directly on the world, outside the history, to prepare the selection.
    a.contract |= CPlayer::kContractInNationalTeam | CPlayer::kContractClubMayExtend;
    b.contract |= CPlayer::kContractInNationalTeam;
    ASSERT_EQ(NationalSelection(world, kHomeCountry).size(), 2u);
    const PersonId both[] = {a.id, b.id};
    ASSERT_TRUE(document.Push(RemoveFromSelectionCommand(both)));
    EXPECT_TRUE(NationalSelection(world, kHomeCountry).empty());
    // Only the national team flag is cleared; kContractClubMayExtend stays set.
    EXPECT_EQ(world.FindPerson(both[0])->contract, CPlayer::kContractClubMayExtend);
    ASSERT_TRUE(document.Undo());
    // Undo puts both players back into the selection.
    EXPECT_EQ(NationalSelection(world, kHomeCountry).size(), 2u);
}

}  // namespace
}  // namespace kadrex
