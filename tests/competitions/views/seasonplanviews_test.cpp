// The season plan and continental views on the demo world, edited through their widgets: the
// calendar's click saved and read back, its season check, the fixture list on its copy, the
// continental settings and the coefficients, the stadium picker, and how the main window
// opens them.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <iterator>
#include <memory>

#include "base/progress.h"
#include "base/userinterface.h"
#include "competitions/coefficients.h"
#include "competitions/continentalsettings.h"
#include "competitions/countrycompetitions.h"
#include "competitions/dbleague.h"
#include "competitions/views/dlgcalendar.h"
#include "competitions/views/dlgcoefficientlist.h"
#include "competitions/views/dlgcontinentsettings.h"
#include "competitions/views/dlgfixturelist.h"
#include "competitions/views/dlgstadiumpicker.h"
#include "databaseio/database.h"
#include "editing/document.h"
#include "shell/appcontext.h"
#include "shell/databasecommands.h"
#include "shell/views/dlgmainmenu.h"
#include "shell/views/mainmenuprompts.h"
#include "shell/views/qtext.h"
#include "support/tempdir.h"
#include "world/world.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;

// Country number shared by every test; SetUp skips unless the demo database holds Country14.sav,
// so each test relies on this country's clubs, stadiums and top league being present.
constexpr int kGermany = 14;

// Builds the world from the program folder, then reads its database subfolder; the calendar test
// calls it a second time on the same copy to get an independent world from the files just saved.
std::unique_ptr<CWorld> LoadDemo(const fs::path& program) {
    auto world = CreateWorld(program);
    Load(*world, program / "database");
    return world;
}

// Each test runs on its own recursive copy of the demo program folder in a temporary directory, so
// saves and edits never reach the built demo.
class SeasonPlanViews : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP in SetUp also skips the test body, so no test touches a missing database.
        if (!fs::exists(fs::path(KADREX_DEMO_DIR) / "database" / "Country14.sav")) {
            GTEST_SKIP() << "the demo program folder is not built";
        }
        // The copy comes before the load, so the loaded world's folder is the temporary copy and
        // Save writes there.
        fs::copy(KADREX_DEMO_DIR, program.Path(), fs::copy_options::recursive);
        document = std::make_unique<CDocument>(LoadDemo(program.Path()));
    }

    CWorld& World() { return document->World(); }
    CDBLeague& TopLeague() {
        auto* league = World().Competitions().FindAs<CDBLeague>(TopLeagueId(kGermany));
        // EXPECT rather than ASSERT, because gtest's fatal assertions only compile in functions
        // returning void and this one returns a reference.
        EXPECT_NE(league, nullptr);
        return *league;
    }
    // A mouse click on a cell of the calendar, where the user clicks.
    static void ClickGrid(DlgCalendar& view, int row, int column) {
        QTableView* grid = view.Grid();
        const QModelIndex index = grid->model()->index(row, column);
        // Scrolling first matters because visualRect of a row outside the visible area lies
        // outside the viewport, and the click would miss; rows reach 359.
        grid->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    }

    test::TempDir program;
    std::unique_ptr<CDocument> document;
};

