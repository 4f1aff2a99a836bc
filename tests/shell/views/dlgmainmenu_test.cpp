/*
 * Tests the main menu window against a small sample world. The MainWindow fixture builds an app
 * context with temporary documents and program folders and fills one database with FillSmallWorld.
 * It opens a DlgMainMenu only when a test asks, passing scripted prompts and entry points the test
 * may set first. Each test drives the window through actions, buttons and lists found by object
 * name. It compares what they show with what helpers such as CountriesOfContinent, ClubList and
 * the statistics functions compute for the same world. Answers queued in ui and prompts are
 * consumed in order, and ui keeps the questions and messages shown so tests can check them.
 */
#include "shell/views/dlgmainmenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <deque>

#include "base/strings.h"
#include "base/uitexts.h"
#include "editing/fieldchange.h"
#include "shell/appcontext.h"
#include "shell/databasefolders.h"
#include "shell/longtimeoperation.h"
#include "shell/views/dlghistory.h"
#include "shell/views/editorviews.h"
#include "shell/views/mainmenuprompts.h"
#include "shell/views/qtext.h"
#include "support/smallworld.h"
#include "support/tempdir.h"
#include "support/views/scriptedprompts.h"
#include "world/club.h"
#include "world/country.h"
#include "world/world.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using test::kGermany;
using test::TempDir;

// Wraps Utf8 so an expected UTF-8 text compares directly with the QString a widget shows.
QString Text(std::string_view utf8) {
    return Utf8(utf8);
}

using test::ScriptedPrompts;

// Members are built in declaration order, so ui exists before context is constructed from it, and
// window is destroyed first.
class MainWindow : public ::testing::Test {
protected:
    // Every test starts with exactly one database, filled with the small world and placed in
    // program/database. This is why the New test expects a count of 2 after its first New.
    MainWindow() : context(ui) {
        // Names sort as a French user's do, whatever the machine's locale.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        context.documentsFolder = docs.Path();
        context.settings.programFolder = program.Path();
        context.databases.SetProgramFolder(test::ShippedProgramFolder());
        CWorld* world = context.databases.CreateDatabase();
        test::FillSmallWorld(*world);
        SetDatabaseFolder(*world, program / "database");
    }

    // Opens the window (built only now, so a test can change the settings and entry points).
    DlgMainMenu& Open() {
        // Assigning the unique_ptr destroys any earlier window, so a test may call Open again to
        // rebuild the window with changed settings.
        window = std::make_unique<DlgMainMenu>(context, prompts, entries);
        window->Initialise();
        window->show();
        return *window;
    }

