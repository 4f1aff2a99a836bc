// The squad and staff operations as commands on the complete world: each one changes what its
// operation changes, undo gives back the saved bytes and redo the edited ones; a refused one
// is no edit.
#include "editing/squadcommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "base/personuitexts.h"
#include "editing/document.h"
#include "editing/fieldchange.h"
#include "support/completeworld.h"
#include "support/savedfiles.h"
#include "world/club.h"
#include "world/staff.h"
#include "world/world.h"

namespace kadrex {
namespace {

class SquadCommands : public ::testing::Test {
protected:
    SquadCommands() : document(test::MakeCompleteWorld()) {
        for (int n = kFirstCountry; n <= kLastCountry; ++n) {
            World().Country(n).Repair();  // as a loaded world is
        }
    }
    CWorld& World() { return document.World(); }
    CClub& ClubAt(int country, size_t index) {
        auto it = World().Country(country).Clubs().begin();
        std::advance(it, index);
        return *it->second;
    }
    PersonId FirstOfKind(const CClub& club, int kind) {
        for (PersonId id : club.squad.Ids()) {
            if (const CPlayer* person = World().FindPerson(id); person && person->kind == kind) {
                return id;
            }
        }
        return 0;
    }
    PersonId FirstManagerOf(int country) {
        const auto& managers = World().Country(country).additionalManagers;
        return managers.empty() ? 0 : managers.begin()->first;
    }

    CDocument document;
};

TEST_F(SquadCommands, EachOperationUndoesToTheSavedBytes) {
    const ClubRef home = ClubAt(test::kHomeCountry, 0).id;
    const ClubRef second = ClubAt(test::kHomeCountry, 1).id;
    const ClubRef away = ClubAt(test::kOtherCountry, 0).id;
    const PersonId player = FirstOfKind(ClubAt(test::kHomeCountry, 0), 0);
    const PersonId manager = FirstOfKind(ClubAt(test::kHomeCountry, 0), staffkind::kManager);
    const PersonId additional = FirstManagerOf(test::kHomeCountry);
    ASSERT_NE(player, 0u);
    ASSERT_NE(manager, 0u);
    ASSERT_NE(additional, 0u);

    struct Case {
        const char* what;
        std::function<std::unique_ptr<CCommand>()> command;
        std::function<bool()> done;  // what the operation did
    };
    PersonId created = 0;
    const Case cases[] = {
        {"new club staff",
         [&] { return NewClubStaffCommand("Nouveau médecin", home, staffkind::kDoctor, &created); },
         [&] {
             return created != 0 && World().FindClub(home)->HasPerson(created) &&
                    World().FindPerson(created)->kind == staffkind::kDoctor;
         }},
        {"new country staff",
         [&] {
             return NewCountryStaffCommand("Nouveau président", test::kOtherCountry,
                                           staffkind::kPresident, &created);
         },
         [&] {
             return created != 0 && World().FindPerson(created) == nullptr &&
                    World().Country(test::kOtherCountry).additionalManagers.contains(created);
         }},
        {"delete squad entry", [&] { return DeleteSquadEntryCommand("Effacer", home, manager); },
         [&] { return World().FindPerson(manager) == nullptr; }},
        {"transfer to a second team",
         [&] { return TransferPersonCommand("Transférer", home, player, away | kSecondTeamBit); },
         [&] {
             return World().FindClub(away)->HasPerson(player) &&
                    World().FindPerson(player)->team == 1;
         }},
        {"sign", [&] { return SignPersonCommand("Engager", second, home, manager); },
         [&] { return World().FindClub(second)->HasPerson(manager); }},
        {"delete additional manager",
         [&] { return DeleteAdditionalManagerCommand("Effacer", test::kHomeCountry, additional); },
         [&] { return World().FindPersonOrManager(additional) == nullptr; }},
        {"transfer additional manager",
         [&] {
             return TransferAdditionalManagerCommand("Transférer", test::kHomeCountry, additional,
                                                     away);
         },
         [&] {
             return World().FindPerson(additional) != nullptr &&
                    World().FindClub(away)->HasPerson(additional);
         }},
        {"engage additional manager",
         [&] {
             return EngageAdditionalManagerCommand("Engager", test::kOtherCountry, home, manager);
         },
         [&] {
             return World().FindPerson(manager) == nullptr &&
                    World().Country(test::kOtherCountry).additionalManagers.contains(manager);
         }},
    };
    const auto saved = test::SavedFiles(World());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        created = 0;
        ASSERT_TRUE(document.Push(c.command()));
        EXPECT_TRUE(c.done());
        const auto edited = test::SavedFiles(World());
        EXPECT_NE(test::FirstDifference(saved, edited), "");
        ASSERT_TRUE(document.Undo());
        EXPECT_FALSE(c.done());
        EXPECT_EQ(test::FirstDifference(saved, test::SavedFiles(World())), "");
        ASSERT_TRUE(document.Redo());
        EXPECT_TRUE(c.done());
        EXPECT_EQ(test::FirstDifference(edited, test::SavedFiles(World())), "");
        ASSERT_TRUE(document.Undo());
        // The changes name the records, so the views showing them refresh.
        const SChangeSet changes = document.History().At(0).Changes();
        EXPECT_FALSE(changes.Empty());
    }
}

TEST_F(SquadCommands, ARefusedOperationIsNoEdit) {
    const ClubRef home = ClubAt(test::kHomeCountry, 0).id;
    const PersonId player = FirstOfKind(ClubAt(test::kHomeCountry, 0), 0);
    ESquadResult result = ESquadResult::kDone;
    EXPECT_FALSE(document.Push(TransferPersonCommand("Transférer", home, player, home, &result)));
    EXPECT_EQ(result, ESquadResult::kSameClub);
    EXPECT_FALSE(document.Push(NewClubStaffCommand("Nouveau", home, 0)));
    EXPECT_FALSE(document.Push(NewCountryStaffCommand("Nouveau", 0, staffkind::kManager)));
    EXPECT_FALSE(document.Push(
        EngageAdditionalManagerCommand("Engager", test::kHomeCountry, home, player, &result)));
    EXPECT_EQ(result, ESquadResult::kBadKind);
    EXPECT_EQ(document.History().Count(), 0u);
    EXPECT_FALSE(document.IsModified());
}

TEST_F(SquadCommands, AnAdditionalManagersFieldIsEditedWhereHeIs) {
    const PersonId additional = FirstManagerOf(test::kHomeCountry);
    const auto saved = test::SavedFiles(World());
    ASSERT_TRUE(document.Push(ChangeField<SMemberField<&CPlayer::surname>>(
        "Nom", additional, CFixedText<20>("Neuer Name"))));
    EXPECT_EQ(World().Country(test::kHomeCountry).additionalManagers.at(additional)->surname,
              "Neuer Name");
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(test::FirstDifference(saved, test::SavedFiles(World())), "");
}

}  // namespace
}  // namespace kadrex