TEST_F(SeasonPlanViews, ACalendarClickIsSavedAndReadBack) {
    DlgCalendar view(*document, kGermany);
    view.show();
    const CSeasonCalendar& calendar = view.Calendar();
    // Column 0 holds the date and column 1 the international days, so the first league column is
    // column 2.
    ASSERT_GE(calendar.LeagueColumnCount(), 1);
    QAbstractItemModel* model = view.Grid()->model();
    // One row per day of the season.
    EXPECT_EQ(model->rowCount(), 360);
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(),
              FromRecord(TopLeague().names[static_cast<size_t>(World().language)]));
    // The international column shows the European days.
    int marked = 0;
    // Counts the non-empty cells of the international column.
    for (int row = 0; row < 360; ++row) {
        marked += model->index(row, 1).data().toString().isEmpty() ? 0 : 1;
    }
    EXPECT_GT(marked, 0);

    // Clicking a matchday of the top league takes it away, as one edit.
    const int day = TopLeague().MatchdayDay(0, 3);
    ASSERT_GE(day, 2);
    // Taken before the click so the drop of exactly one can be checked both in memory and after
    // the reload.
    const int count = TopLeague().PlacedMatchdays(0);
    EXPECT_FALSE(model->index(day, 2).data().toString().isEmpty());
    ClickGrid(view, day, 2);
    EXPECT_EQ(TopLeague().MatchdayAt(0, day), 0);
    EXPECT_EQ(TopLeague().PlacedMatchdays(0), count - 1);
    EXPECT_TRUE(model->index(day, 2).data().toString().isEmpty());
    // The click is recorded as a single undoable step in the document's history.
    EXPECT_EQ(document->History().Count(), 1u);
    // A click on the date column changes nothing.
    ClickGrid(view, day, 0);
    EXPECT_EQ(document->History().Count(), 1u);

    // The season check reports the unfinished season.
    view.findChild<QPushButton*>(QStringLiteral("checkSeason"))->click();
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("checkHeading"))->text(),
              QStringLiteral("Les erreurs suivantes se sont produites !"));
    ASSERT_GE(view.CheckResult()->count(), 3);
    EXPECT_EQ(view.CheckResult()->item(0)->text(), QStringLiteral("2006/2007"));
    EXPECT_FALSE(view.CheckResult()
                     ->findItems(QStringLiteral("Saison non terminée !"), Qt::MatchExactly)
                     .isEmpty());

    // Saved and loaded again, the matchday stays away.
    CNullProgress progress;
    ASSERT_TRUE(Save(World(), progress));
    auto reloaded = LoadDemo(program.Path());
    const auto* league = reloaded->Competitions().FindAs<CDBLeague>(TopLeagueId(kGermany));
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(league->MatchdayAt(0, day), 0);
    EXPECT_EQ(league->PlacedMatchdays(0), count - 1);

    // Undo puts the matchday back, and the grid shows it.
    ASSERT_TRUE(document->Undo());
    EXPECT_FALSE(model->index(day, 2).data().toString().isEmpty());
}

TEST_F(SeasonPlanViews, TheCalendarSwitchesSeasonsAndComparesCountries) {
    DlgCalendar view(*document, kGermany);
    auto* scroller = view.findChild<QScrollBar*>(QStringLiteral("seasonScroller"));
    auto* label = view.findChild<QLabel*>(QStringLiteral("seasonLabel"));
    EXPECT_EQ(label->text(), QStringLiteral("2006/2007"));
    // Scroller value 0 is 2006/2007; value 1 moves one season back and sets the calendar variant
    // to 1.
    scroller->setValue(1);
    EXPECT_EQ(label->text(), QStringLiteral("2005/2006"));
    EXPECT_EQ(view.Calendar().Variant(), 1);

    auto* comparison = view.findChild<QComboBox*>(QStringLiteral("comparisonCountry"));
    ASSERT_GT(comparison->count(), 1);
    // The calendar's own country is not offered for comparison.
    EXPECT_EQ(comparison->findData(kGermany), -1);
    comparison->setCurrentIndex(1);
    const int other = comparison->itemData(1).toInt();
    EXPECT_GE(World().Country(other).ClubCount(), 10);
    const int last = view.Grid()->model()->columnCount() - 1;
    // Choosing a comparison country adds its top league as the grid's last column.
    EXPECT_EQ(view.Calendar().ColumnCompetition(last), TopLeagueId(other));

    // The edit mode's buttons set the calendar's mode.
    view.findChild<QAbstractButton*>(QStringLiteral("editMode2"))->click();
    EXPECT_EQ(view.Calendar().EditMode(), ECalendarEditMode::kSameLevel);
}