    // Looks up a child of the window by object name. A missing child marks the test failed, and
    // nullptr is still returned to the caller.
    template <class T>
    T* Find(const char* name) const {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QAction* Action(const char* name) const { return Find<QAction>(name); }

    CWorld& World() { return *context.World(); }

    // An edit of the current database, as an editor view makes it.
    void Edit() {
        // Pushes a climate change for kGermany, one above its current value; the uint8_t cast
        // wraps 255 to 0. Each call adds one entry to the document's history and leaves the window
        // modified.
        CDocument& document = *context.databases.CurrentDocument();
        const uint8_t climate = document.World().Country(kGermany).climate;
        ASSERT_TRUE(document.Push(ChangeField<SMemberField<&CCountry::climate>>(
            "Climat", kGermany, static_cast<uint8_t>(climate + 1))));
    }

    // Builds the ordering the tests pass to CountriesOfContinent and ClubList: a case-insensitive
    // QCollator for the default locale. The lambda shares ownership of the collator, so it
    // outlives this call. Names are record text and go through FromRecord before they are
    // compared.
    NameLess Collation() const {
        auto collator = std::make_shared<QCollator>(QLocale());
        collator->setCaseSensitivity(Qt::CaseInsensitive);
        return [collator](std::string_view a, std::string_view b) {
            return collator->compare(FromRecord(a), FromRecord(b)) < 0;
        };
    }

    // Rows are sorted by name, so the country is found by the number stored under Qt::UserRole
    // rather than by its row.
    void SelectCountry(int number) {
        auto* list = Find<QListWidget>("countryList");
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->data(Qt::UserRole).toInt() == number) {
                list->setCurrentRow(row);
                return;
            }
        }
        ADD_FAILURE() << "country " << number << " not listed";
    }

    // Only top-level items are searched; the club reference is stored under Qt::UserRole in column
    // 0.
    void SelectClub(ClubRef club) {
        auto* list = Find<QTreeWidget>("clubList");
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            if (list->topLevelItem(row)->data(0, Qt::UserRole).toUInt() == club) {
                list->setCurrentItem(list->topLevelItem(row));
                return;
            }
        }
        ADD_FAILURE() << "club " << club << " not listed";
    }

    TempDir docs;
    TempDir program;
    // Answers queued in answers are consumed by yes/no questions; questions and messages record
    // what was shown to the user.
    CScriptedUserInterface ui;
    CAppContext context;
    ScriptedPrompts prompts;
    // Entry points start unset. The tests show that commands such as Save and Import stay disabled
    // unless the matching member is set before Open.
    SDatabaseEntryPoints entries;
    std::unique_ptr<DlgMainMenu> window;
};

TEST_F(MainWindow, EachContinentListsItsCountries) {
    Open();
    auto* continents = Find<QListWidget>("continentList");
    auto* countries = Find<QListWidget>("countryList");
    ASSERT_EQ(continents->count(), kContinentCount);
    EXPECT_EQ(continents->currentRow(), 0) << "the first continent is selected at start";
    EXPECT_EQ(continents->item(3)->text(), Text(Str(513))) << "Afrique is the fourth";
    // Walks the continents backwards, so each selection changes the current row, ending with a
    // change from row 1 back to row 0.
    for (int continent = kContinentCount - 1; continent >= 0; --continent) {
        SCOPED_TRACE(continent);
        continents->setCurrentRow(continent);
        EXPECT_EQ(window->SelectedContinent(), continent);
        // The expected list uses the same locale collation as the window; the loop then checks the
        // count, the order, the stored number and the shown name row by row.
        const auto expected =
            CountriesOfContinent(World(), continent, World().language, Collation());
        ASSERT_EQ(countries->count(), static_cast<int>(expected.size()));
        for (int row = 0; row < countries->count(); ++row) {
            EXPECT_EQ(countries->item(row)->data(Qt::UserRole).toInt(),
                      expected[size_t(row)].country);
            EXPECT_EQ(countries->item(row)->text(), FromRecord(expected[size_t(row)].name));
        }
        // Changing continent always selects its first country.
        EXPECT_EQ(countries->currentRow(), 0);
        EXPECT_EQ(window->SelectedCountry(), expected.front().country);
    }
}

