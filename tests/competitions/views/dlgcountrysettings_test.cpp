// The country settings on a complete country, edited through their widgets: a generic league
// system that survives a save and a reload, the cup page, the referee and stadium pages with
// their windows, the additional managers, the national coach; the rules view; and the main
// window's buttons that open them.
#include "competitions/views/dlgcountrysettings.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>

#include "base/countryuitexts.h"
#include "base/progress.h"
#include "base/userinterface.h"
#include "competitions/countryrules.h"
#include "competitions/cupsettings.h"
#include "competitions/dbleague.h"
#include "competitions/leaguesystem.h"
#include "competitions/views/competitionviews.h"
#include "competitions/views/dlgrules.h"
#include "competitions/views/pagecups.h"
#include "competitions/views/pageleaguesystem.h"
#include "databaseio/database.h"
#include "shell/appcontext.h"
#include "shell/databasecommands.h"
#include "shell/databasefolders.h"
#include "shell/views/dlgmainmenu.h"
#include "shell/views/mainmenuprompts.h"
#include "shell/views/qtext.h"
#include "support/completeworld.h"
#include "support/smallworld.h"
#include "support/tempdir.h"
#include "world/staff.h"
#include "world/views/dlgstadium.h"
#include "world/views/pagegeneral.h"
#include "world/views/pagemanagers.h"
#include "world/views/pagereferees.h"
#include "world/world.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;

// Every test works on country 14, the country whose Country14.sav the fixture checks for in the
// demo folder.
constexpr int kGermany = 14;

// Tab indices in the order the dialog shows its pages; the first test checks that there are
// exactly seven, so kAppearance (6) is the last.
enum EPage { kGeneral, kLeagueSystem, kCups, kJunior, kReferees, kManagers, kAppearance };

// Finds a widget by object name. EXPECT is used instead of ASSERT because gtest's fatal assertions
// compile only in functions returning void; a missing widget is reported with its name and null
// comes back.
template <class T>
T* Child(const QWidget* parent, const char* name) {
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// ASSERT_GE here leaves only Choose, not the calling test, so on a missing entry the box keeps its
// current selection and the failure stays recorded.
void Choose(QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
}

// The demo database when it is built, else the complete test world, as the current database
// of a context with the shipped support tables.
class CountrySettings : public ::testing::Test {
protected:
    // The context is built on the scripted interface, and the documents folder is a fresh
    // temporary folder, so nothing outside the temporary folders is read as user data.
    CountrySettings() : context(ui) {
        context.documentsFolder = docs.Path();
        context.supportTables.Load(test::ShippedProgramFolder() / "database");
        const fs::path demo = fs::path(KADREX_DEMO_DIR);
        // The demo is copied recursively into the temporary program folder, so later saves write
        // into the copy, not into the built demo.
        if (fs::exists(demo / "database" / "Country14.sav")) {
            fs::copy(demo, program.Path(), fs::copy_options::recursive);
            context.databases.SetProgramFolder(program.Path());
            CWorld* world = context.databases.CreateDatabase();
            Load(*world, program / "database");
        } else {
            context.databases.SetProgramFolder(test::ShippedProgramFolder());
            CWorld* world = context.databases.CreateDatabase();
            std::unique_ptr<CWorld> complete = test::MakeCompleteWorld();
            test::WriteFile(program / "database" / "Database.txt", "");
            fs::path folder = program / "database";
            complete->folder = folder;
            CNullProgress progress;
            Save(*complete, progress);
            // The script folder is set before Load, the same order the reload test follows for its
            // fresh world.
            world->scriptFolder = test::ScriptFolder();
            Load(*world, folder);
        }
        // Both branches leave the world's folder inside the temporary program folder, which the
        // save-and-reload test depends on when it calls Save.
        World().folder = program / "database";
    }

    CWorld& World() { return *context.World(); }
    CDocument& Document() { return *context.databases.CurrentDocument(); }

    // The dialog is shown because pages are filled when their tab is shown, and several tests rely
    // on that.
    std::unique_ptr<DlgCountrySettings> Open() {
        auto view = std::make_unique<DlgCountrySettings>(context, Document(), kGermany);
        view->show();
        return view;
    }

    test::TempDir docs;
    test::TempDir program;
    // Members are built in declaration order, so ui exists before context(ui) takes it. They are
    // destroyed in reverse, so the context goes before the temporary folders.
    CScriptedUserInterface ui;
    CAppContext context;
};

TEST_F(CountrySettings, ShowsItsSevenPagesInOrderEachFilledWhenShown) {
    auto view = Open();
    QTabWidget* tabs = view->Tabs();
    ASSERT_EQ(tabs->count(), 7);
    // Switching to every tab in turn makes each page fill itself once, before the history check at
    // the end.
    for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_EQ(tabs->tabText(i), Utf8(ui::kCountryPages[size_t(i)]));
        tabs->setCurrentIndex(i);
    }
    tabs->setCurrentIndex(kGeneral);
    const CCountry& germany = World().Country(kGermany);
    EXPECT_EQ(Child<QLineEdit>(view.get(), "name0")->text(), FromRecord(germany.names[0]));
    EXPECT_EQ(Child<QLineEdit>(view.get(), "association")->text(),
              FromRecord(germany.associationName));
    tabs->setCurrentIndex(kLeagueSystem);
    EXPECT_EQ(Child<QLabel>(view.get(), "clubsInSystem")->text(),
              QString::number(ClubsInSystem(World(), kGermany)));
    EXPECT_GT(Child<QTreeWidget>(view.get(), "leagueTree")->topLevelItemCount(), 0);
    // Filling pages from the world must not record any edit in the document's history.
    EXPECT_EQ(Document().History().Count(), 0u) << "showing pages changes nothing";
}