TEST_F(SeasonPlanViews, TheFixtureListWorksOnACopyUntilOk) {
    // A copy of the fixtures, compared after the rejected dialog and again after undo.
    const CDBFixturelist original = TopLeague().fixtures;
    const int teams = TopLeague().TeamCount();
    {
        DlgFixtureList view(*document, TopLeague().Id());
        view.show();
        ASSERT_NE(view.Editor(), nullptr);
        // One pairing row per two places, going by maxTeams rather than the current team count.
        EXPECT_EQ(view.Pairings()->rowCount(), static_cast<int>(TopLeague().maxTeams / 2));
        view.findChild<QPushButton*>(QStringLiteral("clearMatchday"))->click();
        // After the current matchday is cleared, every team of the league is listed as free.
        EXPECT_EQ(view.FreeTeams()->count(), teams);
        // Choosing a free team puts it at home in the first pairing.
        const QString first = view.FreeTeams()->item(0)->text();
        QTest::mouseClick(view.FreeTeams()->viewport(), Qt::LeftButton, {},
                          view.FreeTeams()->visualItemRect(view.FreeTeams()->item(0)).center());
        EXPECT_EQ(view.Pairings()->item(0, 0)->text(), first);
        EXPECT_EQ(view.FreeTeams()->count(), teams - 1);
        // Rejecting discards the dialog's copy: the fixtures stay equal to the original and
        // nothing enters the history.
        view.reject();
    }
    EXPECT_EQ(TopLeague().fixtures, original);
    EXPECT_EQ(document->History().Count(), 0u);

    DlgFixtureList view(*document, TopLeague().Id());
    // The scroller counts from 0 and the label from 1, so value 2 shows matchday "3".
    view.MatchdayScroller()->setValue(2);
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("matchdayNumber"))->text(),
              QStringLiteral("3"));
    view.findChild<QPushButton*>(QStringLiteral("clearAllMatchdays"))->click();
    view.findChild<QPushButton*>(QStringLiteral("generateFixtures"))->click();
    view.Pairings()->setCurrentCell(1, 1);
    // The signal is emitted directly after the current cell is set; clicking the filled away cell
    // of pairing 1 empties it.
    emit view.Pairings()->cellClicked(1, 1);
    EXPECT_TRUE(view.Pairings()->item(1, 1)->text().isEmpty());
    view.accept();
    // Matchday index 2, pairing 1: the away side is 0 after the emptied cell is written back on
    // accept.
    EXPECT_EQ(TopLeague().fixtures.Get(2, 1).second, 0);
    EXPECT_EQ(document->History().Count(), 1u);
    // The clear, the generation and the cell edit were one history entry, so one undo restores the
    // original fixtures.
    ASSERT_TRUE(document->Undo());
    EXPECT_EQ(TopLeague().fixtures, original);
}

TEST_F(SeasonPlanViews, ContinentalSettingsAreOneEditOfTheRules) {
    const CRules before = World().rules;
    const ClubRef club = World().Country(kGermany).Clubs().begin()->first;
    DlgContinentSettings view(*document);
    // The choosers are replaced so no modal picker opens: the club chooser always returns the
    // first club, and the stadium chooser returns nothing.
    view.chooseClub = [club](ClubRef) { return std::optional<ClubRef>(club); };
    view.chooseStadium = [](uint32_t) { return std::optional<uint32_t>(); };
    view.findChild<QPushButton*>(QStringLiteral("chooseHolder1"))->click();
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("europeHolder1"))->text(),
              FromRecord(ClubReferenceName(World(), club, World().language)));
    auto* name = view.findChild<QLineEdit*>(QStringLiteral("itCupName"));
    // Selecting all first makes the typed text replace the old name instead of being appended to
    // it.
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Coupe Intertoto"));
    EXPECT_EQ(World().rules, before);  // nothing happens before OK
    view.accept();
    // Only accept writes the rules; holder slot 1 of cup 0 receives the chosen club.
    EXPECT_EQ(CupHolder(World().rules, 0, 1), club);
    EXPECT_EQ(ItCupName(World().rules, World().language), "Coupe Intertoto");
    EXPECT_EQ(document->History().Count(), 1u);
    ASSERT_TRUE(document->Undo());
    EXPECT_EQ(World().rules, before);
}

TEST_F(SeasonPlanViews, CoefficientsAreListedAndEdited) {
    DlgCoefficientList view(*document);
    const std::vector<SCoefficientEntry> table = CoefficientTable(World(), World().language);
    ASSERT_EQ(view.List()->topLevelItemCount(), static_cast<int>(table.size()));
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(view.List()->columnCount(), 8);
    // Rows begin with their rank, so the first row starts with "1. ".
    EXPECT_TRUE(view.List()->topLevelItem(0)->text(0).startsWith(QStringLiteral("1. ")));

    // The last country gets the highest coefficient and comes first.
    const int country = table.back().country;
    view.List()->setCurrentItem(view.List()->topLevelItem(view.List()->topLevelItemCount() - 1));
    // Stands in for the value editor and returns fixed values, the second being 60000.
    view.editValues = [](int, const CoefficientValues&) {
        return std::optional<CoefficientValues>(CoefficientValues{1, 60000, 0, 0, 0, 0});
    };
    view.findChild<QPushButton*>(QStringLiteral("modifyCoefficients"))->click();
    EXPECT_EQ(CountryCoefficient(World().Country(country)), 60000u);
    EXPECT_EQ(view.List()->topLevelItem(0)->data(0, Qt::UserRole).toInt(), country);
    // The stored 60000 is shown divided by 100, as "600.00", in column 2.
    EXPECT_EQ(view.List()->topLevelItem(0)->text(2), QStringLiteral("600.00"));
    ASSERT_TRUE(document->Undo());
    // Undo restores exactly the values the table held before the edit.
    EXPECT_EQ(Coefficients(World().Country(country)), table.back().values);
}

