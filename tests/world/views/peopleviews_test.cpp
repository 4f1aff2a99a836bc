// The person-list views on the demo world: each edits through its widgets, the records change
// through the document's commands, and undo puts them back.
#include "world/views/peopleviews.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <algorithm>
#include <deque>
#include <filesystem>
#include <set>

#include "base/strings.h"
#include "base/uitexts.h"
#include "databaseio/database.h"
#include "editing/document.h"
#include "persistence/listexport.h"
#include "shell/appcontext.h"
#include "shell/databasecommands.h"
#include "shell/views/dlgmainmenu.h"
#include "shell/views/mainmenuprompts.h"
#include "shell/views/qtext.h"
#include "support/tempdir.h"
#include "world/club.h"
#include "world/country.h"
#include "world/duplicatefinder.h"
#include "world/nationalselection.h"
#include "world/player.h"
#include "world/playercomparison.h"
#include "world/views/dlgclubless.h"
#include "world/views/dlgcompareplayers.h"
#include "world/views/dlgduplicateplayers.h"
#include "world/views/dlgnationalselection.h"
#include "world/views/dlgplayersearch.h"
#include "world/views/dlgquicktransfers.h"
#include "world/views/tablehelpers.h"
#include "world/world.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;

// Country numbers passed to World().Country and to the views. SetUp skips every test unless the
// demo database holds Country14.sav.
constexpr int kGermany = 14;
constexpr int kSpain = 45;

// Answers the views' prompts from data the test queues, and records what the views asked, so a
// test can script the user's choices and check the calls afterwards.
class ScriptedPeoplePrompts : public CPeoplePrompts {
public:
    // Records the country of every call before answering, so a test can check which country the
    // chooser opened on. Answers are taken from the front of the queue; an empty queue answers
    // nullopt, as a cancelled chooser would.
    std::optional<ClubRef> ChooseClub(QWidget*, const CWorld&, int, int country) override {
        chooserCountries.push_back(country);
        if (clubs.empty()) {
            return std::nullopt;
        }
        const auto club = clubs.front();
        clubs.pop_front();
        return club;
    }
    // Returns the same listFile on every call. It stays empty until a test sets it.
    std::optional<SListFileChoice> ChooseListFile(QWidget*) override { return listFile; }
    // Keeps a copy of each printed table and reports success, so a test can count the rows that
    // would have been printed.
    bool PrintList(QWidget*, const SListTable& table) override {
        printed.push_back(table);
        return true;
    }

    // Queued answers for ChooseClub. A queued nullopt cancels one choice, and a ClubRef may carry
    // kSecondTeamBit to pick a club's second team.
    std::deque<std::optional<ClubRef>> clubs;
    // The country argument of each ChooseClub call, in call order.
    std::vector<int> chooserCountries;
    std::optional<SListFileChoice> listFile;
    std::vector<SListTable> printed;
};

// The demo world's database, loaded once per test into a document of its own.
class PeopleViews : public ::testing::Test {
protected:
    // Runs before each test, so every test edits a freshly loaded world and no change leaks into
    // the next test. GTEST_SKIP here skips the test body when the demo folder has not been built.
    void SetUp() override {
        const fs::path database = fs::path(KADREX_DEMO_DIR) / "database";
        if (!fs::exists(database / "Country14.sav")) {
            GTEST_SKIP() << "the demo program folder is not built";
        }
        auto world = CreateWorld(KADREX_DEMO_DIR);
        Load(*world, database);
        // The document takes ownership of the loaded world. Tests reach it only through World().
        document = std::make_unique<CDocument>(std::move(world));
    }

    CWorld& World() { return document->World(); }
    int Language() { return World().language; }