TEST_F(MainWindow, ClubListShowsTheColumnsInEachSortOrder) {
    Open();
    SelectCountry(kGermany);
    auto* clubs = Find<QTreeWidget>("clubList");
    QHeaderView* header = clubs->header();
    // Each order is chosen by clicking its column header. The section index is the enum's value,
    // and the click lands 4 pixels inside that section.
    const EClubSort sorts[] = {EClubSort::kLeague, EClubSort::kTeamLevel, EClubSort::kName};
    for (EClubSort sort : sorts) {
        SCOPED_TRACE(static_cast<int>(sort));
        // The column titles are the sort buttons.
        const int section = static_cast<int>(sort);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 4, 4));
        EXPECT_EQ(window->SortKey(), sort);
        const auto expected = ClubList(World(), kGermany, World().language, sort, Collation());
        ASSERT_EQ(clubs->topLevelItemCount(), static_cast<int>(expected.size()));
        for (int row = 0; row < clubs->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = clubs->topLevelItem(row);
            // ClubListRow gives all three columns as one tab-separated record string, split here
            // to compare column by column.
            const QStringList columns =
                FromRecord(ClubListRow(expected[size_t(row)])).split(QLatin1Char('\t'));
            ASSERT_EQ(columns.size(), 3);
            for (int c = 0; c < 3; ++c) {
                EXPECT_EQ(item->text(c), columns[c]) << row;
            }
            EXPECT_EQ(item->data(0, Qt::UserRole).toUInt(), expected[size_t(row)].club);
        }
        // The national team row stays first in every order.
        EXPECT_EQ(clubs->topLevelItem(0)->text(0), QStringLiteral("Allemagne"))
            << "the national team comes first";
    }
    // By name with the user's collation: accents do not send "Étoile" behind "Zeta".
    QStringList names;
    // The last header clicked was the name column, so the list is now in name order.
    for (int row = 0; row < clubs->topLevelItemCount(); ++row) {
        names << clubs->topLevelItem(row)->text(0);
    }
    EXPECT_LT(names.indexOf(QStringLiteral("\u00C9toile Rouge")), names.indexOf("Zeta FC"));
    const int omega = names.indexOf(QStringLiteral("Omega"));
    ASSERT_GE(omega, 0);
    EXPECT_EQ(clubs->topLevelItem(omega)->text(1), QString()) << "a club in no league";
    EXPECT_EQ(clubs->topLevelItem(omega)->text(2), QString());
}

TEST_F(MainWindow, StatisticsShowTheCoreFigures) {
    Open();
    SelectCountry(kGermany);
    const SMainMenuStatistics country = CountryStatistics(World(), kGermany);
    const SMainMenuStatistics total = WorldStatistics(World());
    // The five figures in label order are leagues, clubs, players, team level and player level;
    // label i in each row must show figure i.
    const auto values = [](const SMainMenuStatistics& s) {
        return std::vector<std::string>{FormatStatCount(s.leagues), FormatStatCount(s.clubs),
                                        FormatStatCount(s.players), FormatStatLevel(s.TeamLevel()),
                                        FormatStatLevel(s.PlayerLevel())};
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Find<QLabel>(qPrintable(QStringLiteral("statCountry%1").arg(i)))->text(),
                  Text(values(country)[size_t(i)]));
        EXPECT_EQ(Find<QLabel>(qPrintable(QStringLiteral("statTotal%1").arg(i)))->text(),
                  Text(values(total)[size_t(i)]));
        EXPECT_EQ(Find<QLabel>(qPrintable(QStringLiteral("talentCountry%1").arg(i)))->text(),
                  QString::number(country.talents[size_t(i)]));
        EXPECT_EQ(Find<QLabel>(qPrintable(QStringLiteral("talentTotal%1").arg(i)))->text(),
                  QString::number(total.talents[size_t(i)]));
    }
    // Fixed player counts of the small world: 9 in Germany and 13 in all.
    EXPECT_EQ(Find<QLabel>("statCountry2")->text(), QStringLiteral("9"));
    EXPECT_EQ(Find<QLabel>("statTotal2")->text(), QStringLiteral("13"));
}

