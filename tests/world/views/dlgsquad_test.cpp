// The squad view and the shirt-number view on a small world: the squad commands from the
// context menus, the check when closing, and a number given by dragging.
#include "world/views/dlgsquad.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTreeWidget>

#include "base/uitexts.h"
#include "editing/document.h"
#include "shell/views/qtext.h"
#include "support/smallworld.h"
#include "world/club.h"
#include "world/views/dlgshirtnumbers.h"
#include "world/world.h"

namespace kadrex {
namespace {

using test::kGermany;

// Stands in for the squad view's dialogs by returning preset answers. It records the country
// passed to the club chooser and the lines passed to the closing check.
class ScriptedSquadPrompts : public CSquadPrompts {
public:
    ClubRef ChooseClub(QWidget*, const CWorld&, int, int country) override {
        countries.push_back(country);
        return club;
    }
    std::pair<PersonId, ClubId> ChoosePlayer(QWidget*, const CWorld&, int, int) override {
        return player;
    }
    bool CloseDespite(QWidget*, const std::vector<std::string>& shown) override {
        lines = shown;
        return closeAnyway;
    }
    // The club ChooseClub returns; kSecondTeamBit may be OR'd in to target that club's second
    // team.
    ClubRef club = 0;
    std::pair<PersonId, ClubId> player{0, 0};
    // When false, CloseDespite refuses, so the view stays open after a failed check.
    bool closeAnyway = false;
    std::vector<int> countries;
    std::vector<std::string> lines;
};

class SquadView : public ::testing::Test {
protected:
    CWorld& World() { return document.World(); }
    CClub& Club(uint16_t local) { return *World().FindClub(MakeClubId(kGermany, local)); }
    // Runs the context menu entry `text` of a list on its current row.
    static void Run(DlgSquad& view, DlgSquad::EList list, std::string_view text) {
        QMenu* menu = view.MenuFor(list);
        for (QAction* action : menu->actions()) {
            if (action->text() == Utf8(text)) {
                ASSERT_TRUE(action->isEnabled()) << text;
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no entry " << text;
    }
    // Each row keeps its person's id as UserRole data in column 0.
    static PersonId RowPerson(QTreeWidget* list, int row) {
        return list->topLevelItem(row)->data(0, Qt::UserRole).toUInt();
    }

    CDocument document{test::MakeSmallWorld()};
    ScriptedSquadPrompts prompts;
};

TEST_F(SquadView, TheListsHoldTheTeamsAndTheStaff) {
    DlgSquad view(document, MakeClubId(kGermany, 2), 0, prompts);
    // "Étoile Rouge": two players and one staff member.
    EXPECT_EQ(view.List(DlgSquad::kFirstTeam)->topLevelItemCount() +
                  view.List(DlgSquad::kSecondTeam)->topLevelItemCount(),
              2);
    EXPECT_EQ(view.List(DlgSquad::kStaff)->topLevelItemCount(), 1);
}

TEST_F(SquadView, SquadCommandsAreUndoableEdits) {
    const ClubRef zeta = MakeClubId(kGermany, 1);
    DlgSquad view(document, zeta, 0, prompts);
    QTreeWidget* first = view.List(DlgSquad::kFirstTeam);
    const int players = first->topLevelItemCount();
    ASSERT_GT(players, 0);

    Run(view, DlgSquad::kFirstTeam, ui::kSquadNewPlayer);
    EXPECT_EQ(first->topLevelItemCount(), players + 1);
    // The new player becomes the current row, which is where its id is read from.
    const PersonId created = RowPerson(first, first->currentIndex().row());
    EXPECT_EQ(World().FindPerson(created)->MainPosition(), 1) << "the new player's position rule";

    // Into the second team and back.
    Run(view, DlgSquad::kFirstTeam, ui::kSquadToSecondTeam);
    EXPECT_EQ(World().FindPerson(created)->team, 1);
    EXPECT_EQ(view.List(DlgSquad::kSecondTeam)->topLevelItemCount(), 1);

    // Transferred to another club through the club chooser, which opens on the club's country.
    first->setCurrentItem(first->topLevelItem(0));
    const PersonId moved = RowPerson(first, 0);
    // The transfer target is club 5's second team, so the moved player must end up with team 1.
    prompts.club = MakeClubId(kGermany, 5) | kSecondTeamBit;
    Run(view, DlgSquad::kFirstTeam, ui::kSquadTransfer);
    // The chooser is opened once, on the country of the club being edited.
    EXPECT_EQ(prompts.countries, std::vector<int>{kGermany});
    EXPECT_TRUE(Club(5).HasPerson(moved));
    EXPECT_EQ(World().FindPerson(moved)->team, 1);

    // Signed back from the player chooser.
    prompts.player = {moved, MakeClubId(kGermany, 5)};
    // The player chooser returns the moved player together with the club it is taken from.
    Run(view, DlgSquad::kFirstTeam, ui::kSquadSign);
    EXPECT_TRUE(Club(1).HasPerson(moved));

    // Each of the four commands is one history entry. MoveTo(0) undoes them all, removing the
    // created player and clearing the modified flag.
    EXPECT_EQ(document.History().Count(), 4u);
    document.MoveTo(0);
    EXPECT_EQ(World().FindPerson(created), nullptr);
    EXPECT_EQ(first->topLevelItemCount(), players);
    EXPECT_FALSE(document.IsModified());
}

TEST_F(SquadView, ClosingRunsTheSquadCheck) {
    DlgSquad view(document, MakeClubId(kGermany, 1), 0, prompts);
    view.show();
    prompts.closeAnyway = false;
    // accept() runs the squad check first. With closeAnyway false, the view stays visible and the
    // failed check's lines have been handed to CloseDespite.
    view.accept();
    EXPECT_TRUE(view.isVisible()) << "\"OK\" goes back to the view";
    ASSERT_FALSE(prompts.lines.empty());
    EXPECT_EQ(prompts.lines.front(), ui::kSquadCheckTooFewPlayers);
    prompts.closeAnyway = true;
    view.accept();
    EXPECT_FALSE(view.isVisible());
}

TEST_F(SquadView, DraggingAPlayerOntoANumberSwapsTheNumbers) {
    const ClubRef zeta = MakeClubId(kGermany, 1);
    CClub& club = Club(1);
    CPlayer& a = *World().FindPerson(club.squad[0]);
    CPlayer& b = *World().FindPerson(club.squad[1]);
    // The numbers are set before the view is built, so its rows show 7 for a and 9 for b.
    a.shirtNumbers[0] = 7;
    b.shirtNumbers[0] = 9;
    DlgShirtNumbers view(document, zeta);
    view.show();
    ASSERT_EQ(view.Row(7)->data(0, Qt::UserRole + 1).toUInt(), a.id);

    // Drop A's row on number 9.
    CShirtNumberList* list = view.List(0);
    QMimeData data;
    // The drag carries only the player's id, as decimal text under the list's own MIME type.
    data.setData(CShirtNumberList::kMimeType, QByteArray::number(a.id));
    const QPoint target = list->visualItemRect(view.Row(9)).center();
    // The enter, move and drop events are sent to the viewport in the order a real drag produces
    // them.
    QDragEnterEvent enter(target, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &enter);
    QDragMoveEvent move(target, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
    QDropEvent drop(target, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &drop);

    EXPECT_EQ(a.shirtNumbers[0], 9);
    EXPECT_EQ(b.shirtNumbers[0], 7);
    EXPECT_EQ(view.Row(9)->data(0, Qt::UserRole + 1).toUInt(), a.id);
    // A single undo restores both numbers, so the swap was one edit.
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(a.shirtNumbers[0], 7);
    EXPECT_EQ(b.shirtNumbers[0], 9);
}

}  // namespace
}  // namespace kadrex