TEST_F(CountrySettings, AGenericSystemChosenThroughThePageSurvivesSaveAndReload) {
    auto view = Open();
    view->Tabs()->setCurrentIndex(kLeagueSystem);
    auto* page = view->PageAs<PageLeagueSystem>(kLeagueSystem);
    // Picking the specific entry whose data is 0 is what enables the generic combo checked next.
    page->Specific()->setCurrentIndex(page->Specific()->findData(0));
    ASSERT_TRUE(page->Generic()->isEnabled());
    // "1-2-4" means one league on the top level, two on the second and four on the third. That is
    // the LevelCounts {1, 2, 4, 0, 0} expected below.
    Choose(page->Generic(), QStringLiteral("1-2-4"));
    // "1-2" below the top: two or four relegated from the top league, any from the others.
    EXPECT_EQ(page->Rule(0)->count(), 3);
    // Rule index 2 is chosen for level 0; after the reload, LevelRelegationRule is expected to
    // read back 2.
    Choose(page->Rule(0), Utf8(ui::kRelegationRules[2]));
    // The update button applies the whole new system as a single history entry.
    QTest::mouseClick(Child<QPushButton>(view.get(), "updateSystem"), Qt::LeftButton);
    EXPECT_EQ(CountryLevelCounts(World(), kGermany), (LevelCounts{1, 2, 4, 0, 0}));
    EXPECT_EQ(Document().History().Count(), 1u);
    // The tree shows three levels, seven leagues.
    QTreeWidget* tree = page->Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(tree->topLevelItem(2)->childCount(), 4);
    // OK closes the dialog before the world is saved.
    QTest::mouseClick(view->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);

    CNullProgress progress;
    ASSERT_TRUE(Save(World(), progress));
    // A separate world loaded from the same folder proves the system was written to disk, not just
    // kept in memory.
    CWorld reloaded;
    reloaded.scriptFolder = World().scriptFolder;
    Load(reloaded, World().folder);
    EXPECT_EQ(CountryLevelCounts(reloaded, kGermany), (LevelCounts{1, 2, 4, 0, 0}));
    EXPECT_EQ(LevelRelegationRule(reloaded.Country(kGermany), 0), 2);
}

