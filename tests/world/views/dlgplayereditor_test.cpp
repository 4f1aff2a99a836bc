// The player editor on a squad of the complete world: a change on each page reaches the record
// at once as an undoable edit, stands after a save and a load, and undoing everything gives
// the saved bytes back; the editor follows changes made elsewhere.
#include "world/views/dlgplayereditor.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "shell/personviewmodel.h"
#include "support/completeworld.h"
#include "support/savedfiles.h"
#include "support/views/personviewfixture.h"
#include "world/club.h"
#include "world/date.h"
#include "world/views/clubreffield.h"
#include "world/views/datefields.h"
#include "world/views/levelbar.h"

namespace kadrex {
namespace {

constexpr int kFrench = 2;
constexpr int MC = 12;
constexpr int AC = 17;

class PlayerEditor : public test::PersonViewTest {
protected:
    PlayerEditor()
        : club(ClubAt(test::kHomeCountry, 0)),
          players(PersonsOf(club, false)),
          editor(document, players, players.at(1), kFrench) {}

    template <class T>
    T* Find(const char* page, const char* name) {
        auto* host = editor.findChild<QWidget*>(QString::fromLatin1(page));
        EXPECT_NE(host, nullptr) << page;
        T* widget = host != nullptr ? host->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(widget, nullptr) << page << "/" << name;
        return widget;
    }
    // Selects the entry holding `value` of a choice list, as the user does.
    static void Choose(QComboBox* combo, int value) {
        const int index = combo->findData(value);
        ASSERT_GE(index, 0) << value;
        combo->setCurrentIndex(index);
    }
    CPlayer& Shown() { return *World().FindPerson(editor.ShownPerson()); }