TEST_F(SeasonPlanViews, TheStadiumPickerOpensOnItsCountryAndStadium) {
    const auto& stadiums = World().Country(kGermany).stadiums;
    ASSERT_GE(stadiums.size(), 2u);
    // The second stadium of the map, so the initial selection is not simply the first row.
    const uint32_t number = std::next(stadiums.begin())->first;
    DlgStadiumPicker picker(World(), World().language, kGermany,
                            StadiumReference(kGermany, number));
    EXPECT_EQ(picker.Countries()->currentData().toInt(), kGermany);
    EXPECT_EQ(picker.Result(), StadiumReference(kGermany, number));
    EXPECT_EQ(picker.Stadiums()->count(), static_cast<int>(stadiums.size()));
    // Choosing another stadium in the list keeps the selected country.
    picker.Stadiums()->setCurrentRow(0);
    EXPECT_EQ(StadiumReferenceCountry(picker.Result()), kGermany);
    // Countries without clubs are not offered.
    for (int row = 0; row < picker.Countries()->count(); ++row) {
        // Every offered country has at least one club.
        EXPECT_GT(World().Country(picker.Countries()->itemData(row).toInt()).ClubCount(), 0);
    }
}

TEST_F(SeasonPlanViews, TheMainWindowOpensThem) {
    CScriptedUserInterface ui;
    CAppContext context(ui);
    context.settings.programFolder = program.Path();
    context.databases.SetProgramFolder(program.Path());
    CWorld* world = context.databases.CreateDatabase();
    // The database is created through the context and loaded from the copy, so the main window
    // sees a loaded world.
    Load(*world, program.Path() / "database");

    // Overrides nothing, so the default Qt prompts are kept.
    class NoPrompts : public CQtMainMenuPrompts {};
    NoPrompts prompts;
    DlgMainMenu window(context, prompts, AvailableDatabaseEntryPoints());
    window.Initialise();
    auto* continent = window.findChild<QPushButton*>(QStringLiteral("continentSettings"));
    // The continental button stays disabled until editor views are set.
    EXPECT_FALSE(continent->isEnabled());

    int continentOpened = 0;
    int calendarCountry = 0;
    CompetitionId fixtureLeague;
    SEditorViews views;
    // Each view records its call instead of opening a dialog, so the test can check which country
    // or league reached it.
    views.continentSettings = [&](QWidget*, CDocument&) { ++continentOpened; };
    views.calendar = [&](QWidget*, CDocument&, int country) { calendarCountry = country; };
    views.fixtureList = [&](QWidget*, CDocument&, CompetitionId league) { fixtureLeague = league; };
    window.SetEditorViews(views);
    ASSERT_TRUE(continent->isEnabled());
    continent->click();
    EXPECT_EQ(continentOpened, 1);

    auto* countries = window.findChild<QListWidget*>(QStringLiteral("countryList"));
    // Finds the country's row by the number stored in its UserRole data.
    for (int row = 0; row < countries->count(); ++row) {
        if (countries->item(row)->data(Qt::UserRole).toInt() == kGermany) {
            countries->setCurrentRow(row);
        }
    }
    ASSERT_EQ(window.SelectedCountry(), kGermany);
    QMenu* menu = window.CountryMenu();
    auto* calendar = menu->findChild<QAction*>(QStringLiteral("actionCalendar"));
    ASSERT_NE(calendar, nullptr);
    calendar->trigger();
    EXPECT_EQ(calendarCountry, kGermany);
    auto* fixtures = menu->findChild<QMenu*>(QStringLiteral("fixtureMenu"));
    ASSERT_NE(fixtures, nullptr);
    ASSERT_FALSE(fixtures->actions().isEmpty());
    // The first entry of the fixture menu opens the country's top league.
    fixtures->actions().front()->trigger();
    EXPECT_EQ(fixtureLeague, TopLeagueId(kGermany));
}

}  // namespace
}  // namespace kadrex