TEST_F(CountrySettings, TheLeagueDataViewAndDivisionNamesGoThroughTheTree) {
    auto view = Open();
    view->Tabs()->setCurrentIndex(kLeagueSystem);
    auto* page = view->PageAs<PageLeagueSystem>(kLeagueSystem);
    // The stubs stand in for the edit windows: each returns the edited value at once, so
    // EditLeague and RenameLevel run without a modal window.
    page->editLeagueData = [](QWidget*, const SLeagueData& data, uint32_t, bool) {
        SLeagueData edited = data;
        edited.nonEuRule = 6;
        edited.name = "Erste Liga";
        return std::optional<SLeagueData>(edited);
    };
    page->editDivisionName = [](QWidget*, const std::string&) {
        return std::optional<std::string>("Oberste Spielklasse");
    };
    // The top league is identified by country, league kind and level 0.
    const CompetitionId top(kGermany, kKindLeague, 0);
    page->EditLeague(top);
    EXPECT_EQ(LevelNonEuRule(World().Country(kGermany), 0), 6);
    EXPECT_EQ(World().Competitions().Find(top)->names[size_t(World().language)], "Erste Liga");
    page->RenameLevel(0);
    // Renaming level 0 overwrites the name the league-data edit set just before, in the world's
    // current language.
    EXPECT_EQ(World().Competitions().Find(top)->names[size_t(World().language)],
              "Oberste Spielklasse");
    // The league-data edit and the rename are two separate history entries.
    EXPECT_EQ(Document().History().Count(), 2u);
}

TEST_F(CountrySettings, TheCupPageStoresItsChangesWhenLeft) {
    auto view = Open();
    view->Tabs()->setCurrentIndex(kCups);
    auto* page = view->PageAs<PageCups>(kCups);
    // The national cup played in the small format, with a bonus for the winner.
    Choose(page->Mode(0), Utf8("Petite Coupe Nationale"));
    page->Name(0)->setText(QStringLiteral("DFB-Pokal"));
    // setText alone does not emit QLineEdit's textEdited, so a space and a backspace simulate
    // typing without changing the text. That is what makes the bonus cup list pick up the new
    // name.
    QTest::keyClick(page->Name(0), Qt::Key_Space);
    QTest::keyClick(page->Name(0), Qt::Key_Backspace);
    ASSERT_GT(page->BonusCup()->count(), 0);
    EXPECT_EQ(page->BonusCup()->itemText(0), QStringLiteral("DFB-Pokal"));
    // Amount slot 7 is read back below as the bonus money at index 7.
    page->Amount(7)->setText(QStringLiteral("250000"));
    view->Tabs()->setCurrentIndex(kGeneral);  // leaving the page stores it
    // The chosen mode is read back as allocation 2, both as the current allocation and as the
    // country's stored setting.
    EXPECT_EQ(CurrentCupAllocation(World(), kGermany, 0), 2);
    EXPECT_EQ(CupAllocationSetting(World().Country(kGermany), 0), 2);
    const SCupPage stored = ReadCupPage(World(), kGermany, World().language);
    EXPECT_EQ(stored.cups[0].name, "DFB-Pokal");
    EXPECT_EQ(stored.cups[0].money[kCupMoneyBonus][7], 250000);
    // Every change on the cup page is committed together as one history entry when the page is
    // left.
    EXPECT_EQ(Document().History().Count(), 1u);
    // After Undo, showing the page again reloads it from the world, so the mode no longer shows
    // the small format.
    ASSERT_TRUE(Document().Undo());
    view->Tabs()->setCurrentIndex(kCups);
    EXPECT_NE(page->Mode(0)->currentText(), Utf8("Petite Coupe Nationale"));
}

