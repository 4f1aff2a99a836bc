// The staff and manager views on the complete world: the club's staff list and staff page, the
// manager list of a club and of a country with its manager and favourites pages, and the
// manager editor. Every command and change is an undoable edit; undoing everything gives the
// saved bytes back.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include "support/completeworld.h"
#include "support/views/personviewfixture.h"
#include "world/club.h"
#include "world/staff.h"
#include "world/views/clubreffield.h"
#include "world/views/dlgmanagereditor.h"
#include "world/views/dlgstaffeditor.h"
#include "world/views/dlgstafflist.h"
#include "world/views/favouritespage.h"
#include "world/views/levelbar.h"
#include "world/views/managerlistpage.h"
#include "world/views/managerpage.h"
#include "world/views/staffpage.h"

namespace kadrex {
namespace {

// The language number passed to every view. The texts the tests expect are in French.
constexpr int kFrench = 2;

using StaffViews = test::PersonViewTest;

// The texts of a menu's actions in menu order, leaving out separators.
QStringList ActionTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text();
        }
    }
    return texts;
}

TEST_F(StaffViews, TheStaffListCreatesEditsAndDeletesStaffMembers) {
    // The home country's club at index 2, which starts with no staff shown in the list.
    const ClubRef club = ClubAt(test::kHomeCountry, 2).id;
    DlgStaffList list(document, club, kFrench);
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Kadrex 06 - Personnel"));
    EXPECT_EQ(list.StaffList()->topLevelItemCount(), 0);  // its manager is no staff of 4..18
    // The "new" menu offers fifteen kinds of staff member, checked by the first and last texts.
    const QStringList kinds = ActionTexts(list.NewMenu());
    ASSERT_EQ(kinds.size(), 15);
    EXPECT_EQ(kinds.front(), QStringLiteral("Nouvel entraîneur assistant"));
    EXPECT_EQ(kinds.back(), QStringLiteral("Nouveau président du fan club"));

    list.NewMenu()->actions().at(1)->trigger();  // "Nouvel entraîneur des gardiens"
    ASSERT_EQ(list.StaffList()->topLevelItemCount(), 1);
    // Creating a member selects it, so Selected() returns the new person's id. 0 would mean
    // nothing is selected.
    const PersonId coach = list.Selected();
    ASSERT_NE(coach, 0u);
    EXPECT_EQ(World().FindPerson(coach)->kind, staffkind::kGoalkeeperCoach);
    // Column 2 of a row shows the staff kind's name.
    EXPECT_EQ(list.StaffList()->topLevelItem(0)->text(2),
              QStringLiteral("Entraîneur des gardiens"));
    EXPECT_TRUE(World().FindClub(club)->HasPerson(coach));

    // The staff page writes experience and qualification.
    {
        // The editor lives only inside this block. The records and the list are checked after it
        // has been destroyed.
        DlgStaffEditor editor(document, coach, kFrench);
        auto* experience = editor.findChild<CLevelBar*>(QStringLiteral("experience"));
        auto* qualification = editor.findChild<QComboBox*>(QStringLiteral("qualification"));
        ASSERT_NE(experience, nullptr);
        ASSERT_NE(qualification, nullptr);
        experience->Bar()->setValue(2);
        // Qualification 4 is stored in the person's specialBonus, as checked below.
        qualification->setCurrentIndex(qualification->findData(4));
        // Experience level 2 is labelled "Confirmé".
        EXPECT_EQ(experience->Label()->text(), QStringLiteral("Confirmé"));
    }
    EXPECT_EQ(World().FindPerson(coach)->experience, 2);
    EXPECT_EQ(World().FindPerson(coach)->specialBonus, 4);
    // The list follows the edit: column 1 shows the text for qualification 4.
    EXPECT_EQ(list.StaffList()->topLevelItem(0)->text(1), QStringLiteral("Un des meilleurs"));

    // The club's staff record keeps the experience, the person extras the qualification.
    const auto loaded = SavedAndLoaded();
    ASSERT_NE(loaded->FindPerson(coach), nullptr);
    EXPECT_EQ(loaded->FindPerson(coach)->experience, 2);
    EXPECT_EQ(loaded->FindPerson(coach)->specialBonus, 4);
    EXPECT_EQ(loaded->FindPerson(coach)->kind, staffkind::kGoalkeeperCoach);

    // Deletes the selected member, the new coach, which also removes the person from the world.
    list.DeleteButton()->click();
    EXPECT_EQ(list.StaffList()->topLevelItemCount(), 0);
    EXPECT_EQ(World().FindPerson(coach), nullptr);
    document.Undo();
    EXPECT_EQ(list.StaffList()->topLevelItemCount(), 1);
    // Once every remaining edit is undone, the list is empty again, as it was at the start.
    ExpectEverythingUndone();
    EXPECT_EQ(list.StaffList()->topLevelItemCount(), 0);
}