    // The first ordinary club of a country with at least `players` players.
    CClub& ClubOf(int country, size_t players = 1) {
        // Walks the clubs in the order Clubs() gives them and skips national teams. With players =
        // 2, for example, a club whose squad holds only one person is passed over.
        for (const auto& [id, club] : World().Country(country).Clubs()) {
            if (!club->IsNationalTeam() && club->squad.Count() >= players) {
                return *club;
            }
        }
        // Reports the failure but still returns the country's first club, so the caller gets a
        // reference and the test can continue.
        ADD_FAILURE() << "no club in country " << country;
        return *World().Country(country).Clubs().begin()->second;
    }
    // Returns the first squad id that resolves to a person who is not staff. Ids that FindPerson
    // cannot resolve are skipped.
    CPlayer& PlayerOf(const CClub& club) {
        for (PersonId id : club.squad.Ids()) {
            CPlayer* person = World().FindPerson(id);
            if (person != nullptr && !person->IsStaff()) {
                return *person;
            }
        }
        ADD_FAILURE() << "no player";
        return *World().FindPerson(club.squad[0]);
    }
    static void Select(QTableView* table, int row) { SelectRows(table, {row}); }
    // Copies the squad ids into a vector, so before-and-after snapshots compare by value once the
    // squad changes.
    static std::vector<PersonId> Squad(const CClub& club) {
        return {club.squad.Ids().begin(), club.squad.Ids().end()};
    }

    std::unique_ptr<CDocument> document;
    ScriptedPeoplePrompts prompts;
    CScriptedUserInterface ui;
};

TEST_F(PeopleViews, SearchFromAClubSignsAFoundPlayerAndUndoPutsHimBack) {
    CClub& home = ClubOf(kGermany);
    CClub& other = ClubOf(kSpain);
    CPlayer& wanted = PlayerOf(other);
    // Sets the join year to a known value, so the signing visibly changes it (to 2003, checked
    // below) and the undo must restore 1999.
    wanted.joinedYear = 1999;
    const auto homeBefore = Squad(home);
    const auto otherBefore = Squad(other);
    // A full copy of the record, taken before the edit, to compare against after the undo.
    const CPlayer before = wanted;

    DlgPlayerSearch view(*document, prompts, Language(), home.id, {});
    view.SurnameField()->setText(FromRecord(wanted.surname.view()));
    view.FirstNameField()->setText(FromRecord(wanted.firstName.view()));
    view.SearchButton()->click();
    const auto& rows = view.Rows();
    // Finds the row by person id, because several persons can share the searched names.
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&](const SFoundPerson& r) { return r.person == wanted.id; });
    ASSERT_NE(found, rows.end());
    EXPECT_EQ(found->club, other.id);
    // Selects by the index in Rows(), which the test takes as the table row, because no sort has
    // been applied yet.
    Select(view.Table(), static_cast<int>(found - rows.begin()));
    ASSERT_TRUE(view.SignAction()->isVisible());
    ASSERT_TRUE(view.SignAction()->isEnabled());
    view.SignAction()->trigger();

    EXPECT_TRUE(home.HasPerson(wanted.id));
    EXPECT_FALSE(other.HasPerson(wanted.id));
    // Signing clears the first shirt number and sets the join year to 2003, replacing 1999.
    EXPECT_EQ(wanted.shirtNumbers[0], 0);
    EXPECT_EQ(wanted.joinedYear, 2003);
    // The whole signing is a single history entry. The one Undo below puts back both squads, the
    // join year and the shirt numbers together.
    EXPECT_EQ(document->UndoText(), std::string(ui::kCmdSignPlayer));
    // The row shows the new club and stays selected.
    ASSERT_NE(view.CurrentResult(), nullptr);
    EXPECT_EQ(view.CurrentResult()->person, wanted.id);
    EXPECT_EQ(view.CurrentResult()->club, home.id);

    ASSERT_TRUE(document->Undo());
    EXPECT_EQ(Squad(home), homeBefore);
    EXPECT_EQ(Squad(other), otherBefore);
    CPlayer* back = World().FindPerson(wanted.id);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->joinedYear, before.joinedYear);
    EXPECT_EQ(back->shirtNumbers, before.shirtNumbers);
    // The view refreshes the selected row after the undo, so it shows the old club again.
    EXPECT_EQ(view.CurrentResult()->club, other.id);
}