TEST_F(CountrySettings, RefereesAndStadiumsAreEditedInTheirWindows) {
    auto view = Open();
    view->Tabs()->setCurrentIndex(kReferees);
    auto* page = view->PageAs<PageReferees>(kReferees);
    // Baseline count; the new referee adds one and the deletion below removes two.
    const size_t referees = World().Country(kGermany).referees.size();
    page->editReferee = [](QWidget*, const CReferee& referee) {
        CReferee edited = referee;
        edited.firstName = "Markus";
        edited.surname = "Collina";
        edited.particularity = 4;
        return std::optional<CReferee>(edited);
    };
    QTest::mouseClick(Child<QPushButton>(view.get(), "newReferee"), Qt::LeftButton);
    const auto& list = World().Country(kGermany).referees;
    ASSERT_EQ(list.size(), referees + 1);
    // The referee list holds pairs, so the added referee is found by the surname the stub set.
    const auto added = std::find_if(list.begin(), list.end(), [](const auto& entry) {
        return entry.second.surname == "Collina";
    });
    ASSERT_NE(added, list.end());
    EXPECT_EQ(added->second.particularity, 4);

    // Two referees selected and deleted in one edit.
    QListWidget* rows = page->Referees();
    // Only the first two rows are selected. With referees + 1 entries, deleting two leaves
    // referees - 1, and row 0 becomes current.
    rows->clearSelection();
    rows->item(0)->setSelected(true);
    rows->item(1)->setSelected(true);
    QTest::mouseClick(Child<QPushButton>(view.get(), "deleteReferees"), Qt::LeftButton);
    EXPECT_EQ(World().Country(kGermany).referees.size(), referees - 1);
    EXPECT_EQ(rows->currentRow(), 0);

    // A new stadium edited in its window.
    page->editStadium = [](QWidget*, const CStadium& stadium) {
        CStadium edited = stadium;
        edited.name = "Arena Neu";
        edited.visitorsStand = 0x08;
        return std::optional<CStadium>(edited);
    };
    // Baseline count, so that the new-stadium button is shown to add exactly one stadium.
    const size_t stadiums = World().Country(kGermany).stadiums.size();
    QTest::mouseClick(Child<QPushButton>(view.get(), "newStadium"), Qt::LeftButton);
    ASSERT_EQ(World().Country(kGermany).stadiums.size(), stadiums + 1);
    const auto& stadiumList = World().Country(kGermany).stadiums;
    EXPECT_TRUE(std::any_of(stadiumList.begin(), stadiumList.end(),
                            [](const auto& entry) { return entry.second.name == "Arena Neu"; }));
}

// DlgStadium is used on its own here; the fixture's world is not involved.
TEST_F(CountrySettings, TheStadiumWindowStaysOpenWhileAStandIsInBothSets) {
    CStadium stadium = NewStadium(1);
    // This visitorsStand value, together with seasonTickets0 ticked, is what makes the test expect
    // the "stand in both sets" error.
    stadium.visitorsStand = 0x01;
    DlgStadium window(stadium);
    QString shown;
    // Errors are captured through showErrors, so no message box opens.
    window.showErrors = [&shown](const QString& messages) { shown = messages; };
    window.show();
    Child<QCheckBox>(&window, "seasonTickets0")->setChecked(true);
    Child<QSpinBox>(&window, "places2_1")->setValue(5000);
    Child<QSpinBox>(&window, "places3_0")->setValue(1200);
    // The total is updated as the spin boxes change: 5000 + 1200 = 6200.
    EXPECT_EQ(Child<QLabel>(&window, "totalCapacity")->text(), QStringLiteral("6200"));
    // The accept is refused: the error is shown, the window stays visible and its result stays 0.
    window.accept();
    EXPECT_EQ(shown, Utf8(ui::kStandInBothSets));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.result(), 0);

    // Unticking the season tickets removes the conflict, so the next accept succeeds and shows no
    // error.
    Child<QCheckBox>(&window, "seasonTickets0")->setChecked(false);
    shown.clear();
    window.accept();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // Stadium() returns the edited stadium, whose capacity matches the 6200 shown in the label.
    EXPECT_EQ(TotalCapacity(window.Stadium()), 6200u);
}

TEST_F(CountrySettings, ManagersAndTheNationalCoach) {
    auto view = Open();
    view->Tabs()->setCurrentIndex(kManagers);
    auto* page = view->PageAs<PageManagers>(kManagers);
    const size_t before = World().Country(kGermany).additionalManagers.size();
    // The menu's action count is fixed at 18 so that index 8 is the doctor entry.
    ASSERT_EQ(page->NewStaffMenu()->actions().size(), 18);
    page->NewStaffMenu()->actions().at(8)->trigger();  // "Nouveau médecin"
    ASSERT_EQ(World().Country(kGermany).additionalManagers.size(), before + 1);
    QListWidget* managers = page->Managers();
    ASSERT_EQ(managers->count(), static_cast<int>(before + 1));
    // The new manager becomes the current item, and its text ends with a tab and the role
    // abbreviation.
    const QListWidgetItem* doctor = managers->currentItem();
    ASSERT_NE(doctor, nullptr);
    EXPECT_TRUE(doctor->text().endsWith(QStringLiteral("\tMéd")));
    // Only the new manager is selected before deleting, so the count returns to its baseline.
    managers->clearSelection();
    managers->currentItem()->setSelected(true);
    QTest::mouseClick(Child<QPushButton>(view.get(), "deleteManagers"), Qt::LeftButton);
    EXPECT_EQ(World().Country(kGermany).additionalManagers.size(), before);

    auto* surname = Child<QLineEdit>(view.get(), "coachSurname");
    surname->setText(QStringLiteral("Löw"));
    // Return commits the surname to the world.
    QTest::keyClick(surname, Qt::Key_Return);
    // The surname is stored in record form, so it is compared with the ToRecord conversion of the
    // typed text.
    EXPECT_EQ(World().Country(kGermany).nationalCoach.surname.str(),
              ToRecord(QStringLiteral("Löw")));
    // A spin box change is written to the world straight away, without leaving the page.
    Child<QSpinBox>(view.get(), "coachAbility1")->setValue(12);
    EXPECT_EQ(World().Country(kGermany).nationalCoach.abilities[1], 12);
}