// Each New takes the next name from prompts.newNames and adds one database, up to six.
TEST_F(MainWindow, NewStopsAtSixAndCloseKeepsTheLast) {
    Open();
    EXPECT_FALSE(Action("actionClose")->isEnabled());
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("database")));
    for (int i = 2; i <= 6; ++i) {
        prompts.newNames.push_back("Base " + std::to_string(i));
        Action("actionNew")->trigger();
        EXPECT_EQ(context.databases.Count(), size_t(i));
        EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("Base %1").arg(i)));
    }
    EXPECT_FALSE(Action("actionNew")->isEnabled());
    // With six open, triggering the disabled action asks nothing and adds nothing. The five names
    // asked were for databases 2 to 6.
    Action("actionNew")->trigger();
    EXPECT_EQ(prompts.newNameAsked, 5) << "six open: New asks nothing";
    EXPECT_EQ(context.databases.Count(), 6u);

    // The database slots: every position used, the current one checked.
    for (int i = 1; i <= 6; ++i) {
        // Slot i shows the database at position i-1, so actionDatabase2 makes position 1 current.
        QAction* slot = Action(qPrintable(QStringLiteral("actionDatabase%1").arg(i)));
        EXPECT_TRUE(slot->isEnabled());
        EXPECT_EQ(slot->isChecked(), i == 6);
    }
    Action("actionDatabase2")->trigger();
    EXPECT_EQ(context.databases.CurrentPosition(), 1u);
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("Base 2")));
    Action("actionNextDatabase")->trigger();
    EXPECT_EQ(context.databases.CurrentPosition(), 2u);

    // The first Close is declined and the second accepted. The question names the current
    // database, Base 3, at position 2.
    ui.answers = {false, true};
    Action("actionClose")->trigger();  // declined
    EXPECT_EQ(context.databases.Count(), 6u);
    Action("actionClose")->trigger();
    EXPECT_EQ(context.databases.Count(), 5u);
    EXPECT_EQ(ui.questions.back(), FormatStr(859, "Base 3"));
    EXPECT_TRUE(Action("actionDatabase1")->isChecked()) << "the first is current after a close";
    EXPECT_FALSE(Action("actionDatabase6")->isEnabled()) << "no database at position 6";
    // Back to five open, so New is enabled again.
    EXPECT_TRUE(Action("actionNew")->isEnabled());
}

// A window with no edit closes without asking any question.
TEST_F(MainWindow, QuitAsksOnlyAfterAChange) {
    Open();
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(ui.questions.empty());

    // The window is rebuilt, so the next close starts from a fresh, unmodified window before the
    // edit.
    Open();
    Edit();
    EXPECT_TRUE(window->isWindowModified());
    ui.answers = {false};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0], Str(574));
    ui.answers = {true};
    // Quit goes through the same question, answered yes this time, so the window closes and two
    // questions have been asked in all.
    Action("actionQuit")->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ui.questions.size(), 2u);
}

TEST_F(MainWindow, CommandsWithoutTheirWorkAreDisabledAndSaySo) {
    Open();
    // With no entry point set, each listed command is disabled and its tooltip gives the same
    // not-available text.
    for (const char* name :
         {"actionOpen", "actionSave", "actionSaveAs", "actionImport", "actionExport",
          "actionRestoreDefault", "actionSynchronise", "actionQuickTransfers", "actionSearchPlayer",
          "actionDuplicatePlayers", "actionNationalTeams", "actionFreeAgents", "actionCheckBadges",
          "actionEditClub", "actionEditSquad"}) {
        QAction* action = Action(name);
        EXPECT_FALSE(action->isEnabled()) << name;
        EXPECT_EQ(action->toolTip(), Text(ui::kNotAvailableYet)) << name;
    }
    for (const char* name : {"writeDatabase", "generalSettings", "continentSettings",
                             "countrySettings", "clubSettings", "squad", "quickTransfers"}) {
        EXPECT_FALSE(Find<QPushButton>(name)->isEnabled()) << name;
        EXPECT_EQ(Find<QPushButton>(name)->toolTip(), Text(ui::kNotAvailableYet)) << name;
    }
    // The compare button is hidden, not just disabled.
    EXPECT_FALSE(Find<QPushButton>("comparePlayers")->isVisible());
    EXPECT_TRUE(Action("actionNew")->isEnabled());
    EXPECT_FALSE(Action("actionSaveClub")->isEnabled()) << "the first country has no club";
    SelectCountry(kGermany);
    EXPECT_TRUE(Action("actionSaveClub")->isEnabled());
}