    CClub& club;
    std::vector<PersonId> players;
    DlgPlayerEditor editor;
};

TEST_F(PlayerEditor, ShowsTheSelectedPlayerBesideTheList) {
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Kadrex 06 - Joueur"));
    ASSERT_EQ(editor.PlayerList()->count(), static_cast<int>(players.size()));
    EXPECT_EQ(editor.PlayerList()->currentRow(), 1);
    EXPECT_EQ(editor.ShownPerson(), players[1]);
    EXPECT_EQ(Find<QLineEdit>("personalPage", "surname")->text(),
              QString::fromLatin1(Shown().surname.c_str()));
    EXPECT_EQ(editor.Pages()->count(), 7);

    PersonId told = 0;
    QObject::connect(&editor, &DlgPlayerEditor::personShown, [&told](PersonId p) { told = p; });
    editor.PlayerList()->setCurrentRow(2);
    EXPECT_EQ(editor.ShownPerson(), players[2]);
    EXPECT_EQ(told, players[2]);
    EXPECT_EQ(Find<QLineEdit>("personalPage", "surname")->text(),
              QString::fromLatin1(World().FindPerson(players[2])->surname.c_str()));

    // Another view's page slots in where it is put.
    auto* appearance = new QWidget;
    editor.InsertPage(1, appearance, QStringLiteral("Apparence"));
    EXPECT_EQ(editor.Pages()->widget(1), appearance);
    EXPECT_EQ(editor.Pages()->tabText(1), QStringLiteral("Apparence"));
}

TEST_F(PlayerEditor, AChangeOnEachPageIsAnEditThatStandsAfterSavingAndUndoesExactly) {
    const PersonId id = editor.ShownPerson();

    // Personal page: a name typed, cut to the field; second nationality; the junior flag.
    QLineEdit* surname = Find<QLineEdit>("personalPage", "surname");
    // Selecting everything first makes the typed text replace the surname instead of being added
    // to it.
    surname->selectAll();
    test::TypeText(surname, QStringLiteral("Dupré-Lefèvre de la Montagne"));
    // Of the 28 characters typed, the first 19 ("Dupré-Lefèvre de la") are kept. é and è are
    // stored as the single bytes 0xE9 and 0xE8.
    EXPECT_EQ(Shown().surname, "Dupr\xE9-Lef\xE8vre de la");  // 19 characters
    Choose(Find<QComboBox>("personalPage", "secondNationality"), test::kOtherCountry);
    Find<QCheckBox>("personalPage", "junior")->click();
    Find<CDateFields>("personalPage", "birthDate")->Year()->setValue(1975);
    EXPECT_EQ(ToCivilDate(Shown().birthDate).year, 1975);
    // The age label is recomputed from the new birth date, so it must match what AgeText derives
    // from the stored record.
    EXPECT_EQ(Find<QLabel>("personalPage", "age")->text(),
              QString::fromStdString(AgeText(World(), Shown())));
    EXPECT_TRUE(Shown().IsJunior());

    // Summary page: shirt number and talent.
    Find<QSpinBox>("summaryPage", "shirtNumber")->setValue(23);
    Choose(Find<QComboBox>("summaryPage", "talent"), 3);

    // Position page: "MC", "MC", "AC" store "MC", "AC" and nothing; a language twice is once.
    Choose(Find<QComboBox>("positionPage", "position0"), MC);
    Choose(Find<QComboBox>("positionPage", "position1"), MC);
    Choose(Find<QComboBox>("positionPage", "position2"), AC);
    EXPECT_EQ(Shown().positions, (std::array<uint8_t, 6>{MC, AC, 0, 0, 0, 0}));
    // The choices stay as made; shown again, the player shows what was stored.
    EXPECT_EQ(Find<QComboBox>("positionPage", "position1")->currentData().toInt(), MC);
    // Showing another player and then coming back makes the position lists reread the record: AC
    // in the second slot and 0 in the third.
    editor.ShowPerson(players[0]);
    editor.ShowPerson(id);
    EXPECT_EQ(Find<QComboBox>("positionPage", "position1")->currentData().toInt(), AC);
    EXPECT_EQ(Find<QComboBox>("positionPage", "position2")->currentData().toInt(), 0);
    // A language chosen twice is stored once, with the remaining slots left at 0.
    Choose(Find<QComboBox>("positionPage", "language0"), 5);
    Choose(Find<QComboBox>("positionPage", "language1"), 5);
    EXPECT_EQ(Shown().languages, (std::array<uint8_t, 4>{5, 0, 0, 0}));
    // Setting the level bar's slider stores the level, and the bar's label follows with the text
    // for level 4.
    Find<CLevelBar>("positionPage", "leagueExperience")->Bar()->setValue(4);
    EXPECT_EQ(Shown().leagueExperience, 4);
    EXPECT_EQ(Find<CLevelBar>("positionPage", "leagueExperience")->Label()->text(),
              QStringLiteral("Bonne"));

    // Abilities page: one attribute.
    Find<QSpinBox>("abilitiesPage", "attribute7")->setValue(88);
    EXPECT_EQ(Shown().attributes[7], 88);

    // Character page: a trait, the playing style and the note.
    Find<QCheckBox>("characterPage", "trait4")->click();
    Choose(Find<QComboBox>("characterPage", "playingStyle"), 13);
    // A line break typed in the note is stored as CR LF, while both the note and the summary
    // page's comment show it as a plain line feed.
    Find<QPlainTextEdit>("characterPage", "note")->setPlainText(QStringLiteral("ligne 1\nligne 2"));
    EXPECT_TRUE(Shown().HasTrait(4));
    EXPECT_EQ(Shown().comment, "ligne 1\r\nligne 2");
    // The summary page shows the same comment.
    EXPECT_EQ(Find<QPlainTextEdit>("summaryPage", "comment")->toPlainText(),
              QStringLiteral("ligne 1\nligne 2"));

    // Contract page: a dated contract ending in 2008, then a loan: the dated period is kept.
    QComboBox* type = Find<QComboBox>("contractPage", "contractType");
    // Type 1 gives a contract with an end date, so that end->Year() has a date to edit.
    Choose(type, 1);
    CDateFields* end = Find<CDateFields>("contractPage", "contractEnd");
    end->Year()->setValue(2008);
    const uint32_t until = Shown().contractUntil;
    EXPECT_EQ(ToCivilDate(until).year, 2008);
    // Switching to a loan (type 4) keeps contractUntil as it was, enables the lender field and
    // disables the match count.
    Choose(type, 4);
    EXPECT_EQ(Shown().ContractType(), EContractType::kLoan);
    EXPECT_EQ(Shown().contractUntil, until);
    EXPECT_TRUE(Find<CClubRefField>("contractPage", "loanedFrom")->isEnabled());
    EXPECT_FALSE(Find<QSpinBox>("contractPage", "matchCount")->isEnabled());
    EXPECT_EQ(ToCivilDate(end->Date()).year, ToCivilDate(Shown().contractEnd).year);
    Find<CClubRefField>("contractPage", "loanedFrom")->Choose(ClubAt(test::kOtherCountry, 1).id);
    // keyClicks adds "5" to whatever the salary field already shows, so the stored salary is read
    // back rather than predicted.
    QTest::keyClicks(Find<QLineEdit>("contractPage", "baseSalary"), QStringLiteral("5"));
    const uint32_t salary = Shown().baseSalary;

    // History page: caps and the joined year.
    Find<QSpinBox>("historyPage", "caps")->setValue(12);
    Find<QSpinBox>("historyPage", "joinedYear")->setValue(1998);

    EXPECT_TRUE(document.IsModified());
    // The record is copied before saving, so the reloaded values are compared with what the editor
    // produced.
    const CPlayer edited = Shown();
    const auto loaded = SavedAndLoaded();
    const CPlayer* reread = loaded->FindPerson(id);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->surname, edited.surname);
    EXPECT_EQ(reread->secondNationality, test::kOtherCountry);
    EXPECT_EQ(reread->birthDate, edited.birthDate);
    EXPECT_EQ(reread->talentFoot, edited.talentFoot);
    EXPECT_EQ(reread->shirtNumbers[0], 23);
    EXPECT_EQ(reread->positions, edited.positions);
    EXPECT_EQ(reread->languages, edited.languages);
    EXPECT_EQ(reread->leagueExperience, 4);
    EXPECT_EQ(reread->attributes[7], 88);
    EXPECT_EQ(reread->traits, edited.traits);
    EXPECT_EQ(reread->playingStyle, 13);
    EXPECT_EQ(reread->comment, edited.comment);
    EXPECT_EQ(reread->contract, edited.contract);
    EXPECT_EQ(reread->contractUntil, until);
    EXPECT_EQ(reread->loanedFrom, ClubAt(test::kOtherCountry, 1).id);
    EXPECT_EQ(reread->baseSalary, salary);
    EXPECT_EQ(reread->caps, 12);
    EXPECT_EQ(reread->joinedYear, 1998);