TEST_F(PeopleViews, SearchListsSeveralCountriesSortsByHeaderAndShowsTheClub) {
    std::vector<ClubRef> shown;
    // Club 0 means the search is not opened from a club. The callback records every club that
    // "show club" asks to display.
    DlgPlayerSearch view(*document, prompts, Language(), 0,
                         [&shown](ClubRef club) { shown.push_back(club); });
    EXPECT_FALSE(view.SignAction()->isVisible());  // not opened from a club
    view.show();
    // A wildcard surname pattern that the test expects to match more than ten persons spread over
    // more than two countries.
    view.SurnameField()->setText(QStringLiteral("*e*"));
    QTest::keyClick(view.SurnameField(), Qt::Key_Return);  // the search is the default button
    const auto rows = view.Rows();
    ASSERT_GT(rows.size(), 10u);
    std::set<int> countries;
    for (const SFoundPerson& row : rows) {
        countries.insert(CountryOf(row.club));
    }
    EXPECT_GT(countries.size(), 2u);
    // The count label is the shared search-count text, formatted with the number of rows found.
    EXPECT_EQ(view.Count()->text(),
              Utf8(FormatText(ui::kSearchCount, static_cast<int>(rows.size()))));

    // Sorting by the surname column keeps the selected person selected.
    Select(view.Table(), 3);
    const PersonId selected = view.CurrentResult()->person;
    // Setting the header's sort indicator on column 2 re-sorts the rows. Rows() then follows the
    // displayed order, which the loop checks as ascending surnames.
    view.Table()->horizontalHeader()->setSortIndicator(2, Qt::AscendingOrder);
    const auto& sorted = view.Rows();
    for (size_t i = 1; i < sorted.size(); ++i) {
        // Compares the record strings with str(), so the order checked is the byte order of the
        // stored surnames.
        EXPECT_LE(World().FindPerson(sorted[i - 1].person)->surname.str(),
                  World().FindPerson(sorted[i].person)->surname.str());
    }
    ASSERT_NE(view.CurrentResult(), nullptr);
    EXPECT_EQ(view.CurrentResult()->person, selected);

    // The callback must receive exactly one ClubRef: the club of the row that is still selected
    // after the sort.
    view.ShowClubAction()->trigger();
    EXPECT_EQ(shown, std::vector<ClubRef>{view.CurrentResult()->club});
}

TEST_F(PeopleViews, SearchMovesAndDeletesThePlayerOfARow) {
    // Takes a German club with at least two players as the source of the move.
    CClub& from = ClubOf(kGermany, 2);
    CClub& to = ClubOf(kSpain);
    CPlayer& moved = PlayerOf(from);
    const PersonId id = moved.id;
    DlgPlayerSearch view(*document, prompts, Language(), 0, {});
    view.SurnameField()->setText(FromRecord(moved.surname.view()));
    view.FirstNameField()->setText(FromRecord(moved.firstName.view()));
    // Calls Search() directly, without clicking the button.
    view.Search();
    const auto row = std::find_if(view.Rows().begin(), view.Rows().end(),
                                  [id](const SFoundPerson& r) { return r.person == id; });
    ASSERT_NE(row, view.Rows().end());
    Select(view.Table(), static_cast<int>(row - view.Rows().begin()));

    // A cancelled chooser changes nothing.
    prompts.clubs = {std::nullopt, to.id | kSecondTeamBit};
    view.MoveAction()->trigger();
    // The cancelled chooser left no command in the history.
    EXPECT_EQ(document->History().Count(), 0u);
    view.MoveAction()->trigger();
    // Both chooser calls opened on the player's own country, not on the destination.
    EXPECT_EQ(prompts.chooserCountries, (std::vector<int>{kGermany, kGermany}));
    EXPECT_TRUE(to.HasPerson(id));
    EXPECT_FALSE(from.HasPerson(id));
    EXPECT_EQ(World().FindPerson(id)->team, 1);  // the second team was chosen
    // The row's club is the plain club id, without kSecondTeamBit.
    EXPECT_EQ(view.CurrentResult()->club, to.id);

    view.DeleteAction()->trigger();
    EXPECT_EQ(World().FindPerson(id), nullptr);
    EXPECT_FALSE(to.HasPerson(id));
    EXPECT_EQ(document->UndoText(), std::string(ui::kCmdDeletePlayer));
    // Undo goes in reverse order: the first Undo brings the deleted player back at the Spanish
    // club, and the second reverses the move, so he ends at his old club.
    ASSERT_TRUE(document->Undo());
    ASSERT_TRUE(document->Undo());
    EXPECT_TRUE(from.HasPerson(id));
    EXPECT_FALSE(to.HasPerson(id));
    ASSERT_NE(World().FindPerson(id), nullptr);
}