TEST_F(MainWindow, SaveRunsTheEntryPointAndClearsTheModifiedFlag) {
    bool succeed = true;
    int saves = 0;
    // Counts calls and returns succeed, so the test can make a save fail.
    entries.save = [&](CAppContext&, CWorld&, CProgress&) {
        ++saves;
        return succeed;
    };
    Open();
    ASSERT_TRUE(Action("actionSave")->isEnabled());
    Edit();
    Action("actionSave")->trigger();
    EXPECT_EQ(saves, 1);
    // The save runs as one long operation through the prompts.
    EXPECT_EQ(prompts.longOperations, 1);
    EXPECT_FALSE(window->IsModified());
    EXPECT_TRUE(ui.messages.empty());

    // A failed save shows exactly one message and leaves the changes unsaved.
    succeed = false;
    Edit();
    Action("actionSave")->trigger();
    EXPECT_EQ(ui.messages, std::vector<std::string>{std::string(Str(798))});
    EXPECT_TRUE(window->IsModified()) << "a failed save leaves the changes unsaved";

    // Save as: the view decides; declined, nothing is saved.
    Action("actionSaveAs")->trigger();
    EXPECT_EQ(saves, 2);
    // The saveAs prompt creates a Copie folder under documents. The save then runs, and the title
    // shows the new name.
    prompts.saveAs = [&](CAppContext& c) {
        return CreateFolder(c.Ui(), c.documentsFolder, *c.World(), "Copie", "");
    };
    succeed = true;
    Action("actionSaveAs")->trigger();
    EXPECT_EQ(saves, 3);
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("Copie")));

    // A world loaded without the formats of its cups is not saved: the user is told why.
    ui.messages.clear();
    // With cup 4 listed as missing its format, Save shows a refusal and never calls the entry
    // point, so saves stays at 3.
    context.World()->missingCupFormats = {4};
    Edit();
    Action("actionSave")->trigger();
    EXPECT_EQ(saves, 3);
    EXPECT_EQ(ui.messages, std::vector<std::string>{MissingCupFormatsRefusal(*context.World())});
    EXPECT_TRUE(window->IsModified());
}

TEST_F(MainWindow, OpenExportAndBuildRunTheirEntryPoints) {
    std::vector<fs::path> loaded;
    // Load records the folder and sets language 3, to check that the language list follows the
    // loaded database.
    entries.load = [&](CWorld& world, const fs::path& folder) {
        loaded.push_back(folder);
        world.language = 3;
        return true;
    };
    std::vector<fs::path> exported;
    // Export reports kCannotWrite, to check the message the window shows for that result.
    entries.exportWorld = [&](CAppContext&, CWorld&, const fs::path& target, CProgress&) {
        exported.push_back(target);
        return EExportResult::kCannotWrite;
    };
    std::vector<int> builds;
    // The build must run interactively with no flags; it records the language it was given.
    entries.buildMaster = [&](CAppContext&, CWorld&, int language, bool batch, uint32_t flags,
                              CProgress&) {
        EXPECT_FALSE(batch);
        EXPECT_EQ(flags, 0u);
        builds.push_back(language);
        return true;
    };
    Open();
    EXPECT_TRUE(Find<QPushButton>("writeDatabase")->isEnabled());

    prompts.openName = "Saison";
    Action("actionOpen")->trigger();
    // The name from the open prompt is resolved inside the databases folder of documents.
    EXPECT_EQ(loaded, std::vector<fs::path>{DatabasesFolder(docs.Path()) / "Saison"});
    EXPECT_EQ(context.databases.Count(), 2u);
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("Saison")));
    EXPECT_EQ(Find<QComboBox>("languageList")->currentIndex(), 3)
        << "the language list follows the current database";
    EXPECT_EQ(context.settings.databaseLanguage, 3);

    // The build uses the current database's language, 3, set by the load above.
    Find<QPushButton>("writeDatabase")->click();
    EXPECT_EQ(builds, std::vector<int>{3});

    prompts.fileToSave = docs / "base.tdb";
    Action("actionExport")->trigger();
    EXPECT_EQ(exported, std::vector<fs::path>{docs / "base.tdb"});
    EXPECT_EQ(ui.messages, std::vector<std::string>{std::string(Str(798))})
        << "a container that cannot be written says so";

    // Switching back to the first database resets both the language list and the setting to 0.
    Action("actionDatabase1")->trigger();
    EXPECT_EQ(Find<QComboBox>("languageList")->currentIndex(), 0);
    EXPECT_EQ(context.settings.databaseLanguage, 0);
}