TEST_F(CountrySettings, GeneralFieldsAreEditsOfTheirOwn) {
    auto view = Open();
    auto* association = Child<QLineEdit>(view.get(), "association");
    // selectAll makes the typed text replace the current name instead of being appended to it.
    association->setFocus();
    association->selectAll();
    QTest::keyClicks(association, QStringLiteral("DFB e.V."));
    QTest::keyClick(association, Qt::Key_Return);
    EXPECT_EQ(World().Country(kGermany).associationName.str(), "DFB e.V.");
    // "DFB e.V." is eight characters, so it fits within the nine the field allows.
    EXPECT_EQ(association->maxLength(), 9) << "the record keeps nine characters";
    Child<QSpinBox>(view.get(), "title2")->setValue(4);
    EXPECT_EQ(World().Country(kGermany).worldTitles, 4);
    // The association name and the world titles are two history entries, so Undo reverts only the
    // titles.
    EXPECT_EQ(Document().History().Count(), 2u);
    Document().Undo();
    EXPECT_NE(World().Country(kGermany).worldTitles, 4);
}

TEST_F(CountrySettings, TheRulesViewEditsACopyOfTheRules) {
    CRules rules = World().rules;
    // A win-points value of 0 is shown as the three-points entry; choosing the two-points entry
    // stores 2.
    rules.v[matchrules::kWinPoints] = 0;
    DlgRules view(rules);
    EXPECT_EQ(view.WinPoints()->currentText(), Utf8(ui::kPointsThree));
    Choose(view.WinPoints(), Utf8(ui::kPointsTwo));
    view.FriendlySubstitutes()->setValue(5);
    const CRules edited = view.Rules();
    EXPECT_EQ(edited.v[matchrules::kWinPoints], 2);
    EXPECT_EQ(edited.v[matchrules::kFriendlySubstitutes], 5);
    // Fields the view does not touch, such as t1, are carried over unchanged in the returned
    // rules.
    EXPECT_EQ(edited.t1, rules.t1);
}

TEST_F(CountrySettings, TheMainWindowOpensTheSettingsOfTheSelectedCountry) {
    CQtMainMenuPrompts prompts;
    // Empty entry points are enough here, because only the settings buttons are exercised.
    DlgMainMenu window(context, prompts, SDatabaseEntryPoints{});
    int opened = 0;
    int general = 0;
    SEditorViews views;
    // The stubbed views only record what they were asked to open.
    views.countrySettings = [&](QWidget*, CAppContext&, CDocument&, int country) {
        opened = country;
    };
    views.generalSettings = [&](QWidget*, CAppContext&, CDocument&) { ++general; };
    window.SetEditorViews(views);
    window.Initialise();
    window.show();
    auto* countries = Child<QListWidget>(&window, "countryList");
    // The row is found by the country number stored under Qt::UserRole, since row order need not
    // follow country numbers.
    for (int row = 0; row < countries->count(); ++row) {
        if (countries->item(row)->data(Qt::UserRole).toInt() == kGermany) {
            countries->setCurrentRow(row);
        }
    }
    auto* button = Child<QPushButton>(&window, "countrySettings");
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(opened, kGermany);
    // Without "lang" the general settings stay hidden.
    EXPECT_FALSE(Child<QPushButton>(&window, "generalSettings")->isVisibleTo(&window));
    // click() fires even on a hidden button, so the general-settings handler still runs exactly
    // once.
    Child<QPushButton>(&window, "generalSettings")->click();
    EXPECT_EQ(general, 1);
}

}  // namespace
}  // namespace kadrex
