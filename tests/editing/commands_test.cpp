// The command kinds on a complete world: a field change, a whole-record replacement and a
// model operation with its scope. Undo gives back the saved bytes; redo gives the edit's.
#include <gtest/gtest.h>

#include <memory>

#include "competitions/dbleague.h"
#include "editing/document.h"
#include "editing/fieldchange.h"
#include "editing/operationcommand.h"
#include "editing/recordreplace.h"
#include "support/completeworld.h"
#include "support/savedfiles.h"
#include "world/world.h"

namespace kadrex {
namespace {

using SCapacity = SMemberField<&CClub::stadiumCapacity>;
using SSurname = SMemberField<&CPlayer::surname>;
using SClimate = SMemberField<&CCountry::climate>;

// Builds a complete world and takes a baseline of its saved files before any edit.
class Commands : public ::testing::Test {
protected:
    Commands() : document(test::MakeCompleteWorld()) {
        for (int n = kFirstCountry; n <= kLastCountry; ++n) {
            // Repair runs before the baseline is taken, so saved holds the bytes of a world in the
            // state a load would leave it.
            World().Country(n).Repair();  // as a loaded world is
        }
        saved = test::SavedFiles(World());
    }

    CWorld& World() { return document.World(); }
    CClub& FirstClub() { return *World().Country(test::kHomeCountry).Clubs().begin()->second; }
    // Undoing the last edit gives the files `before` it back, redo the edited ones.
    void ExpectExactUndo() { ExpectExactUndo(saved); }
    // Three checks in order: the edit changed some saved file, Undo restores `before` byte for
    // byte, and Redo restores the edited bytes. FirstDifference gives an empty string when both
    // file maps agree, and the document ends at the edited state.
    void ExpectExactUndo(const std::map<std::string, std::string>& before) {
        const auto edited = test::SavedFiles(World());
        EXPECT_NE(test::FirstDifference(before, edited), "");
        ASSERT_TRUE(document.Undo());
        EXPECT_EQ(test::FirstDifference(before, test::SavedFiles(World())), "");
        ASSERT_TRUE(document.Redo());
        EXPECT_EQ(test::FirstDifference(edited, test::SavedFiles(World())), "");
    }

