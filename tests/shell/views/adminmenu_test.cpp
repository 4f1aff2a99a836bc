// The administration menu of the main window, as a user started with the administration switch
// sees it on the demo database: its entries in their order with the disabled captions, a command
// run from it with its question and count, and the edit taken back from the Edition menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <filesystem>
#include <string>

#include "admin/admintools.h"
#include "base/admintexts.h"
#include "base/userinterface.h"
#include "shell/admincommands.h"
#include "shell/appcontext.h"
#include "shell/databasecommands.h"
#include "shell/databasefolders.h"
#include "shell/longtimeoperation.h"
#include "shell/views/dlgmainmenu.h"
#include "shell/views/qtext.h"
#include "support/tempdir.h"
#include "support/views/scriptedprompts.h"
#include "world/club.h"
#include "world/date.h"
#include "world/player.h"
#include "world/world.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;

// The administration commands' own questions and files, never asked here.
class NoAdminPrompts : public CAdminPrompts {
public:
    // Each prompt counts its call in asked and then declines: Cancel here, no file in the two
    // choosers. The tests can then check with asked == 0 that a command never reached them.
    EYesNoCancel AskYesNoCancel(std::string_view) override {
        ++asked;
        return EYesNoCancel::kCancel;
    }
    std::optional<fs::path> ChooseFileToOpen(std::string_view, std::string_view,
                                             std::string_view) override {
        ++asked;
        return std::nullopt;
    }
    std::optional<fs::path> ChooseFileToSave(std::string_view, std::string_view,
                                             std::string_view) override {
        ++asked;
        return std::nullopt;
    }
    // The operation runs directly inside the call without any progress view, so a command
    // triggered from the menu has finished when trigger() returns.
    void RunLongOperation(CLongtimeOperation& operation) override { operation.ExecuteSilently(); }
    int asked = 0;
};

class AdminMenu : public ::testing::Test {
protected:
    // The context is built on the scripted ui, so the commands' questions and messages are
    // recorded there for the tests to read.
    AdminMenu() : context(ui) {}

    void SetUp() override {
        // Without the built demo folder there is no database to load, so the test is skipped
        // instead of failing.
        if (!fs::exists(fs::path(KADREX_DEMO_DIR) / "database" / "Country14.sav")) {
            GTEST_SKIP() << "the demo program folder is not built";
        }
        // A recursive copy into a temporary folder lets commands write the database without
        // touching the built demo folder.
        fs::copy(KADREX_DEMO_DIR, program.Path(), fs::copy_options::recursive);
        context.documentsFolder = docs.Path();
        context.settings.programFolder = program.Path();
        context.databases.SetProgramFolder(program.Path());
        entries = AvailableDatabaseEntryPoints();
        // The database is created empty, filled by the entry points' load from the copied folder,
        // and then given that folder.
        CWorld* world = context.databases.CreateDatabase();
        ASSERT_TRUE(entries.load(*world, program / "database"));
        SetDatabaseFolder(*world, program / "database");
    }

    // Each call makes a new window, and the unique_ptr destroys the previous one. That is how the
    // first test sees the admin setting applied after switching it on. The admin prompts are set
    // before Initialise is called.
    void Open() {
        window = std::make_unique<DlgMainMenu>(context, prompts, entries);
        window->SetAdminPrompts(&adminPrompts);
        window->Initialise();
        window->show();
    }

    // The persons of the clubs' squads (national teams skipped), as the database commands walk.
    std::vector<CPlayer*> SquadPersons() {
        std::vector<CPlayer*> persons;
        CWorld& world = *context.World();
        for (const ClubId id : ClubsOfWorld(world, false)) {
            for (const PersonId person : world.FindClub(id)->squad.Ids()) {
                // A squad id that FindPerson cannot resolve is skipped instead of being added as
                // null.
                if (CPlayer* found = world.FindPerson(person)) {
                    persons.push_back(found);
                }
            }
        }
        return persons;
    }