TEST_F(MainWindow, ImportChecksTheFileNameFirst) {
    std::vector<fs::path> imported;
    entries.importWorld = [&](CAppContext&, CWorld&, const fs::path& source, CProgress&) {
        imported.push_back(source);
        return EImportResult::kDone;
    };
    Open();
    ASSERT_TRUE(Action("actionImport")->isEnabled());
    // A .tdbx name is refused with a message before any question, and the import never runs. The
    // file dialog was still offered the tdb filter and extension.
    prompts.fileToOpen = "/data/base.tdbx";
    Action("actionImport")->trigger();
    EXPECT_EQ(ui.messages, std::vector<std::string>{std::string(Str(919))});
    EXPECT_TRUE(imported.empty());
    EXPECT_EQ(prompts.filters.back(), Str(819));
    EXPECT_EQ(prompts.extensions.back(), "tdb");

    // The extension check ignores case, so BASE.TDB is accepted. One question is asked before the
    // import runs, and it leaves the database modified.
    prompts.fileToOpen = "/data/BASE.TDB";
    ui.answers = {true};
    Action("actionImport")->trigger();
    EXPECT_EQ(imported, std::vector<fs::path>{"/data/BASE.TDB"});
    EXPECT_EQ(ui.questions.size(), 1u) << "the import asks before it starts";
    EXPECT_TRUE(window->IsModified());
}

TEST_F(MainWindow, EditsAreUndoneFromTheEditMenuAndListedInTheHistory) {
    Open();
    SelectCountry(kGermany);
    const ClubRef zeta = MakeClubId(kGermany, 1);
    SelectClub(zeta);
    CClub& club = *World().FindClub(zeta);
    const std::vector<PersonId> squad(club.squad.Ids().begin(), club.squad.Ids().end());
    EXPECT_FALSE(Action("actionUndo")->isEnabled());
    EXPECT_FALSE(window->isWindowModified());

    // The removal asks first; the yes answer lets it run.
    ui.answers = {true};
    Action("actionRemoveClubPersons")->trigger();
    EXPECT_EQ(club.squad.Count(), 0u);
    EXPECT_TRUE(window->isWindowModified());
    ASSERT_TRUE(Action("actionUndo")->isEnabled());
    // The Undo text names the last edit.
    EXPECT_EQ(Action("actionUndo")->text(),
              Utf8(FormatText(ui::kCmdUndoNamed, ui::kCmdRemoveClubPersons)));
    EXPECT_EQ(Action("actionUndo")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_TRUE(Action("actionRedo")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    EXPECT_TRUE(
        Action("actionRedo")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));

    Action("actionUndo")->trigger();
    EXPECT_EQ(std::vector<PersonId>(club.squad.Ids().begin(), club.squad.Ids().end()), squad);
    // Undoing back to the unmodified point clears both the window flag and IsModified.
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_FALSE(window->IsModified());
    EXPECT_EQ(Action("actionRedo")->text(),
              Utf8(FormatText(ui::kCmdRedoNamed, ui::kCmdRemoveClubPersons)));
    Action("actionRedo")->trigger();
    EXPECT_EQ(club.squad.Count(), 0u);

    // The history lists the edits; choosing its first row goes back before them.
    Edit();
    Action("actionHistory")->trigger();
    ASSERT_NE(window->HistoryView(), nullptr);
    QListWidget* list = window->HistoryView()->List();
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->text(), Utf8(ui::kCmdRemoveClubPersons));
    EXPECT_EQ(list->currentRow(), 2);
    // Selecting row 0 undoes both edits at once, restoring the squad and the unmodified state.
    list->setCurrentRow(0);
    EXPECT_EQ(club.squad.Count(), squad.size());
    EXPECT_FALSE(window->IsModified());
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(list->count(), 3) << "the undone edits stay listed for redo";

    // Each open database has a history of its own.
    context.databases.CreateDatabase();
    window->Refresh();
    EXPECT_FALSE(Action("actionUndo")->isEnabled());
    EXPECT_TRUE(Action("actionRedo")->isEnabled() == false);
    EXPECT_EQ(list->count(), 1);
}