    CDocument document;
    std::map<std::string, std::string> saved;
};

TEST_F(Commands, AFieldChangeSetsOneFieldAndMergesWithTheNextChangeOfIt) {
    CClub& club = FirstClub();
    const uint32_t before = club.stadiumCapacity;
    // Two changes of the same field on the same club merge, so a single entry goes from `before`
    // to before + 2.
    ASSERT_TRUE(document.Push(ChangeField<SCapacity>("Capacité", club.id, before + 1)));
    ASSERT_TRUE(document.Push(ChangeField<SCapacity>("Capacité", club.id, before + 2)));
    EXPECT_EQ(document.History().Count(), 1u);
    EXPECT_EQ(club.stadiumCapacity, before + 2);
    ExpectExactUndo();

    // The same value, or a record that is not there, is no edit.
    EXPECT_FALSE(document.Push(ChangeField<SCapacity>("Capacité", club.id, before + 2)));
    // MakeClubId(14, 999) names a club that the world does not hold, so the change is refused.
    EXPECT_FALSE(document.Push(ChangeField<SCapacity>("Capacité", MakeClubId(14, 999), 1)));
    // Another record's field is an edit of its own.
    const PersonId person = club.squad[0];
    // A change of another field on another record does not merge with the capacity change; with
    // the climate change below, the history holds 3 entries.
    ASSERT_TRUE(document.Push(ChangeField<SSurname>("Nom", person, CFixedText<20>("Neu"))));
    // The baseline is taken here because undo reverts only the climate change, not the earlier
    // entries.
    const auto beforeClimate = test::SavedFiles(World());
    ASSERT_TRUE(document.Push(ChangeField<SClimate>("Climat", test::kHomeCountry, 3)));
    EXPECT_EQ(document.History().Count(), 3u);
    ExpectExactUndo(beforeClimate);
}

TEST_F(Commands, ARecordReplacementPutsTheWholeRecordBack) {
    CClub copy = FirstClub();
    copy.SetName(0, "Umbenannt");
    copy.stadiumCapacity = 1;
    copy.squad.Clear();
    ASSERT_TRUE(document.Push(ReplaceRecord<CClub>("Club", copy.id, copy)));
    EXPECT_EQ(FirstClub().Name(0), "Umbenannt");
    ExpectExactUndo();
}

TEST_F(Commands, AnOperationIsUndoneThroughTheRecordsOfItsScope) {
    CCountry& country = World().Country(test::kHomeCountry);
    CClub& from = FirstClub();
    const ClubId fromId = from.id;
    const PersonId moved = from.squad[0];
    const CompetitionId firstLeague(test::kHomeCountry, kKindLeague, 0);

    // Delete the first club (partners, rivals and leagues cleared), then create one with a
    // new person: both undo to the saved bytes.
    SEditScope scope;
    for (const auto& [id, club] : country.Clubs()) {
        scope.AddClub(id);
    }
    scope.AddClubWithSquad(World(), fromId);
    scope.leagues.push_back(firstLeague);
    // The lambda copies fromId, so it does not depend on the club record, which the deletion
    // removes.
    ASSERT_TRUE(
        document.Push(MakeOperation("Supprimer club", scope, [=](CWorld& world, SEditScope&) {
            return world.Country(test::kHomeCountry).DeleteClub(fromId);
        })));
    EXPECT_EQ(country.FindClub(fromId), nullptr);
    // History().At(0) is the only entry here, since the capacity test runs on its own fixture.
    const SChangeSet changes = document.History().At(0).Changes();
    EXPECT_TRUE(changes.countries.contains(test::kHomeCountry));
    ExpectExactUndo();
    // ExpectExactUndo ended on the edited state, so this undo brings the club back with the player
    // it had.
    document.Undo();
    ASSERT_NE(country.FindClub(fromId), nullptr);
    EXPECT_TRUE(country.FindClub(fromId)->HasPerson(moved));

    const auto beforeCreation = test::SavedFiles(World());
    ClubId created = 0;
    ASSERT_TRUE(
        document.Push(MakeOperation("Créer club", {}, [&created](CWorld& world, SEditScope& scope) {
            CClub* club = world.Country(test::kHomeCountry).CreateClub();
            CPlayer* person = world.CreatePerson(world.NewPersonId(), false, 0, 14);
            club->AddPerson(person->id);
            scope.AddClub(club->id);
            scope.persons.push_back(person->id);
            created = club->id;
            return true;
        })));
    EXPECT_NE(country.FindClub(created), nullptr);
    ExpectExactUndo(beforeCreation);
    document.Undo();
    EXPECT_EQ(country.FindClub(created), nullptr);
    document.Redo();
    EXPECT_NE(country.FindClub(created), nullptr);
}

TEST_F(Commands, AnAdditionalManagerIsReachedThroughItsCountryNotTheRegistry) {
    CCountry& country = World().Country(test::kHomeCountry);
    ASSERT_FALSE(country.additionalManagers.empty());
    CPlayer& manager = *country.additionalManagers.begin()->second;
    // A registry person may carry the same id: the manager's ids count only in its country.
    CPlayer* namesake = World().FindPerson(manager.id);
    // If no registry person has the manager's id, one is created in the other country so the test
    // always has a namesake to watch.
    if (namesake == nullptr) {
        namesake = World().CreatePerson(manager.id, false, 0, test::kOtherCountry);
    }
    const CFixedText<20> registryName = namesake->surname;
    const SAdditionalManagerKey key{test::kHomeCountry, manager.id};
    ASSERT_TRUE(document.Push(
        ChangeField<SSurname, SAdditionalManagerAccess>("Nom", key, CFixedText<20>("Manager"))));
    EXPECT_EQ(manager.surname.view(), "Manager");
    // The namesake in the registry keeps its surname, so the edit reached only the country's
    // manager.
    EXPECT_EQ(namesake->surname, registryName);
    // The change set names the manager's country, which is how listeners learn which country to
    // refresh.
    EXPECT_TRUE(document.History().At(0).Changes().countries.contains(test::kHomeCountry));
    ASSERT_TRUE(document.Undo());
    EXPECT_NE(manager.surname.view(), "Manager");
    EXPECT_FALSE(document.Push(ChangeField<SSurname, SAdditionalManagerAccess>(
        "Nom", SAdditionalManagerKey{test::kOtherCountry, manager.id}, CFixedText<20>("X"))))
        << "another country has no such manager";
}

TEST_F(Commands, ARefusedOperationIsNoEdit) {
    // An operation whose function returns false is refused and leaves the document unmodified.
    EXPECT_FALSE(
        document.Push(MakeOperation("Rien", {}, [](CWorld&, SEditScope&) { return false; })));
    EXPECT_FALSE(document.IsModified());
}

}  // namespace
}  // namespace kadrex