TEST_F(StaffViews, TheStaffPageLeavesAPlayerUnchanged) {
    // The first person PersonsOf lists for the club with false. The test expects the staff page to
    // leave this record unchanged.
    const PersonId player = PersonsOf(ClubAt(test::kHomeCountry, 0), false).front();
    const CPlayer before = *World().FindPerson(player);
    DlgStaffEditor editor(document, player, kFrench);
    auto* experience = editor.findChild<CLevelBar*>(QStringLiteral("experience"));
    auto* qualification = editor.findChild<QComboBox*>(QStringLiteral("qualification"));
    // The experience bar is disabled for this person. Values set on its widgets in code still
    // change neither the record nor the history.
    EXPECT_FALSE(experience->isEnabled());
    experience->Bar()->setValue(3);
    qualification->setCurrentIndex(qualification->findData(2));
    EXPECT_EQ(World().FindPerson(player)->experience, before.experience);
    EXPECT_EQ(World().FindPerson(player)->specialBonus, before.specialBonus);
    EXPECT_EQ(experience->Value(), before.experience);  // shows what the record holds
    EXPECT_EQ(document.History().Count(), 0u);
}

TEST_F(StaffViews, TheCountryManagerListEditsItsManagersAndMovesThemToClubs) {
    CManagerListPage page(document, test::kHomeCountry, kFrench);
    // A row reads the name, a tab, then a short code for the person's role.
    ASSERT_EQ(page.List()->count(), 1);
    EXPECT_EQ(page.List()->item(0)->text(), QStringLiteral("Otto Frei\tMA"));
    // The test owns the returned menu: the unique_ptr deletes it once its texts have been read.
    const QStringList commands = ActionTexts(std::unique_ptr<QMenu>(page.MakeContextMenu()).get());
    EXPECT_EQ(commands,
              (QStringList{"Nouvel entraîneur", "Nouveau président", "Nouveau président du C.A.",
                           "Transférer", "Engager", "Effacer une entrée"}));

    // A new president joins the list and is selected.
    page.NewStaff(staffkind::kPresident);
    ASSERT_EQ(page.List()->count(), 2);
    const PersonId president = page.Selected();
    // The new president is kept in the country's additional managers, not in the world's person
    // table, so FindPerson does not find him.
    ASSERT_TRUE(World().Country(test::kHomeCountry).additionalManagers.contains(president));
    EXPECT_EQ(World().FindPerson(president), nullptr);

    // The manager page: a name, a coaching ability and the language slot rule.
    auto* surname = page.ManagerPage()->findChild<QLineEdit*>(QStringLiteral("surname"));
    // Selecting all first means the typed text replaces the existing surname.
    surname->selectAll();
    test::TypeText(surname, QStringLiteral("Müller"));
    auto* ability = page.ManagerPage()->findChild<CLevelBar*>(QStringLiteral("ability2"));
    ability->Bar()->setValue(15);
    EXPECT_EQ(ability->Label()->text(), QStringLiteral("15"));
    auto* language0 = page.ManagerPage()->findChild<QComboBox*>(QStringLiteral("language0"));
    auto* language2 = page.ManagerPage()->findChild<QComboBox*>(QStringLiteral("language2"));
    // Language 7 is chosen in slot 0, then again in slot 2. The slot-2 choice is not stored,
    // because that language is already taken.
    language0->setCurrentIndex(language0->findData(7));
    language2->setCurrentIndex(language2->findData(7));
    const CPlayer& record = *World().Country(test::kHomeCountry).additionalManagers.at(president);
    // The record holds the typed ü as a single byte.
    EXPECT_EQ(record.surname, "M\xFCller");
    EXPECT_EQ(record.staffAbilities[2], 15);
    EXPECT_EQ(record.languages[0], 7);
    EXPECT_NE(record.languages[2], 7);
    // The list row follows the new surname and ends with the president's code.
    EXPECT_TRUE(page.List()->currentItem()->text().endsWith(QStringLiteral(" Müller\tPRE")));

    // The favourites page: a player of a club of another country, stored with his club.
    CClub& other = ClubAt(test::kOtherCountry, 1);
    const PersonId favourite = PersonsOf(other, false).front();
    // Choosing a favourite stores both the player and the club he plays for.
    page.FavouritesPage()->ChooseFavouritePlayer(other.id, favourite);
    EXPECT_EQ(record.favouritePlayer, favourite);
    EXPECT_EQ(record.favouritePlayerClub, other.id);
    page.FavouritesPage()
        ->findChild<CClubRefField*>(QStringLiteral("neverWorksFor"))
        ->Choose(other.id | kSecondTeamBit);
    EXPECT_EQ(record.neverSignsFor, other.id | kSecondTeamBit);

    // Additional managers are kept in full in the country's file.
    const auto loaded = SavedAndLoaded();
    const auto& managers = loaded->Country(test::kHomeCountry).additionalManagers;
    // Looks the president up in the reloaded country by his new surname.
    const auto reread = std::find_if(managers.begin(), managers.end(), [](const auto& entry) {
        return entry.second->surname == "M\xFCller";
    });
    ASSERT_NE(reread, managers.end());
    EXPECT_EQ(reread->second->staffAbilities[2], 15);
    EXPECT_EQ(reread->second->favouritePlayer, favourite);

    // Transferred to a club, the president leaves the list; engaged back, he returns.
    const ClubRef club = ClubAt(test::kHomeCountry, 3).id;
    // Transferring moves the selected president to the club, and he leaves the country list.
    page.TransferSelected(club);
    EXPECT_EQ(page.List()->count(), 1);
    EXPECT_TRUE(World().FindClub(club)->HasPerson(president));
    // Engaging him back from the club returns him to the list and selects him.
    page.Engage(club, president);
    EXPECT_EQ(page.List()->count(), 2);
    EXPECT_EQ(page.Selected(), president);
    page.DeleteSelected();
    EXPECT_EQ(page.List()->count(), 1);

    // After every edit is undone, only the original manager is listed.
    ExpectEverythingUndone();
    EXPECT_EQ(page.List()->count(), 1);
}