TEST_F(PeopleViews, PlayersWithoutClubGoToAClubOrAreDeleted) {
    // A copy taken before any edit. The indices below refer to this original order even after the
    // live list shrinks.
    std::vector<PersonId> clubless = World().clubless;
    // Four persons are needed: rows 1 and 2 are transferred, then the original persons 0 and 3 are
    // deleted.
    ASSERT_GE(clubless.size(), 4u);
    CClub& to = ClubOf(kGermany);
    DlgClubless view(*document, prompts, Language(), kGermany);
    // The rows list the clubless persons in the same order as World().clubless.
    ASSERT_EQ(view.Rows(), clubless);

    SelectRows(view.Table(), {1, 2});
    // Only one club is queued, and both selected rows are expected at that club. A single choice
    // must therefore serve the whole selection.
    prompts.clubs = {to.id};
    view.TransferButton()->click();
    EXPECT_TRUE(to.HasPerson(clubless[1]));
    EXPECT_TRUE(to.HasPerson(clubless[2]));
    // Removing two persons from the clubless list shrinks it by two, and the view's rows follow
    // it.
    EXPECT_EQ(World().clubless.size(), clubless.size() - 2);
    EXPECT_EQ(view.Rows(), World().clubless);
    // The selection moved to the nearest remaining row.
    EXPECT_EQ(SelectedRows(view.Table()), std::vector<int>{1});

    // After the transfer the list starts with original persons 0 and 3, so rows 0 and 1 now select
    // clubless[0] and clubless[3].
    SelectRows(view.Table(), {0, 1});
    view.DeleteButton()->click();
    EXPECT_EQ(World().FindPerson(clubless[0]), nullptr);
    EXPECT_EQ(World().FindPerson(clubless[3]), nullptr);
    // The first Undo brings back the two deleted persons, and the second reverses the transfer.
    // The clubless list then equals the original, order included.
    ASSERT_TRUE(document->Undo());
    ASSERT_TRUE(document->Undo());
    EXPECT_EQ(World().clubless, clubless);
    EXPECT_FALSE(to.HasPerson(clubless[1]));
    EXPECT_EQ(view.Rows(), clubless);
}