TEST_F(MainWindow, ClubsAreCreatedDeletedAndOpenedFromTheClubMenu) {
    std::vector<std::pair<std::string, ClubRef>> opened;
    SEditorViews views;
    // The editor views record each opening with its kind and club instead of showing a window.
    views.clubSettings = [&](QWidget*, CDocument&, ClubRef club) {
        opened.emplace_back("club", club);
    };
    views.squad = [&](QWidget*, CDocument&, ClubRef club) { opened.emplace_back("squad", club); };
    Open();
    window->SetEditorViews(views);
    SelectCountry(kGermany);
    const int clubs = World().Country(kGermany).ClubCount();

    // The name ends in É; the club stores it as record text, where that letter is byte 0xC9, in
    // every language slot checked.
    prompts.newClubName = "Nouveau Club \u00c9";
    ASSERT_TRUE(Action("actionCreateClub")->isEnabled());
    Action("actionCreateClub")->trigger();
    ASSERT_EQ(World().Country(kGermany).ClubCount(), clubs + 1);
    const ClubRef created = window->SelectedClub();
    const CClub* club = World().FindClub(created);
    ASSERT_NE(club, nullptr) << "the new club is selected";
    EXPECT_EQ(club->Name(0), "Nouveau Club \xC9") << "the name in every language, as record text";
    EXPECT_EQ(club->Name(4), "Nouveau Club \xC9");

    Find<QPushButton>("clubSettings")->click();
    Action("actionEditSquad")->trigger();
    QTreeWidget* list = Find<QTreeWidget>("clubList");
    // A double-click on the club row opens the squad, as the third expected entry shows.
    emit list->itemDoubleClicked(list->currentItem(), 0);
    EXPECT_EQ(opened, (std::vector<std::pair<std::string, ClubRef>>{
                          {"club", created}, {"squad", created}, {"squad", created}}));

    // Deleting the new club restores the previous count, and Undo brings the club back.
    Action("actionDeleteClub")->trigger();
    EXPECT_EQ(World().Country(kGermany).ClubCount(), clubs);
    EXPECT_EQ(World().FindClub(created), nullptr);
    Action("actionUndo")->trigger();
    EXPECT_NE(World().FindClub(created), nullptr);

    SelectClub(MakeClubId(kGermany, kNationalTeamLocal));
    EXPECT_FALSE(Action("actionDeleteClub")->isEnabled()) << "the national team stays";
}

TEST_F(MainWindow, RestoreDefaultNeedsTheDefaultContainerAndAsks) {
    int imports = 0;
    entries.importWorld = [&](CAppContext&, CWorld&, const fs::path&, CProgress&) {
        ++imports;
        return EImportResult::kDone;
    };
    Open();
    EXPECT_FALSE(Action("actionRestoreDefault")->isEnabled()) << "no database/default.tdb";
    test::WriteFile(program / "database/default.tdb", "FORM");
    window->Refresh();
    ASSERT_TRUE(Action("actionRestoreDefault")->isEnabled());
    ui.answers = {false, true};
    Action("actionRestoreDefault")->trigger();
    EXPECT_EQ(imports, 0);
    Action("actionRestoreDefault")->trigger();
    EXPECT_EQ(imports, 1);
    EXPECT_EQ(ui.questions,
              (std::vector<std::string>{std::string(Str(897)), std::string(Str(897))}))
        << "no second question from the import itself";
}