    test::TempDir docs;
    test::TempDir program;
    CScriptedUserInterface ui;
    CAppContext context;
    test::ScriptedPrompts prompts;
    NoAdminPrompts adminPrompts;
    SDatabaseEntryPoints entries;
    std::unique_ptr<DlgMainMenu> window;
};

TEST_F(AdminMenu, OnlyTheSwitchShowsTheMenuWithItsEntriesInOrder) {
    Open();
    // Without settings.adminTools the window has no child menu named "adminMenu" at all.
    EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("adminMenu")), nullptr);

    context.settings.adminTools = true;
    Open();
    auto* menu = window->findChild<QMenu*>(QStringLiteral("adminMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("AdminTools"));
    const QList<QAction*> actions = menu->actions();
    // There is one action per entry of kAdminMenuEntries, in the same order. An entry starting
    // with "---" is a caption and must be disabled, and every other entry enabled.
    ASSERT_EQ(static_cast<size_t>(actions.size()), ui::kAdminMenuEntries.size());
    for (size_t row = 0; row < ui::kAdminMenuEntries.size(); ++row) {
        const QAction* action = actions[static_cast<qsizetype>(row)];
        EXPECT_EQ(action->text(), Utf8(ui::kAdminMenuEntries[row])) << row;
        EXPECT_EQ(action->isEnabled(), !ui::kAdminMenuEntries[row].starts_with("---")) << row;
    }
}

TEST_F(AdminMenu, InvalidBirthDaysAreRepairedCountedAndUndone) {
    // Two persons of the demo database get the birth days the command looks for.
    std::vector<CPlayer*> persons = SquadPersons();
    // Three persons are needed: two get the birth dates the command replaces, and the third gets a
    // date one day later that must be left alone.
    ASSERT_GE(persons.size(), 3u);
    persons[0]->birthDate = DayNumber(1920, 1, 1);
    persons[1]->birthDate = DayNumber(1900, 1, 1);
    persons[2]->birthDate = DayNumber(1920, 1, 2);
    std::vector<uint32_t> before;
    int invalid = 0;
    // The count runs over every squad person, not only the three set here, because other persons
    // may already hold one of the two dates. For example, if one other person already had
    // 1900-01-01, invalid would be 3.
    for (const CPlayer* person : persons) {
        before.push_back(person->birthDate);
        invalid += person->birthDate == DayNumber(1920, 1, 1) ||
                   person->birthDate == DayNumber(1900, 1, 1);
    }

    context.settings.adminTools = true;
    Open();
    auto* menu = window->findChild<QMenu*>(QStringLiteral("adminMenu"));
    ASSERT_NE(menu, nullptr);
    QAction* birthDays = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text() == Utf8(ui::kAdminBirthDates)) {
            birthDays = action;
        }
    }
    ASSERT_NE(birthDays, nullptr);

    // A single yes answers the command's one confirmation question, which is checked right after.
    ui.answers = {true};
    birthDays->trigger();
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0], ui::kAskBirthDates);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "Changed the birthday of " + std::to_string(invalid) + " players");
    // Both replaced dates become 1980-01-01, while the neighbouring 1920-01-02 stays as it was.
    EXPECT_EQ(persons[0]->birthDate, DayNumber(1980, 1, 1));
    EXPECT_EQ(persons[1]->birthDate, DayNumber(1980, 1, 1));
    EXPECT_EQ(persons[2]->birthDate, DayNumber(1920, 1, 2));
    // The command used only the window's ui for its question and message, never the admin prompts.
    EXPECT_EQ(adminPrompts.asked, 0);

    auto* undo = window->findChild<QAction*>(QStringLiteral("actionUndo"));
    ASSERT_NE(undo, nullptr);
    ASSERT_TRUE(undo->isEnabled());
    // Undo goes through the window's own action, and every person's date is compared with its
    // value from before the edit, index by index.
    undo->trigger();
    for (size_t i = 0; i < persons.size(); ++i) {
        EXPECT_EQ(persons[i]->birthDate, before[i]) << i;
    }
}

}  // namespace
}  // namespace kadrex