TEST_F(PeopleViews, QuickTransferGivesTheChosenShirtNumber) {
    // Sets the current date so the join year written by the transfer is 2006, as checked below.
    World().currentDate = DayNumber(2006, 8, 1);
    DlgQuickTransfers view(*document, Language(), kGermany);
    ASSERT_FALSE(view.Rows().empty());
    // The transfer button stays disabled while no row is selected.
    EXPECT_FALSE(view.TransferButton()->isEnabled());
    Select(view.Table(), 0);
    const auto first = view.Rows()[0];
    CPlayer& player = *World().FindPerson(first.person);
    // The current-number label shows the player's first shirt number.
    EXPECT_EQ(view.CurrentNumber()->text(), QString::number(player.shirtNumbers[0]));

    // Picks Spain by its item data, not by list position. This fills the club list for that
    // country.
    view.NewCountries()->setCurrentIndex(view.NewCountries()->findData(kSpain));
    ASSERT_GT(view.NewClubs()->count(), 0);
    view.NewClubs()->setCurrentRow(0);
    const ClubId destination = view.Destination();
    // At least two free numbers are needed, so the test can pick the second entry instead of the
    // one shown first.
    ASSERT_GT(view.AvailableNumbers()->count(), 1);
    const int number = view.AvailableNumbers()->itemData(1).toInt();
    view.AvailableNumbers()->setCurrentIndex(1);
    ASSERT_TRUE(view.TransferButton()->isEnabled());
    view.TransferButton()->click();

    EXPECT_TRUE(World().FindClub(destination)->HasPerson(player.id));
    EXPECT_FALSE(World().FindClub(first.club)->HasPerson(player.id));
    EXPECT_EQ(player.shirtNumbers[0], number);
    // The transfer records the old club as the previous club.
    EXPECT_EQ(player.previousClub, first.club);
    EXPECT_EQ(player.joinedYear, 2006);
    // He left the country's list; the number is no longer available at the destination.
    EXPECT_TRUE(std::none_of(view.Rows().begin(), view.Rows().end(),
                             [&](const auto& r) { return r.person == player.id; }));
    // The number is taken at the destination, so the list of available numbers no longer holds it.
    EXPECT_EQ(view.AvailableNumbers()->findData(number), -1);
    ASSERT_TRUE(document->Undo());
    EXPECT_TRUE(World().FindClub(first.club)->HasPerson(first.person));
    // After the undo the player is back at his club and is again the view's first row.
    EXPECT_EQ(view.Rows()[0].person, first.person);
}