TEST_F(StaffViews, AClubsManagerListAndTheManagerEditor) {
    CClub& club = ClubAt(test::kHomeCountry, 1);
    // The same page, built for a club's staff rather than a country's.
    CManagerListPage page(document, SClubStaff{club.id}, kFrench);
    ASSERT_EQ(page.List()->count(), 1);
    EXPECT_TRUE(page.List()->item(0)->text().endsWith(QStringLiteral("\tMA")));
    // A new committee president made here joins the club itself, so FindPerson finds him.
    page.NewStaff(staffkind::kCommitteePresident);
    ASSERT_EQ(page.List()->count(), 2);
    EXPECT_EQ(World().FindPerson(page.Selected())->kind, staffkind::kCommitteePresident);
    EXPECT_TRUE(club.HasPerson(page.Selected()));

    // The first person PersonsOf lists for the club with true, edited below as the manager.
    const PersonId manager = PersonsOf(club, true).front();
    DlgManagerEditor editor(document, manager, kFrench);
    auto* nickname = editor.ManagerPage()->findChild<QLineEdit*>(QStringLiteral("nickname"));
    // Typing character by character writes the nickname into the record.
    QTest::keyClicks(nickname, QStringLiteral("Le Boss"));
    EXPECT_EQ(World().FindPerson(manager)->nickname, "Le Boss");
    auto* national =
        editor.ManagerPage()->findChild<CLevelBar*>(QStringLiteral("nationalExperience"));
    // The bar named "nationalExperience" writes the record's leagueExperience.
    national->Bar()->setValue(6);
    EXPECT_EQ(World().FindPerson(manager)->leagueExperience, 6);
    auto* formation = editor.FavouritesPage()->findChild<QComboBox*>(QStringLiteral("formation"));
    formation->setCurrentIndex(formation->findData(4));
    EXPECT_EQ(World().FindPerson(manager)->favouriteFormation, 4);
    // The list beside follows the edit made in the editor.
    page.Select(manager);
    auto* listed = page.ManagerPage()->findChild<CLevelBar*>(QStringLiteral("nationalExperience"));
    EXPECT_EQ(listed->Value(), 6);

    ExpectEverythingUndone();
    EXPECT_EQ(page.List()->count(), 1);
    // The editor's nickname field also follows the undo and is empty again.
    EXPECT_EQ(nickname->text(), QString());
}

}  // namespace
}  // namespace kadrex