    // Once everything is undone, the pages must show the restored record without the player being
    // shown again.
    ExpectEverythingUndone();
    // The pages show the record as it is again.
    EXPECT_EQ(Find<QLineEdit>("personalPage", "surname")->text(),
              QString::fromLatin1(Shown().surname.c_str()));
    EXPECT_EQ(Find<QSpinBox>("abilitiesPage", "attribute7")->value(), Shown().attributes[7]);
}

TEST_F(PlayerEditor, TheSelectedHistoryEntryIsEditedBelowTheList) {
    // The history is set on the record directly, not through the document, so it is no edit.
    // `saved` is then taken again so that the baseline holds these two entries.
    CPlayer& player = Shown();
    CHistoryEntry first;
    first.club = ClubAt(test::kOtherCountry, 0).id;
    first.joined = DayNumber(2001, 7, 1);
    first.left = DayNumber(2003, 6, 30);
    first.matches = 40;
    CHistoryEntry second = first;
    second.club = ClubAt(test::kHomeCountry, 2).id;
    second.joined = first.left;
    second.left = DayNumber(2004, 6, 30);
    second.loan = 1;
    player.history = {first, second};
    saved = test::SavedFiles(World());
    // Moving to another player and back makes the history page reread the entries set above.
    editor.ShowPerson(players[0]);
    editor.ShowPerson(player.id);

    QTreeWidget* list = Find<QTreeWidget>("historyPage", "history");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // Column 4 shows "Oui" for the second entry, whose loan flag is 1.
    EXPECT_EQ(list->topLevelItem(1)->text(4), QStringLiteral("Oui"));
    list->setCurrentItem(list->topLevelItem(1));
    Find<QSpinBox>("historyPage", "entryMatches")->setValue(17);
    Find<QSpinBox>("historyPage", "entryGoals")->setValue(3);
    Find<CClubRefField>("historyPage", "entryClub")->Choose(ClubAt(test::kOtherCountry, 2).id);
    // The matches, goals and club changes to the selected entry make up a single entry in the
    // history.
    EXPECT_EQ(document.History().Count(), 1u);  // one edit of the history
    // Only the selected entry changes: the first one still equals what was set.
    EXPECT_EQ(player.history[0], first);
    EXPECT_EQ(player.history[1].matches, 17);
    EXPECT_EQ(player.history[1].goals, 3);
    EXPECT_EQ(list->topLevelItem(1)->text(2), QStringLiteral("17"));
    // After the edit the list is refilled, and the same row stays selected.
    EXPECT_EQ(list->currentIndex().row(), 1);  // the entry stays selected

    const auto loaded = SavedAndLoaded();
    ASSERT_NE(loaded->FindPerson(player.id), nullptr);
    EXPECT_EQ(loaded->FindPerson(player.id)->history, player.history);
    ExpectEverythingUndone();
}

TEST_F(PlayerEditor, CalculateButtonsSetTheAttributesAndTheAbility) {
    // The main position and the ability are set directly. Showing the player again makes the
    // abilities page read them before "compute" is pressed.
    CPlayer& player = Shown();
    player.positions[0] = MC;
    player.ability = 75;
    editor.ShowPerson(players[1]);
    Find<QPushButton>("abilitiesPage", "compute")->click();
    // "compute" sets attributes that give a strength of exactly 75 at MC, and it sets the ability
    // to the player's Rating.
    EXPECT_EQ(PositionStrength(player, MC), 75);
    EXPECT_EQ(player.ability, Rating(player));
    EXPECT_EQ(Find<QSpinBox>("abilitiesPage", "attribute6")->value(), player.attributes[6]);

    // Lowering one attribute and then pressing "computePotential" on the summary page recomputes
    // the ability from the changed attributes.
    Find<QSpinBox>("abilitiesPage", "attribute6")->setValue(1);
    Find<QPushButton>("summaryPage", "computePotential")->click();
    EXPECT_EQ(player.ability, Rating(player));
    EXPECT_EQ(Find<QLabel>("summaryPage", "ability")->text(), QString::number(player.ability));
}

TEST_F(PlayerEditor, FollowsChangesMadeElsewhereAndDropsAPlayerWhoLeaves) {
    QSpinBox* caps = Find<QSpinBox>("historyPage", "caps");
    // A spin-box change is an edit, so the document's Undo reverts it, and the spin box follows
    // without any action in the editor.
    caps->setValue(7);
    document.Undo();
    EXPECT_EQ(caps->value(), Shown().caps);

    // The player shown leaves the world: the list shows the others, and the first of them.
    const PersonId gone = editor.ShownPerson();
    // The player is removed behind the editor's back, and Replaced(true) then tells the views. The
    // shown player was players[1], so the first one left is players[0].
    World().FindClub(club.id)->RemovePerson(gone);
    World().DeletePerson(gone);
    document.Replaced(true);
    EXPECT_EQ(editor.PlayerList()->count(), static_cast<int>(players.size()) - 1);
    EXPECT_EQ(editor.ShownPerson(), players[0]);
}

}  // namespace
}  // namespace kadrex