TEST_F(PeopleViews, DuplicatesFilterDeleteAndSaveAsXml) {
    // Opened on Germany with club 0.
    DlgDuplicatePlayers view(*document, ui, prompts, Language(), kGermany, 0);
    EXPECT_TRUE(view.ClubOption()->isHidden());  // no club selected: no club option
    const auto all = view.Pairs();
    ASSERT_FALSE(all.empty()) << "the demo world holds deliberate duplicates";
    // With the same-birth filter on, every pair left shares a birth date, and the list can only
    // shrink.
    view.SameBirthOption()->setChecked(true);
    for (const auto& pair : view.Pairs()) {
        EXPECT_EQ(World().FindPerson(pair.first.person)->birthDate,
                  World().FindPerson(pair.second.person)->birthDate);
    }
    EXPECT_LE(view.Pairs().size(), all.size());
    view.SameBirthOption()->setChecked(false);
    view.CountryOption()->setChecked(true);
    // The country filter keeps pairs in which either person belongs to Germany.
    for (const auto& pair : view.Pairs()) {
        EXPECT_TRUE(pair.first.country == kGermany || pair.second.country == kGermany);
    }
    view.AllOption()->setChecked(true);
    // Switching back to all pairs gives the original list, in its original order.
    ASSERT_EQ(view.Pairs(), all);

    Select(view.Table(), 0);
    // A copy taken before the delete, because the delete changes Pairs().
    const SSquadEntry second = all[0].second;
    // Removes the second person of the selected pair from that person's club. The pair then leaves
    // the list.
    view.DeleteSecondButton()->click();
    EXPECT_FALSE(World().FindClub(second.club)->HasPerson(second.person));
    EXPECT_EQ(view.Pairs().size(), all.size() - 1);
    ASSERT_TRUE(document->Undo());
    EXPECT_TRUE(World().FindClub(second.club)->HasPerson(second.person));
    EXPECT_EQ(view.Pairs(), all);

    test::TempDir dir;
    // The scripted file choice: an XML file in a temporary folder, so the save button does not ask
    // the user.
    prompts.listFile = SListFileChoice{dir.Path() / "doubles.xml", EListForm::kXml};
    view.SaveButton()->click();
    const std::string bytes = test::ReadFile(dir.Path() / "doubles.xml");
    QXmlStreamReader xml(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    int rows = 0;
    // Counts the row elements while reading the whole file. hasError below then tells whether the
    // XML was well formed.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"row") {
            ++rows;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(rows, static_cast<int>(all.size()) + 1);  // the column titles and the pairs

    // The printed table holds only the pairs, one row each. The saved XML carries one extra row
    // for the column titles.
    view.PrintButton()->click();
    ASSERT_EQ(prompts.printed.size(), 1u);
    EXPECT_EQ(prompts.printed[0].rows.size(), all.size());
}

TEST_F(PeopleViews, NationalSelectionListsAndRemovesPlayers) {
    int country = 0;
    // Takes the first country, in number order, whose national selection holds at least three
    // players. The loop ends once country is no longer 0.
    for (int n = kFirstCountry; n <= kLastCountry && country == 0; ++n) {
        if (NationalSelection(World(), n).size() >= 3) {
            country = n;
        }
    }
    ASSERT_NE(country, 0) << "the demo world selects players";
    const auto rows = NationalSelection(World(), country);
    DlgNationalSelection view(*document, Language(), country);
    // The count label shows the number of selected players.
    EXPECT_EQ(view.Count()->text(), QString::number(rows.size()));
    SelectRows(view.Table(), {0, 1});
    const PersonId a = view.Rows()[0].person;
    const PersonId b = view.Rows()[1].person;
    // Removing two selected rows clears both players' selection as a single history entry, as the
    // count of 1 below shows.
    view.RemoveButton()->click();
    EXPECT_FALSE(InNationalSelection(*World().FindPerson(a)));
    EXPECT_FALSE(InNationalSelection(*World().FindPerson(b)));
    EXPECT_EQ(view.Count()->text(), QString::number(rows.size() - 2));
    EXPECT_EQ(document->History().Count(), 1u);
    ASSERT_TRUE(document->Undo());
    // One Undo brings back both players, and the rows equal the list taken before the removal.
    EXPECT_EQ(view.Rows(), rows);
}

TEST_F(PeopleViews, ComparisonShowsTheDerivedSkillsOfBothPlayers) {
    CPlayer& left = PlayerOf(ClubOf(kGermany));
    CPlayer& right = PlayerOf(ClubOf(kSpain));
    // The view is built on the world and the two person ids. Chosen(0) is the left player and
    // Chosen(1) the right.
    DlgComparePlayers view(World(), Language(), left.id, right.id);
    EXPECT_EQ(view.Chosen(0), left.id);
    EXPECT_EQ(view.Chosen(1), right.id);
    // Computes the right player's skills with ComparisonSkills, so each skill label must show
    // exactly these numbers.
    const auto skills = ComparisonSkills(right);
    for (int k = 0; k < kComparisonSkillCount; ++k) {
        EXPECT_EQ(view.Side(1).skills[static_cast<size_t>(k)]->text(),
                  QString::number(skills[static_cast<size_t>(k)]));
    }
}

// The main window's assistants open the views once the program hands them over.
TEST_F(PeopleViews, ADoubleClickOpensThePersonOfTheCell) {
    // Ids passed to the opener, in order, across all three views.
    std::vector<PersonId> opened;
    const auto open = [&opened](PersonId person) { opened.push_back(person); };
    // Emits the table's doubleClicked signal directly with a model index, without mouse events, so
    // it works on views that are never shown.
    const auto doubleClick = [](QTableView* table, int row, int column) {
        emit table->doubleClicked(table->model()->index(row, column));
    };

    // A duplicate row names two persons: the surname and the first player's columns the first.
    DlgDuplicatePlayers duplicates(*document, ui, prompts, Language(), 0, 0);
    ASSERT_FALSE(duplicates.Pairs().empty());
    duplicates.SetPersonOpener(open);
    // Column 0 and column 3 open the first person, and column 4 opens the second. This gives the
    // three ids expected below.
    doubleClick(duplicates.Table(), 0, 0);
    doubleClick(duplicates.Table(), 0, 3);
    doubleClick(duplicates.Table(), 0, 4);
    const SDuplicatePair pair = duplicates.Pairs()[0];
    EXPECT_EQ(opened,
              (std::vector<PersonId>{pair.first.person, pair.first.person, pair.second.person}));

    opened.clear();
    DlgPlayerSearch search(*document, prompts, Language(), 0, {});
    // A surname of "*" lists everyone. The opener is set only after the search has run.
    search.SurnameField()->setText(QStringLiteral("*"));
    search.Search();
    ASSERT_GE(search.Rows().size(), 2u);
    search.SetPersonOpener(open);
    // Row 1, column 2 opens that row's person.
    doubleClick(search.Table(), 1, 2);
    EXPECT_EQ(opened, std::vector<PersonId>{search.Rows()[1].person});

    // Without an editor to open, a double click does nothing.
    DlgNationalSelection selection(*document, Language(), kGermany);
    // An empty opener: the click, when there is a row, must add nothing, so only the one id from
    // the search remains.
    selection.SetPersonOpener({});
    if (!selection.Rows().empty()) {
        doubleClick(selection.Table(), 0, 0);
    }
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(PeopleViews, MainWindowButtonsOpenTheViews) {
    // The window gets its own interface and context. Its world is created through
    // context.databases, apart from the fixture's document.
    CScriptedUserInterface windowUi;
    CAppContext context(windowUi);
    test::TempDir docs;
    context.documentsFolder = docs.Path();
    context.settings.programFolder = KADREX_DEMO_DIR;
    context.databases.SetProgramFolder(KADREX_DEMO_DIR);
    CWorld* world = context.databases.CreateDatabase();
    Load(*world, fs::path(KADREX_DEMO_DIR) / "database");
    CQtMainMenuPrompts mainPrompts;
    DlgMainMenu window(context, mainPrompts, AvailableDatabaseEntryPoints());
    SEditorViews views;
    // The people views, with the scripted prompts, are handed to the window before Initialise.
    // Each button checked below is expected to be enabled.
    AddPeopleViews(views, &prompts);
    window.SetEditorViews(views);
    window.Initialise();
    window.show();

    const std::pair<const char*, const char*> buttons[] = {
        {"quickTransfers", "DlgQuickTransfers"},
        {"searchPlayer", "DlgPlayerSearch"},
        {"duplicatePlayers", "DlgDuplicatePlayers"},
        {"nationalTeams", "DlgNationalSelection"},
        {"freeAgents", "DlgClubless"},
        {"comparePlayers", "DlgComparePlayers"}};
    // For each button, a zero-delay timer runs once the click has opened its modal view and
    // entered that view's event loop. The timer records the view's object name and closes it,
    // which lets click() return.
    for (const auto& [button, view] : buttons) {
        auto* found = window.findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(found, nullptr) << button;
        EXPECT_TRUE(found->isEnabled()) << button;
        QString opened;
        QTimer::singleShot(0, [&opened] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = modal->objectName();
                modal->close();
            }
        });
        found->click();
        // The modal view's object name must match the view class expected for that button.
        EXPECT_EQ(opened, QString::fromLatin1(view)) << button;
    }

    // The lists open the program's player editor on a double click.
    std::vector<PersonId> edited;
    // Replaces the person editor with a recorder. SetEditorViews is called again so the window's
    // lists use it.
    views.person = [&edited](QWidget*, CDocument&, PersonId person,
                             const std::vector<PersonId>&) { edited.push_back(person); };
    window.SetEditorViews(views);
    // While the clubless view is modal, the timer double-clicks its first row and then closes it.
    QTimer::singleShot(0, [] {
        if (auto* view = qobject_cast<DlgClubless*>(QApplication::activeModalWidget())) {
            emit view->Table()->doubleClicked(view->Table()->model()->index(0, 0));
            view->close();
        }
    });
    window.findChild<QPushButton*>(QStringLiteral("freeAgents"))->click();
    ASSERT_FALSE(world->clubless.empty());
    // The editor was called exactly once, with the first clubless person.
    EXPECT_EQ(edited, std::vector<PersonId>{world->clubless[0]});

    // "Afficher club" of the search shows the club in the window's lists.
    const ClubId spanish = MakeClubId(kSpain, 1);
    ASSERT_NE(world->FindClub(spanish), nullptr);
    // ShowClub selects both the club's country and the club in the window's lists.
    window.ShowClub(spanish);
    EXPECT_EQ(window.SelectedCountry(), kSpain);
    EXPECT_EQ(window.SelectedClub(), spanish);
}

}  // namespace
}  // namespace kadrex