TEST_F(MainWindow, ClubMenuSavesReplacesAndEmptiesClubs) {
    Open();
    SelectCountry(kGermany);
    const ClubRef zeta = MakeClubId(kGermany, 1);
    const ClubRef national = MakeClubId(kGermany, kNationalTeamLocal);

    // Replacing a national team is refused with a message before any file dialog opens.
    SelectClub(national);
    Action("actionReplaceClub")->trigger();
    EXPECT_EQ(ui.messages, std::vector<std::string>{std::string(Str(843))});
    EXPECT_TRUE(prompts.filters.empty()) << "no file is asked for a national team";

    SelectClub(zeta);
    // Saving Zeta writes the file, and the dialog was given the clb extension.
    const fs::path file = docs / "zeta.clb";
    prompts.fileToSave = file;
    Action("actionSaveClub")->trigger();
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(prompts.extensions.back(), "clb");

    CClub& club = *World().FindClub(zeta);
    // Renaming after the save and then replacing from that file brings back the saved name and
    // marks the database modified.
    club.SetName(World().language, "Renamed");
    prompts.fileToOpen = file;
    Action("actionReplaceClub")->trigger();
    EXPECT_EQ(club.Name(World().language), "Zeta FC");
    EXPECT_TRUE(window->IsModified());

    ui.answers = {true};
    Action("actionRemoveClubPersons")->trigger();
    EXPECT_EQ(ui.questions.back(), Str(860));
    EXPECT_EQ(club.squad.Count(), 0u);
    // Removing Zeta's three persons lowers the player counts from 9 to 6 and from 13 to 10.
    EXPECT_EQ(window->SelectedClub(), zeta) << "the selection survives the refresh";
    EXPECT_EQ(Find<QLabel>("statCountry2")->text(), QStringLiteral("6"));
    EXPECT_EQ(Find<QLabel>("statTotal2")->text(), QStringLiteral("10")) << "totals follow";
}

TEST_F(MainWindow, SwitchesDecideTheLanguageControlsAndTheAdminMenu) {
    Open();
    // Default settings hide the language group and the settings button and build no admin menu.
    EXPECT_FALSE(Find<QGroupBox>("languageGroup")->isVisible());
    EXPECT_FALSE(Find<QPushButton>("generalSettings")->isVisible());
    EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("adminMenu")), nullptr);
    EXPECT_EQ(Find<QComboBox>("languageList")->currentIndex(), 0);

    context.settings.showLanguageControls = true;
    context.settings.adminTools = true;
    // The world's language is set before the window is rebuilt, so the new window selects it.
    World().language = 2;
    Open();
    EXPECT_TRUE(Find<QGroupBox>("languageGroup")->isVisible());
    EXPECT_EQ(Find<QComboBox>("languageList")->currentIndex(), 2)
        << "the database's language is selected";
    EXPECT_EQ(context.settings.databaseLanguage, 2);
    ASSERT_NE(window->findChild<QMenu*>(QStringLiteral("adminMenu")), nullptr);

    // Choosing another language renames what the lists show.
    SelectCountry(kGermany);
    // Choosing index 1 sets both the world's language and the setting. The country list then shows
    // names in that language: Germany rather than Allemagne.
    Find<QComboBox>("languageList")->setCurrentIndex(1);
    EXPECT_EQ(World().language, 1);
    EXPECT_EQ(context.settings.databaseLanguage, 1);
    EXPECT_EQ(Find<QListWidget>("countryList")->currentItem()->text(), QStringLiteral("Germany"));
}

}  // namespace
}  // namespace kadrex
